#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/element_counts.h"
#include "core/element_table.h"

namespace carvex {

// What the formula reader made of a text.
struct ParsedFormula {
    ElementCounts counts{};    // by position in the ElementTable
    std::string formulaText;   // rebuilt from the counts, in element-list order
    std::string expandedText;  // the text after abbreviation substitution
    // Pieces of the text that counted nothing: symbols the element list does not hold (Zr of
    // Cp2ZrCl2) and the rest of a text after the first character that cannot belong to a
    // formula (" CH3" of "C6H5 CH3").
    std::vector<std::string> unread;
};

// Reads a molecular formula as chemists type it: element symbols with counts (C6H12O6),
// abbreviations (Ph2), groups with multipliers (Pd(P(C6H5)3)4), fractional counts
// ((H2O)0.5, C.5H). The rebuilt formula prints fractional counts with as many decimals as the
// longest fraction of the substituted text. With ignoreCase letters are folded to upper case
// and two-letter symbols are written in brackets ([Cl]); otherwise brackets are dropped.
ParsedFormula ParseFormula(std::string_view text, const ElementTable& elements, bool ignoreCase);

}  // namespace carvex
