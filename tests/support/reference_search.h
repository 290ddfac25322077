#pragma once

#include "analysis/best_list.h"
#include "analysis/solvent_range.h"
#include "core/chemistry/compound.h"
#include "core/chemistry/element_table.h"
#include "core/chemistry/options.h"

namespace carvex::testing {

// The search read literally, for comparison with the product's: every amount of each list
// (init, init + step, ... while within end + 1e-10, then the thirds strictly inside), every
// combination scored through EvaluateCandidate, then the candidates ordered by score, of equal
// scores the first met, as many distinct scores as the options keep. No limits are applied.
BestList ReferenceSearch(const Compound& compound, const ElementTable& elements,
                         const SearchRanges& ranges, const Options& options);

}  // namespace carvex::testing
