/*
 * Works out the per-mole masses of the analysed elements and the total for the compound and both
 * solvents once, at construction, so that each amount only scales and adds them. SumOfMasses adds
 * element counts by table weight and then isotope counts by their own masses, always in the same
 * order. Water is kept apart and joined to the solvent masses by the header's percentages.
 */
#include "core/chemistry/mixture.h"

#include <algorithm>
#include <array>

#include "core/chemistry/isotopes.h"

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
                                   const ElementCounts& solvent2, const ElementTable& elements,
                                   int residueSlot)
    : m_residueSlot(residueSlot) {
    // A position the table does not hold makes ElementMass give 0 for that element.
    const PerAnalysedElement<int> positions = AnalysedPositions(elements);
    const auto masses = [&](const ElementCounts& counts) {
        Masses held;
        for (std::size_t e = 0; e < kAnalysedElements; ++e) {
            held.element[e] = ElementMass(counts, elements, positions[e]);
        }
        held.total = SumOfMasses(counts, elements);
        return held;
    };
    m_compound = masses(compound);
    m_solvent1 = masses(solvent1);
    m_solvent2 = masses(solvent2);
    // Table position 1 is taken as hydrogen; doubled, for the two hydrogen atoms of each water
    // molecule.
    m_waterHydrogenPerMole = 2.0 * elements.weightAt(1);
    m_oxygenWeight = elements.weightAt(elements.oxygenIndex);
}

SolventMasses MixtureEvaluator::withSolvents(double a1, double a2, std::size_t count) const {
    SolventMasses masses;
    // Only the first min(count, kAnalysedElements) elements are filled; the rest keep the 0 they
    // start with.
    for (std::size_t e = 0; e < std::min(count, kAnalysedElements); ++e) {
        masses.element[e] =
            m_compound.element[e] + m_solvent1.element[e] * a1 + m_solvent2.element[e] * a2;
    }
    masses.total = m_compound.total + m_solvent1.total * a1 + m_solvent2.total * a2;
    // The residue's amount is a mass percentage, not moles: with the residue in slot 1 and a2 =
    // 2.10, percentages scale by 97.9 rather than 100.
    if (m_residueSlot != kNoResidueSlot) {
        masses.percentScale = 100.0 - (m_residueSlot == 0 ? a1 : a2);
    }
    return masses;
}

bool MixtureEvaluator::addsNoNegativeMass() const {
    const auto noNegative = [](const Masses& masses) {
        return masses.total >= 0.0 && std::all_of(masses.element.begin(), masses.element.end(),
                                                  [](double mass) { return mass >= 0.0; });
    };
    // All stored masses and both water weights are checked, since any of them enters the sums.
    return noNegative(m_compound) && noNegative(m_solvent1) && noNegative(m_solvent2) &&
           m_waterHydrogenPerMole >= 0.0 && m_oxygenWeight >= 0.0;
}

WaterMasses MixtureEvaluator::water(double aw) const {
    return {m_waterHydrogenPerMole * aw, m_oxygenWeight * aw};
}

}  // namespace carvex
