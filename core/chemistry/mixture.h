#pragma once

#include <cstddef>

#include "core/chemistry/analysed_elements.h"
#include "core/chemistry/element_counts.h"
#include "core/chemistry/element_table.h"

namespace carvex {

// Masses of the analysed elements (each with its isotopes, at their own masses) and the total mass
// of the compound with given solvent amounts, before water is added; with the percentage of the
// sample that they are (100 less an inert residue's percentage), which scales every percentage.
struct SolventMasses {
    AnalysedValues element{};
    double total = 0.0;
    double percentScale = 100.0;
};

// The slot of an evaluator that holds no inert residue.
inline constexpr int kNoResidueSlot = -1;

// What a water amount adds: two hydrogen atoms and one oxygen atom per mole.
struct WaterMasses {
    double hydrogen = 0.0;
    double oxygen = 0.0;
};

// The part of analysed element e that the water adds: its hydrogen or its oxygen, else nothing
// (x + 0 is x to the bit for the masses, which are never −0).
constexpr double WaterShare(const WaterMasses& water, std::size_t e) {
    return e == kHydrogen ? water.hydrogen : e == kOxygen ? water.oxygen : 0.0;
}

struct MixturePercentages {
    AnalysedValues calculated{};  // percent of each analysed element
    double mixtureWeight = 0.0;   // per mole of compound
};

// The percentages of the analysed elements of a compound with a1 moles of solvent 1, a2 of solvent
// 2 and aw of water per mole; a slot that holds an inert residue (residueSlot) has no counts, and
// its amount is the residue's mass percentage of the sample: each percentage is then
// fl(fl(mass / total) × fl(100 − residue)), which is the same bits as without one when it is 0.
// Everything that does not change between amounts (the compound's masses, each solvent's analysed
// elements' and total mass per mole) is worked out once; the sums then run in one fixed order, so
// the direct computation and the search, which keeps the solvent masses of a row and the water
// masses of a column, give the same bits.
class MixtureEvaluator {
  public:
    MixtureEvaluator(const ElementCounts& compound, const ElementCounts& solvent1,
                     const ElementCounts& solvent2, const ElementTable& elements,
                     int residueSlot = kNoResidueSlot);

    // The masses of the first `count` analysed elements at least (the others may stay 0).
    SolventMasses withSolvents(double a1, double a2, std::size_t count = kAnalysedElements) const;
    WaterMasses water(double aw) const;
    // The first kComputed elements only (kChnElements for a CHN search, kChnsElements for CHNS);
    // the others stay 0, sparing their divisions. The figures computed are the same bits.
    template <std::size_t kComputed = kAnalysedElements>
    static MixturePercentages percentages(const SolventMasses& solvents, const WaterMasses& water) {
        const double total = solvents.total + water.hydrogen + water.oxygen;
        MixturePercentages mixture;
        for (std::size_t e = 0; e < kComputed; ++e) {
            mixture.calculated[e] =
                (solvents.element[e] + WaterShare(water, e)) / total * solvents.percentScale;
        }
        // The sample that holds one mole of compound, its residue included.
        mixture.mixtureWeight =
            solvents.percentScale == 100.0 ? total : total / solvents.percentScale * 100.0;
        return mixture;
    }

    // The first `count` elements at least, with the fewest divisions the fast paths allow.
    static MixturePercentages percentagesOfFirst(std::size_t count, const SolventMasses& solvents,
                                                 const WaterMasses& water) {
        return count <= kChnElements    ? percentages<kChnElements>(solvents, water)
               : count == kChnsElements ? percentages<kChnsElements>(solvents, water)
                                        : percentages(solvents, water);
    }

    MixturePercentages evaluate(double a1, double a2, double aw) const {
        return percentages(withSolvents(a1, a2), water(aw));
    }

    int residueSlot() const { return m_residueSlot; }

    // Whether every mass it adds up is at least 0 (no negative count or weight): the sums then
    // never cancel, and each computed percentage lies within a few units in the last place of
    // its exact value.
    bool addsNoNegativeMass() const;

  private:
    // The mass of each analysed element and the whole mass, per mole.
    struct Masses {
        AnalysedValues element{};
        double total = 0.0;
    };
    Masses m_compound;
    Masses m_solvent1;
    Masses m_solvent2;
    double m_waterHydrogenPerMole;  // 2 × w(H)
    double m_oxygenWeight;
    int m_residueSlot;
};

// Compound mass: the sum of count times atomic weight over the element list, in list order, then
// of the isotopes' counts times their masses.
double SumOfMasses(const ElementCounts& counts, const ElementTable& elements);

}  // namespace carvex
