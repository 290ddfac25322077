/*
 * Turns CR LF line ends into LF by dropping each CR that a LF follows. A lone CR stays.
 */
#include "core/text/line_ends.h"

namespace carvex {

std::string WithLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            out += text[i];
        }
    }
    return out;
}

}  // namespace carvex
