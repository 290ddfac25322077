#pragma once

#include <array>
#include <string>

#include "core/element_counts.h"
#include "core/element_table.h"
#include "core/solvent_table.h"

namespace carvex {

// One added component of a mixture: solvent 1, solvent 2 or water.
struct SolventSlot {
    double amount = 0.0;      // moles of this component per mole of compound
    ElementCounts counts{};   // the chosen solvent's counts; never filled for water
    int solventIndex = 0;     // row of the SolventTable; row 0 means no solvent
    std::string solventName;  // filled for the report texts
};

inline constexpr int kSolvent1Slot = 0;
inline constexpr int kSolvent2Slot = 1;
inline constexpr int kWaterSlot = 2;

// The elements an analysis may determine, in the order the texts name them: C, H, N and S.
inline constexpr std::size_t kAnalysedElements = 4;
using ElementFlags = std::array<bool, kAnalysedElements>;
inline constexpr std::array<const char*, kAnalysedElements> kAnalysedSymbols = {"C", "H", "N", "S"};
// A CHN analysis: sulfur not determined.
inline constexpr ElementFlags kChnDetermined = {true, true, true, false};

// The work record of one analysis: the compound, what is added to it, and the figures computed
// for that mixture.
struct Composition {
    double mixtureWeight = 0.0;  // MW of compound plus solvents and water, per mole of compound
    ElementCounts counts{};
    std::string formulaText;  // the compound's formula rebuilt from counts
    std::array<SolventSlot, 3> slots{};
    double foundC = 0.0;
    double foundH = 0.0;
    double foundN = 0.0;
    double foundS = 0.0;
    // The elements whose found values the analysis has: only they take part in the errors, the
    // ranking and the texts; the others' errors stay 0.
    ElementFlags determined = kChnDetermined;
    double calcC = 0.0;
    double calcH = 0.0;
    double calcN = 0.0;
    double calcS = 0.0;
    double largestError = 0.0;  // rounded to two decimals
    double errorC = 0.0;        // rounded to two decimals
    double errorH = 0.0;
    double errorN = 0.0;
    double errorS = 0.0;
    double score = 0.0;     // ranking value, not rounded
    int solventsInUse = 0;  // how many of slots 0 and 1 hold a chosen solvent
};

// Copies the element counts of the chosen solvents into the first solventsInUse slots.
void CopySolventCounts(Composition& composition, const ElementTable& elements,
                       const SolventTable& solvents);

// Percentages of C, H, N and S and the mixture weight for a1 moles of solvent 1, a2 of solvent 2
// and aw of water per mole of compound (MixtureEvaluator). Allocates nothing.
void ComputeComposition(Composition& composition, const ElementTable& elements, double a1,
                        double a2, double aw);

}  // namespace carvex
