#include "analysis/analyze_composition.h"

#include "analysis/solvent_search.h"
#include "core/formula_parser.h"

namespace carvex {

OperationResult AnalyzeComposition(Composition& composition, const ElementTable& elements,
                                   const SolventTable& solvents, std::string& formula,
                                   const SearchRanges& ranges, int search, const Options& options,
                                   BestList& best, const SearchLimits& limits) {
    ParseFormula(composition, elements, formula, options.ignoreCase);
    CopySolventCounts(composition, elements, solvents);
    if (composition.counts[0] + composition.counts[1] <= 0.0) {
        return {kFormulaRefused, {}};
    }
    if (search != 0) {
        return SearchSolventAmounts(composition, elements, ranges, options, best, limits);
    }
    ComputeComposition(composition, elements, composition.slots[kSolvent1Slot].amount,
                       composition.slots[kSolvent2Slot].amount,
                       composition.slots[kWaterSlot].amount);
    return {};
}

}  // namespace carvex
