#include "core/words.h"

namespace carvex {

std::vector<std::string_view> SplitWords(std::string_view line, bool (*isBlank)(char),
                                         std::size_t maxWords) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size() && words.size() < maxWords) {
        while (pos < line.size() && isBlank(line[pos])) {
            ++pos;
        }
        const std::size_t start = pos;
        while (pos < line.size() && !isBlank(line[pos])) {
            ++pos;
        }
        if (pos > start) {
            words.push_back(line.substr(start, pos - start));
        }
    }
    return words;
}

}  // namespace carvex
