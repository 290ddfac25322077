#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/element_table.h"
#include "core/message.h"

namespace carvex {

// A formula on its way from what was typed to what is counted: each byte with the position in
// the typed text it came from, so that a message can quote what the user typed.
struct TracedText {
    std::string text;
    std::vector<std::size_t> origin;

    void append(char c, std::size_t from) {
        text += c;
        origin.push_back(from);
    }
};

// The notations a chemist types, brought down to symbols, counts and parentheses: blanks around
// the formula dropped, abbreviations replaced (Ph2 is (C6H5)2), square brackets and letter case
// settled, adducts made groups (A·3B and A*3B are A(B)3). Then every symbol is looked up and
// every character accounted for.
struct FormulaNotation {
    std::string substituted;         // the text after abbreviation substitution
    TracedText working;              // symbols, counts and parentheses, when the text could be read
    std::optional<Message> refusal;  // why the text cannot be read
    std::vector<Message> warnings;   // readings the user may not have meant
};

FormulaNotation ReadNotation(std::string_view typed, const ElementTable& elements, bool ignoreCase);

// The position of the symbol in the element list, or -1.
int ElementPosition(const ElementTable& elements, std::string_view symbol);

}  // namespace carvex
