#pragma once

#include "analysis/best_list.h"
#include "analysis/solvent_range.h"
#include "core/composition.h"
#include "core/element_table.h"
#include "core/options.h"

namespace carvex::testing {

// The search done the plain way: every candidate through EvaluateCandidate (ComputeComposition
// and rounding), as the product's fast search must reproduce exactly. No limits are applied.
// Returns the number of candidates evaluated.
long long ReferenceSearch(Composition& composition, const ElementTable& elements,
                          const SearchRanges& ranges, const Options& options, BestList& best);

}  // namespace carvex::testing
