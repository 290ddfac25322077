#pragma once

#include <string>

#include "analysis/program_state.h"
#include "analysis/report_text.h"
#include "core/operation_result.h"

namespace carvex {

inline constexpr int kOriginPage = 1;
inline constexpr int kOriginBatch = 2;

// Result code of a run whose mode is neither ESTIMATION nor CALCULATION: nothing is read or run.
inline constexpr int kModeRefused = 3;

// What one run produced: code 0 (texts built, or nothing to report), kFormulaRefused,
// kSearchRefused or kModeRefused with a message; and the texts it added, in the order they were
// added to the batch text (worst kept candidate first).
struct AnalysisOutcome {
    OperationResult result;
    std::string text;
};

// The operation behind every GO press (origin 1) and every batch record (origin 2): converts the
// page inputs with their defaults, settles which solvents and whether water take part, analyses
// the formula, and builds one report per kept candidate. Origin 1 puts each text in front of
// resultText, origin 2 appends it to batchText; both keep those within 65,535 bytes.
AnalysisOutcome AnalysisRun(ProgramState& state, int mode, int origin);

}  // namespace carvex
