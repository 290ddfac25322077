#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check/analysis_finder.h"
#include "core/chemistry/element_table.h"
#include "core/text/message.h"

namespace carvex {

// One element of a checked analysis: the figures printed and the percentage its formula gives.
struct CheckedElement {
    std::string symbol;
    std::optional<PrintedFigure> calcd;
    std::optional<PrintedFigure> found;
    std::optional<double> computed;  // when the formula was read
    // With each solvate amount printed as 0.33 or 0.67 read as the third it stands for, as
    // journals compute it.
    std::optional<double> computedWithThirds;
};

// An analysis of the text, recomputed and judged: empty `problems` where it holds.
struct CheckedAnalysis {
    std::size_t page = 0;  // from 1 in a PDF; 0 in a text
    std::size_t line = 0;  // from 1, on its page
    AnalysisMention mention;
    std::string readAs;                    // the formula as read; empty where it cannot be read
    std::vector<CheckedElement> elements;  // in the order printed
    std::vector<Message> problems;
    std::optional<Message> unreadable;  // why it could not be checked at all
    bool outsideTolerance = false;      // a found value lies outside it

    bool holds() const { return !unreadable && problems.empty(); }
    // Every found value within 0.10 % of its printed calcd.
    bool agreesWithin(double limit) const;
};

// Judges one analysis: each printed calcd against the formula's own percentage (beyond the
// rounding of its printed digits, with the table's weights), each found value against the printed
// and, where that does not follow, the recomputed calcd (`tolerance`, in percentage points), the
// formula as the reader reads it, and each solvate amount against the counts solvates have.
CheckedAnalysis CheckAnalysis(const AnalysisMention& mention, std::size_t line,
                              const ElementTable& elements, double tolerance);

// What a whole text gives: each analysis checked, the summary, the atomic weights used and, when
// far more analyses agree within 0.10 % than pure compounds give, a note saying so.
struct TextCheck {
    std::vector<CheckedAnalysis> analyses;
    Message summary;
    Message weights;  // the atomic weights every calcd was recomputed with
    std::optional<Message> note;
    bool anyProblem() const;
};
TextCheck CheckText(const PlainText& text, const ElementTable& elements, double tolerance);
// The same over the pages of a PDF, each analysis with its page and its line on it.
TextCheck CheckPages(const std::vector<std::string>& pages, const ElementTable& elements,
                     double tolerance);

}  // namespace carvex
