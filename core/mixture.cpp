#include "core/mixture.h"

namespace carvex {
namespace {

double CountAt(const ElementCounts& counts, int j) {
    return j >= 0 && j < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(j)]
                                                         : 0.0;
}

}  // namespace

double SumOfMasses(const ElementCounts& counts, const ElementTable& elements) {
    double sum = 0.0;
    for (int j = 0; j < elements.elementCount(); ++j) {
        sum += counts[static_cast<std::size_t>(j)] * elements.weightAt(j);
    }
    return sum;
}

MixtureEvaluator::MixtureEvaluator(const ElementCounts& compound, const ElementCounts& solvent1,
                                   const ElementCounts& solvent2, const ElementTable& elements) {
    const int iN = elements.nitrogenIndex;
    const double wC = elements.weightAt(0);
    const double wH = elements.weightAt(1);
    const double wN = elements.weightAt(iN);
    const int iS = elements.sulfurIndex;
    const double wS = elements.weightAt(iS);

    m_compoundMass = SumOfMasses(compound, elements);
    m_compoundCarbon = compound[0] * wC;
    m_compoundHydrogen = compound[1] * wH;
    m_compoundNitrogen = CountAt(compound, iN) * wN;
    m_compoundSulfur = CountAt(compound, iS) * wS;
    m_solvent1Carbon = solvent1[0] * wC;
    m_solvent1Hydrogen = solvent1[1] * wH;
    m_solvent1Nitrogen = CountAt(solvent1, iN) * wN;
    m_solvent1Sulfur = CountAt(solvent1, iS) * wS;
    m_solvent1Mass = SumOfMasses(solvent1, elements);
    m_solvent2Carbon = solvent2[0] * wC;
    m_solvent2Hydrogen = solvent2[1] * wH;
    m_solvent2Nitrogen = CountAt(solvent2, iN) * wN;
    m_solvent2Sulfur = CountAt(solvent2, iS) * wS;
    m_solvent2Mass = SumOfMasses(solvent2, elements);
    m_waterHydrogenPerMole = 2.0 * wH;
    m_oxygenWeight = elements.weightAt(elements.oxygenIndex);
}

SolventMasses MixtureEvaluator::withSolvents(double a1, double a2) const {
    SolventMasses masses;
    masses.carbon = m_compoundCarbon + m_solvent1Carbon * a1 + m_solvent2Carbon * a2;
    masses.hydrogen = m_compoundHydrogen + m_solvent1Hydrogen * a1 + m_solvent2Hydrogen * a2;
    masses.nitrogen = m_compoundNitrogen + m_solvent1Nitrogen * a1 + m_solvent2Nitrogen * a2;
    masses.sulfur = m_compoundSulfur + m_solvent1Sulfur * a1 + m_solvent2Sulfur * a2;
    masses.total = m_compoundMass + m_solvent1Mass * a1 + m_solvent2Mass * a2;
    return masses;
}

bool MixtureEvaluator::addsNoNegativeMass() const {
    for (const double mass :
         {m_compoundMass, m_compoundCarbon, m_compoundHydrogen, m_compoundNitrogen,
          m_compoundSulfur, m_solvent1Carbon, m_solvent1Hydrogen, m_solvent1Nitrogen,
          m_solvent1Sulfur, m_solvent1Mass, m_solvent2Carbon, m_solvent2Hydrogen,
          m_solvent2Nitrogen, m_solvent2Sulfur, m_solvent2Mass, m_waterHydrogenPerMole,
          m_oxygenWeight}) {
        if (!(mass >= 0.0)) {
            return false;
        }
    }
    return true;
}

WaterMasses MixtureEvaluator::water(double aw) const {
    return {m_waterHydrogenPerMole * aw, m_oxygenWeight * aw};
}

}  // namespace carvex
