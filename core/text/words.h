#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace carvex {

// The blanks of the C locale's isspace, whatever the user's locale: space, tab, line feed,
// vertical tab, form feed and carriage return. What the file formats separate words with.
constexpr bool IsCBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Those and the zero byte, which separates words in the tables and batch files too, so no
// name, formula or field ever holds one.
constexpr bool IsCBlankOrZero(char c) {
    return IsCBlank(c) || c == '\0';
}

// The blanks a typed field may hold around its text.
constexpr bool IsSpaceOrTab(char c) {
    return c == ' ' || c == '\t';
}

// `text` without the spaces and tabs around it; empty when it holds nothing else.
constexpr std::string_view TrimSpacesAndTabs(std::string_view text) {
    while (!text.empty() && IsSpaceOrTab(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpaceOrTab(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The runs of a line between blanks, at most `maxWords` of them (the rest of the line is not
// looked at); `isBlank` says which characters separate them.
std::vector<std::string_view> SplitWords(
    std::string_view line, bool (*isBlank)(char),
    std::size_t maxWords = std::numeric_limits<std::size_t>::max());

// `text` with its control characters (C0, DEL and the C1 controls) written as \x1b or \u009b:
// text from a file shown on a terminal or a status line can then neither move the cursor,
// retitle or clear a terminal, set its clipboard, nor break a line.
std::string EscapeControls(std::string_view text);

// `text` without a UTF-8 byte-order mark at its start, which some editors write.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace carvex
