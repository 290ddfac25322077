/*
 * Turns a compound's chosen solvents into what the mixture arithmetic needs. ChooseSolvent copies
 * one solvent table row into a ChosenSolvent. EvaluatorOf builds a MixtureEvaluator from the
 * compound's counts, both solvent slots and the residue's slot, and ComputeMixture runs that
 * evaluator on one set of amounts.
 */
#include "core/chemistry/compound.h"

#include "core/chemistry/isotopes.h"

namespace carvex {

ChosenSolvent ChooseSolvent(int row, const ElementTable& elements, const SolventTable& solvents) {
    ChosenSolvent chosen;
    chosen.solventIndex = row;
    if (row < 0 || static_cast<std::size_t>(row) >= solvents.solvents.size()) {
        return chosen;
    }
    const ElementCounts& counts = solvents.solvents[static_cast<std::size_t>(row)].counts;
    // Only the table's element columns and the isotope slots are copied; any column between them
    // stays 0.
    for (int j = 0; j < elements.elementCount(); ++j) {
        chosen.counts[static_cast<std::size_t>(j)] = counts[static_cast<std::size_t>(j)];
    }
    for (std::size_t i = 0; i < kIsotopes.size(); ++i) {
        chosen.counts[IsotopeSlot(i)] = counts[IsotopeSlot(i)];
    }
    return chosen;
}

MixtureEvaluator EvaluatorOf(const Compound& compound, const ElementTable& elements) {
    int residueSlot = kNoResidueSlot;
    // When both solvents in use are residues, the second one's slot wins.
    for (int k = 0; k < compound.solventsInUse && k < 2; ++k) {
        if (compound.solvents[static_cast<std::size_t>(k)].residue) {
            residueSlot = k;
        }
    }
    return MixtureEvaluator(compound.counts, compound.solvents[kSolvent1Slot].counts,
                            compound.solvents[kSolvent2Slot].counts, elements, residueSlot);
}

MixturePercentages ComputeMixture(const Compound& compound, const ElementTable& elements,
                                  const Amounts& amounts) {
    const MixtureEvaluator evaluator = EvaluatorOf(compound, elements);
    return evaluator.evaluate(amounts[kSolvent1Slot], amounts[kSolvent2Slot], amounts[kWaterSlot]);
}

}  // namespace carvex
