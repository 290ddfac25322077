#include "core/mixture.h"

#include "core/isotopes.h"

namespace carvex {

double SumOfMasses(const ElementCounts& counts, const ElementTable& elements) {
    double sum = 0.0;
    for (int j = 0; j < elements.elementCount(); ++j) {
        sum += counts[static_cast<std::size_t>(j)] * elements.weightAt(j);
    }
    for (std::size_t i = 0; i < kIsotopes.size(); ++i) {
        sum += counts[IsotopeSlot(i)] * kIsotopes[i].mass;
    }
    return sum;
}

MixtureEvaluator::MixtureEvaluator(const ElementCounts& compound, const ElementCounts& solvent1,
                                   const ElementCounts& solvent2, const ElementTable& elements) {
    const int iN = elements.nitrogenIndex;
    const int iS = elements.sulfurIndex;
    const auto mass = [&elements](const ElementCounts& counts, int position) {
        return ElementMass(counts, elements, position);
    };
    m_compoundMass = SumOfMasses(compound, elements);
    m_compoundCarbon = mass(compound, 0);
    m_compoundHydrogen = mass(compound, 1);
    m_compoundNitrogen = mass(compound, iN);
    m_compoundSulfur = mass(compound, iS);
    m_solvent1Carbon = mass(solvent1, 0);
    m_solvent1Hydrogen = mass(solvent1, 1);
    m_solvent1Nitrogen = mass(solvent1, iN);
    m_solvent1Sulfur = mass(solvent1, iS);
    m_solvent1Mass = SumOfMasses(solvent1, elements);
    m_solvent2Carbon = mass(solvent2, 0);
    m_solvent2Hydrogen = mass(solvent2, 1);
    m_solvent2Nitrogen = mass(solvent2, iN);
    m_solvent2Sulfur = mass(solvent2, iS);
    m_solvent2Mass = SumOfMasses(solvent2, elements);
    m_waterHydrogenPerMole = 2.0 * elements.weightAt(1);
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
