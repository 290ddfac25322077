#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "check/plain_text.h"
#include "core/chemistry/element_table.h"

namespace carvex {

// One percentage as a text prints it: the element and the figure with its own decimals.
struct PrintedFigure {
    std::string symbol;
    std::string figure;  // "64.60"
    double value = 0.0;
};

// Why a mention of an elemental analysis cannot be checked.
enum class UnreadableMention {
    kNone,
    kNoCalculatedFigures,   // "Anal. Calcd for F" with no percentages after it
    kNoFoundFigures,        // calculated percentages with no found ones near them
    kNoCalculatedForFound,  // found percentages with no calculated ones near them
    kNoFormula,             // calculated percentages without the formula they are of
    kNoFiguresAtAll,        // "Anal. (F) C, H, N.": only a claim that it agrees
};

// An elemental analysis a text reports: its formula, the calculated and the found percentages as
// printed, where it begins (an offset into the plain text), or why it cannot be checked.
struct AnalysisMention {
    std::size_t offset = 0;
    // As printed, the dots of adducts kept; empty when none was read. A formula longer than a
    // formula field holds (kMaxFormulaLength) is kept to one character past it.
    std::string formula;
    std::vector<PrintedFigure> calcd;
    std::vector<PrintedFigure> found;
    UnreadableMention unreadable = UnreadableMention::kNone;
};

// Every elemental analysis of the text, in the order they begin, in the shapes journals print
// them: "Anal. Calcd for F: C, x; H, y. Found: C, x; H, y." (ACS), "Anal. Calcd (%) for F: C x,
// H y; found: C x, H y", "Found: C, x; H, y. F requires C, x; H, y%." (RSC), "Elemental analysis
// calcd (%) for F (MW): ...", "calcd/found for F: C, x/x; ...", the found values before the
// calculated ones, elements in any order and of any element of the table, a sentence broken
// across lines. A calculated value with no element percentages after it (a mass spectrum's
// "calcd for ... 328.1907") is no elemental analysis unless an analysis is named just before it.
// `elements` tells a symbol from other capitals.
std::vector<AnalysisMention> FindAnalyses(const PlainText& text, const ElementTable& elements);

}  // namespace carvex
