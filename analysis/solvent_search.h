#pragma once

#include "analysis/best_list.h"
#include "analysis/search_limits.h"
#include "analysis/solvent_range.h"
#include "core/composition.h"
#include "core/element_table.h"
#include "core/operation_result.h"
#include "core/options.h"

namespace carvex {

// Result code of a search that the limits refuse (the formula itself was fine).
inline constexpr int kSearchRefused = 2;

// Scores one candidate: computes the mixture for the three amounts, the absolute errors
// against the found values, the largest error, and the score (sum of the errors when
// minimizeErrorSum is 1, else the largest). The score stays unrounded; then the errors are
// rounded half up to two decimals. The slot amounts are not changed.
int EvaluateCandidate(Composition& composition, const ElementTable& elements, double a1, double a2,
                      double aw, const Options& options);

// Tries every combination of the three amount lists (solvent 1 outermost, water innermost) and
// keeps the best in the slot amounts (first met wins a tie) and the best few in `best`. The
// Composition ends with the best candidate evaluated. Ranges that the search limits refuse give
// code kSearchRefused and a message that says why; nothing is changed or allocated then.
OperationResult SearchSolventAmounts(Composition& composition, const ElementTable& elements,
                                     const SearchRanges& ranges, const Options& options,
                                     BestList& best, const SearchLimits& limits = {});

}  // namespace carvex
