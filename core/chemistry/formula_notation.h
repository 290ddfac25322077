#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chemistry/abbreviation_substitution.h"
#include "core/chemistry/element_table.h"
#include "core/text/message.h"
#include "core/text/traced_text.h"

namespace carvex {

// The notations a chemist types or pastes, brought down to symbols, counts and parentheses:
// characters read (full-width and subscript digits, the dots a keyboard types), blanks around
// the formula dropped, abbreviations replaced (Ph2 is (C6H5)2), square brackets and letter case
// settled, full stops read as decimal points or adduct dots, adducts made groups (A·3B and
// A*3B are A(B)3). Then every symbol is looked up and every character accounted for.
struct FormulaNotation {
    // The text after abbreviation substitution, full stops read as adduct dots written '*'.
    std::string substituted;
    // The formula in the formula language's own characters as it was read, blanks around it
    // left out and every adduct dot written '*' (C17H19NO3*HCl for C17H19NO3.HCl).
    std::string read;
    TracedText working;              // symbols, counts and parentheses, when the text could be read
    std::optional<Message> refusal;  // why the text cannot be read
    std::vector<Message> warnings;   // readings the user may not have meant
    // Places where an abbreviation begins inside an element symbol, read as the abbreviation
    // unless listed in the call.
    std::vector<SymbolSite> sites;
};

FormulaNotation ReadNotation(std::string_view typed, const ElementTable& elements, bool ignoreCase,
                             const std::vector<std::size_t>& readAsSymbols = {});

}  // namespace carvex
