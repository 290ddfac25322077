#include "core/composition.h"

namespace carvex {

int ClearComposition(Composition& composition) {
    composition.counts.fill(0.0);
    for (SolventSlot& slot : composition.slots) {
        slot.counts.fill(0.0);
    }
    composition.calcC = 0.0;
    composition.calcH = 0.0;
    composition.calcN = 0.0;
    composition.largestError = 0.0;
    composition.errorC = 0.0;
    composition.errorH = 0.0;
    composition.errorN = 0.0;
    composition.score = 0.0;
    return 0;
}

int CopySolventCounts(Composition& composition, const ElementTable& elements,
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
    return 0;
}

double SumOfMasses(const ElementCounts& counts, const ElementTable& elements) {
    double sum = 0.0;
    for (int j = 0; j < elements.elementCount(); ++j) {
        sum += counts[static_cast<std::size_t>(j)] * elements.weightAt(j);
    }
    return sum;
}

int ComputeComposition(Composition& composition, const ElementTable& elements, double a1, double a2,
                       double aw) {
    const ElementCounts& n = composition.counts;
    const ElementCounts& s1 = composition.slots[kSolvent1Slot].counts;
    const ElementCounts& s2 = composition.slots[kSolvent2Slot].counts;
    const int iN = elements.nitrogenIndex;
    const auto at = [](const ElementCounts& counts, int j) {
        return j >= 0 && j < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(j)]
                                                             : 0.0;
    };
    const double wC = elements.weightAt(0);
    const double wH = elements.weightAt(1);
    const double wN = elements.weightAt(iN);
    const double wO = elements.weightAt(elements.oxygenIndex);

    composition.calcC = 0.0;
    composition.calcH = 0.0;
    composition.calcN = 0.0;

    // The operations run in the order the formulas are written; the search's fast evaluation
    // relies on that to reproduce these figures bit for bit.
    const double compound = SumOfMasses(n, elements);
    const double carbon = n[0] * wC + s1[0] * wC * a1 + s2[0] * wC * a2;
    const double hydrogen = n[1] * wH + s1[1] * wH * a1 + s2[1] * wH * a2 + 2.0 * wH * aw;
    const double nitrogen = at(n, iN) * wN + at(s1, iN) * wN * a1 + at(s2, iN) * wN * a2;
    const double total = compound + SumOfMasses(s1, elements) * a1 +
                         SumOfMasses(s2, elements) * a2 + 2.0 * wH * aw + wO * aw;

    composition.calcC = carbon / total * 100.0;
    composition.calcH = hydrogen / total * 100.0;
    composition.calcN = nitrogen / total * 100.0;
    composition.mixtureWeight = total;
    return 0;
}

}  // namespace carvex
