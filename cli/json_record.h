#pragma once

#include <optional>
#include <string>

#include "analysis/fit_explanation.h"
#include "analysis/program_state.h"
#include "batch/batch_runner.h"

namespace carvex {

// One batch record as one line of JSON (ending in LF), for other programs to read:
// "source" ("FILE:LINE"), "mode", "formula" as typed, "read_as", "mw" and "calcd" of the
// formula alone, "reading_warnings" (how the formula and any solvent name read as a formula were
// read); for an estimation "found", "best" (the kept candidates, best first: "solvent1"
// and "solvent2" as {"name","amount"}, a typed formula with its "formula", an inert residue as
// {"name","percent"}, or null; "water", "calcd", "error", "largest"),
// "explanations" (each with its "weight" of the evidence), "verdict", "list_differs" (why the
// candidate list puts another first, or null) and "warnings" (what the search made of the typed
// ranges, then the verdict's); for a calculation the mixture's "calcd", "mw" and
// the "conversion"; for a record not run "refused" with the reason. Numbers at full precision;
// text that is not UTF-8 has its bad bytes replaced.
std::string JsonRecord(const std::string& file, const BatchRecordEvent& event,
                       const ProgramState& state, const std::optional<FitExplanation>& fit);

}  // namespace carvex
