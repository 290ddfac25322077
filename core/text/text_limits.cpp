#include "core/text/text_limits.h"

namespace carvex {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string_view CutAtCharacterBoundary(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    while (end > 0 && IsContinuationByte(text[end])) {
        --end;
    }
    return text.substr(0, end);
}

std::size_t CountBlocks(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    for (std::size_t end = text.find(kBlockEnd); end != std::string_view::npos;
         end = text.find(kBlockEnd, pos)) {
        ++count;
        pos = end + kBlockEnd.size();
    }
    return count + (pos < text.size() ? 1 : 0);
}

}  // namespace carvex
