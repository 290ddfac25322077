#include "core/text/words.h"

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

std::string EscapeControls(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        const bool c1 = byte == 0xC2 && pos + 1 < text.size() &&
                        static_cast<unsigned char>(text[pos + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[pos + 1]) <= 0x9F;
        if (c1) {
            const auto code = static_cast<unsigned char>(text[++pos]);
            escaped += "\\u00";
            escaped += kHex[code >> 4];
            escaped += kHex[code & 0xF];
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        } else {
            escaped += text[pos];
        }
    }
    return escaped;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

}  // namespace carvex
