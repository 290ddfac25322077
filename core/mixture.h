#pragma once

#include "core/element_counts.h"
#include "core/element_table.h"

namespace carvex {

// Masses of carbon, hydrogen, nitrogen and sulfur (each with its isotopes, at their own masses)
// and the total mass of the compound with given solvent amounts, before water is added.
struct SolventMasses {
    double carbon = 0.0;
    double hydrogen = 0.0;
    double nitrogen = 0.0;
    double sulfur = 0.0;
    double total = 0.0;
};

// What a water amount adds: two hydrogen atoms and one oxygen atom per mole.
struct WaterMasses {
    double hydrogen = 0.0;
    double oxygen = 0.0;
};

struct MixturePercentages {
    double calcC = 0.0;
    double calcH = 0.0;
    double calcN = 0.0;
    double calcS = 0.0;
    double mixtureWeight = 0.0;  // per mole of compound
};

// The percentages of C, H, N and S of a compound with a1 moles of solvent 1, a2 of solvent 2 and aw
// of water per mole. Everything that does not change between amounts (the compound's masses,
// each solvent's carbon, hydrogen, nitrogen, sulfur and total mass per mole) is worked out once;
// the sums then run in one fixed order, so the direct computation and the search, which keeps the
// solvent masses of a row and the water masses of a column, give the same bits.
class MixtureEvaluator {
  public:
    MixtureEvaluator(const ElementCounts& compound, const ElementCounts& solvent1,
                     const ElementCounts& solvent2, const ElementTable& elements);

    SolventMasses withSolvents(double a1, double a2) const;
    WaterMasses water(double aw) const;
    // kWithSulfur false leaves calcS at 0 and spares its division, for a search without found
    // sulfur; the other figures are the same bits.
    template <bool kWithSulfur = true>
    static MixturePercentages percentages(const SolventMasses& solvents, const WaterMasses& water) {
        const double hydrogen = solvents.hydrogen + water.hydrogen;
        const double total = solvents.total + water.hydrogen + water.oxygen;
        return {solvents.carbon / total * 100.0, hydrogen / total * 100.0,
                solvents.nitrogen / total * 100.0,
                kWithSulfur ? solvents.sulfur / total * 100.0 : 0.0, total};
    }

    MixturePercentages evaluate(double a1, double a2, double aw) const {
        return percentages(withSolvents(a1, a2), water(aw));
    }

    // Whether every mass it adds up is at least 0 (no negative count or weight): the sums then
    // never cancel, and each computed percentage lies within a few units in the last place of
    // its exact value.
    bool addsNoNegativeMass() const;

  private:
    double m_compoundMass;
    double m_compoundCarbon;
    double m_compoundHydrogen;
    double m_compoundNitrogen;
    double m_compoundSulfur;
    double m_solvent1Carbon, m_solvent1Hydrogen, m_solvent1Nitrogen, m_solvent1Sulfur,
        m_solvent1Mass;
    double m_solvent2Carbon, m_solvent2Hydrogen, m_solvent2Nitrogen, m_solvent2Sulfur,
        m_solvent2Mass;
    double m_waterHydrogenPerMole;  // 2 × w(H)
    double m_oxygenWeight;
};

// Compound mass: the sum of count times atomic weight over the element list, in list order, then
// of the isotopes' counts times their masses.
double SumOfMasses(const ElementCounts& counts, const ElementTable& elements);

}  // namespace carvex
