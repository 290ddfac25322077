#pragma once

#include <array>
#include <string>

#include "core/chemistry/analysed_elements.h"
#include "core/chemistry/element_counts.h"
#include "core/chemistry/element_table.h"
#include "core/chemistry/mixture.h"
#include "core/chemistry/solvent_table.h"
#include "core/text/decimal_figure.h"

namespace carvex {

inline constexpr int kSolvent1Slot = 0;
inline constexpr int kSolvent2Slot = 1;
inline constexpr int kWaterSlot = 2;

// A solvent the compound may hold: solvent 1 or solvent 2 of an analysis.
struct ChosenSolvent {
    int solventIndex = 0;  // row of the SolventTable; row 0 means no solvent (or not a row)
    // For the report texts: the table's name, a typed formula as typed (FormulaComponentName),
    // or "residue"; empty when the solvent takes no part.
    std::string name;
    ElementCounts counts{};  // the row's or formula's counts; all 0 for a residue
    bool residue = false;    // an inert residue: its amount is a mass percentage of the sample
};

// What an analysis is of: the compound read from its formula, the solvents it may hold (the
// first solventsInUse take part) and the found values its mixtures are held against.
struct Compound {
    ElementCounts counts{};
    std::string formulaText;  // the compound's formula rebuilt from counts
    std::array<ChosenSolvent, 2> solvents{};
    int solventsInUse = 0;
    AnalysedValues found{};  // in percent
    // The same as the chemist gave them (the decimals typed, or their exact mean): what the
    // texts print.
    PerAnalysedElement<DecimalFigure> foundFigures{};
    // Only the elements determined take part in the errors, the ranking and the texts.
    ElementFlags determined = kChnDetermined;
    AnalysedOrder order = kUsualOrder;  // in which the texts name them
};

// Moles of solvent 1, solvent 2 and water per mole of compound, at kSolvent1Slot,
// kSolvent2Slot and kWaterSlot.
using Amounts = std::array<double, 3>;

// One mixture of a compound worked out: its amounts, what it calculates to, and how far that
// lies from the found values. An element not determined has error 0.
struct Evaluation {
    Amounts amounts{};
    MixturePercentages calculated;
    AnalysedValues error{};     // rounded to two decimals
    double largestError = 0.0;  // rounded to two decimals
    double score = 0.0;         // ranking value, not rounded
};

// Solvent `row` of the table as a compound holds it: its counts in the element table's columns,
// all 0 for a row the table does not hold. The name stays empty.
ChosenSolvent ChooseSolvent(int row, const ElementTable& elements, const SolventTable& solvents);

// The evaluator of the compound's mixtures, with its solvents' counts and its residue's slot.
MixtureEvaluator EvaluatorOf(const Compound& compound, const ElementTable& elements);

// The percentages of the analysed elements and the mixture weight of the compound with `amounts` of
// its solvents and water (MixtureEvaluator). Allocates nothing.
MixturePercentages ComputeMixture(const Compound& compound, const ElementTable& elements,
                                  const Amounts& amounts);

}  // namespace carvex
