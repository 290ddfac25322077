#pragma once

#include <cmath>

#include "core/composition.h"
#include "core/element_table.h"

namespace carvex {

// Masses of carbon, hydrogen and nitrogen and the total mass of the compound with given solvent
// amounts, before water is added.
struct SolventMasses {
    double carbon = 0.0;
    double hydrogen = 0.0;
    double nitrogen = 0.0;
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
    double mixtureWeight = 0.0;
};

struct CandidateErrors {
    double errorC = 0.0;
    double errorH = 0.0;
    double errorN = 0.0;
    double largest = 0.0;
    double score = 0.0;
};

// The search's hot path. Everything that does not change between candidates (the compound's
// masses, each solvent's carbon, hydrogen, nitrogen and total mass per mole) is worked out once
// per search; every operation then runs in the same order as in ComputeComposition, so the
// figures are bit for bit the same as the direct computation gives.
class MixtureEvaluator {
  public:
    MixtureEvaluator(const Composition& composition, const ElementTable& elements);

    SolventMasses withSolvents(double a1, double a2) const;
    WaterMasses water(double aw) const;
    static MixturePercentages percentages(const SolventMasses& solvents, const WaterMasses& water);

    MixturePercentages evaluate(double a1, double a2, double aw) const {
        return percentages(withSolvents(a1, a2), water(aw));
    }

  private:
    double m_compoundMass;
    double m_compoundCarbon;
    double m_compoundHydrogen;
    double m_compoundNitrogen;
    double m_solvent1Carbon, m_solvent1Hydrogen, m_solvent1Nitrogen, m_solvent1Mass;
    double m_solvent2Carbon, m_solvent2Hydrogen, m_solvent2Nitrogen, m_solvent2Mass;
    double m_waterHydrogenPerMole;  // 2 × w(H)
    double m_oxygenWeight;
};

// Absolute errors of the calculated against the found percentages, the largest of them, and
// the ranking score (their sum when minimizeErrorSum, else the largest); nothing rounded.
inline CandidateErrors ScoreCandidate(double calcC, double calcH, double calcN, double foundC,
                                      double foundH, double foundN, bool minimizeErrorSum) {
    CandidateErrors errors;
    errors.errorC = std::fabs(calcC - foundC);
    errors.errorH = std::fabs(calcH - foundH);
    errors.errorN = std::fabs(calcN - foundN);
    errors.largest = errors.errorC;
    if (errors.errorH > errors.largest) {
        errors.largest = errors.errorH;
    }
    if (errors.errorN > errors.largest) {
        errors.largest = errors.errorN;
    }
    errors.score =
        minimizeErrorSum ? errors.errorC + errors.errorH + errors.errorN : errors.largest;
    return errors;
}

}  // namespace carvex
