#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chemistry/element_table.h"
#include "core/text/message.h"
#include "core/text/traced_text.h"

namespace carvex {

// A place where an abbreviation begins on the second letter of an element symbol: PtBu3 is P
// with tBu, or Pt with Bu; HSiPr3 is S with iPr, or Si with Pr.
struct SymbolSite {
    std::size_t position = 0;     // of the abbreviation's first letter in the source
    std::string piece;            // PtBu3
    std::string asAbbreviation;   // P(tBu)3, also how to write that reading
    std::string asSymbol;         // Pt(Bu)3
    std::string writtenAsSymbol;  // [Pt]Bu3
};

struct Substitution {
    TracedText text;                 // origins are positions in the source
    std::optional<Message> refusal;  // letters that spell two different things
    std::vector<Message> warnings;   // abbreviations read where an element could be meant
    std::vector<SymbolSite> sites;   // in the order met
};

// Replaces the abbreviations of source[begin, end) by their formulas, in table order, the first
// whose whole name starts at a place winning (Ph2 is (C6H5)2: a number after a name multiplies
// the whole abbreviation). A name that is also an element symbol reads as the abbreviation, with
// a warning where the element is a plausible reading, and alone in square brackets as the
// element ([Pr]Cl3). At the sites listed in `readAsSymbols` an abbreviation that would begin
// inside an element symbol is not read, nor where the symbol's first letter is no element by
// itself (TiPr4: there is no T); at other such sites it is, and the site is reported.
//
// A name typed in other letter case (DMSO, THF) reads as the table's name where its letters read as
// no element symbols, with a warning; where they also do (NBD: N, B, D), the text is refused
// naming both. S before a carbene of the table (SIPr, with IPr in the table) is refused: the
// letters may name the saturated carbene. Isotope labels become the reader's tokens: [13C] and
// [3H] the isotope, [2H] the letter D, and [D6] before a formula part the exchange of six of its
// hydrogen atoms for deuterium.
Substitution SubstituteAbbreviations(std::string_view source, std::size_t begin, std::size_t end,
                                     const ElementTable& elements,
                                     const std::vector<std::size_t>& readAsSymbols);

}  // namespace carvex
