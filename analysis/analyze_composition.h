#pragma once

#include <string>

#include "analysis/best_list.h"
#include "analysis/search_limits.h"
#include "analysis/solvent_range.h"
#include "core/composition.h"
#include "core/element_table.h"
#include "core/operation_result.h"
#include "core/options.h"
#include "core/solvent_table.h"

namespace carvex {

// Result code for a formula that holds neither carbon nor hydrogen: nothing was computed.
inline constexpr int kFormulaRefused = 1;

// Parses the formula into the (cleared) record, copies the chosen solvents' counts, refuses a
// formula without carbon and hydrogen, and then either searches the amounts (search != 0) or
// computes the mixture for the slot amounts. `formula` is left holding the text after
// abbreviation substitution. Codes: 0 done, kFormulaRefused, kSearchRefused (with a message).
OperationResult AnalyzeComposition(Composition& composition, const ElementTable& elements,
                                   const SolventTable& solvents, std::string& formula,
                                   const SearchRanges& ranges, int search, const Options& options,
                                   BestList& best, const SearchLimits& limits = {});

}  // namespace carvex
