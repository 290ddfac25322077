#include "analysis/mixture_evaluator.h"

namespace carvex {
namespace {

double CountAt(const ElementCounts& counts, int j) {
    return j >= 0 && j < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(j)]
                                                         : 0.0;
}

}  // namespace

MixtureEvaluator::MixtureEvaluator(const Composition& composition, const ElementTable& elements) {
    const ElementCounts& n = composition.counts;
    const ElementCounts& s1 = composition.slots[kSolvent1Slot].counts;
    const ElementCounts& s2 = composition.slots[kSolvent2Slot].counts;
    const int iN = elements.nitrogenIndex;
    const double wC = elements.weightAt(0);
    const double wH = elements.weightAt(1);
    const double wN = elements.weightAt(iN);

    // Each product below is a left part of a product in ComputeComposition (s1[0] × w[0] of
    // s1[0] × w[0] × a1), so multiplying by the amount later gives the same bits.
    m_compoundMass = SumOfMasses(n, elements);
    m_compoundCarbon = n[0] * wC;
    m_compoundHydrogen = n[1] * wH;
    m_compoundNitrogen = CountAt(n, iN) * wN;
    m_solvent1Carbon = s1[0] * wC;
    m_solvent1Hydrogen = s1[1] * wH;
    m_solvent1Nitrogen = CountAt(s1, iN) * wN;
    m_solvent1Mass = SumOfMasses(s1, elements);
    m_solvent2Carbon = s2[0] * wC;
    m_solvent2Hydrogen = s2[1] * wH;
    m_solvent2Nitrogen = CountAt(s2, iN) * wN;
    m_solvent2Mass = SumOfMasses(s2, elements);
    m_waterHydrogenPerMole = 2.0 * wH;
    m_oxygenWeight = elements.weightAt(elements.oxygenIndex);
}

SolventMasses MixtureEvaluator::withSolvents(double a1, double a2) const {
    SolventMasses masses;
    masses.carbon = m_compoundCarbon + m_solvent1Carbon * a1 + m_solvent2Carbon * a2;
    masses.hydrogen = m_compoundHydrogen + m_solvent1Hydrogen * a1 + m_solvent2Hydrogen * a2;
    masses.nitrogen = m_compoundNitrogen + m_solvent1Nitrogen * a1 + m_solvent2Nitrogen * a2;
    masses.total = m_compoundMass + m_solvent1Mass * a1 + m_solvent2Mass * a2;
    return masses;
}

WaterMasses MixtureEvaluator::water(double aw) const {
    return {m_waterHydrogenPerMole * aw, m_oxygenWeight * aw};
}

MixturePercentages MixtureEvaluator::percentages(const SolventMasses& solvents,
                                                 const WaterMasses& water) {
    const double hydrogen = solvents.hydrogen + water.hydrogen;
    const double total = solvents.total + water.hydrogen + water.oxygen;
    return {solvents.carbon / total * 100.0, hydrogen / total * 100.0,
            solvents.nitrogen / total * 100.0, total};
}

}  // namespace carvex
