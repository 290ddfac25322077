#include "core/composition.h"

#include "core/mixture.h"

namespace carvex {

void CopySolventCounts(Composition& composition, const ElementTable& elements,
                       const SolventTable& solvents) {
    const int slotsToFill = composition.solventsInUse < 2 ? composition.solventsInUse : 2;
    for (int k = 0; k < slotsToFill; ++k) {
        SolventSlot& slot = composition.slots[static_cast<std::size_t>(k)];
        const bool known = slot.solventIndex >= 0 &&
                           static_cast<std::size_t>(slot.solventIndex) < solvents.solvents.size();
        for (int j = 0; j < elements.elementCount(); ++j) {
            const auto column = static_cast<std::size_t>(j);
            slot.counts[column] =
                known
                    ? solvents.solvents[static_cast<std::size_t>(slot.solventIndex)].counts[column]
                    : 0.0;
        }
    }
}

void ComputeComposition(Composition& composition, const ElementTable& elements, double a1,
                        double a2, double aw) {
    const MixtureEvaluator evaluator(composition.counts, composition.slots[kSolvent1Slot].counts,
                                     composition.slots[kSolvent2Slot].counts, elements);
    const MixturePercentages mixture = evaluator.evaluate(a1, a2, aw);
    composition.calcC = mixture.calcC;
    composition.calcH = mixture.calcH;
    composition.calcN = mixture.calcN;
    composition.calcS = mixture.calcS;
    composition.mixtureWeight = mixture.mixtureWeight;
}

}  // namespace carvex
