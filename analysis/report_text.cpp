/*
 * Builds the report text for one evaluated candidate mixture. Figures picks the determined
 * elements in the compound's printing order, and the ACS, pharm and chem texts format those
 * figures with two decimals. BuildReportText first joins the compound's formula with the suffix of
 * non-zero solvent, water and residue amounts. It then picks lines by the context's mode and
 * style, ending each in CR LF and closing the block with an empty line.
 */
#include "analysis/report_text.h"

#include <array>
#include <vector>

#include "analysis/solvent_range.h"
#include "core/text/number_text.h"

namespace carvex {
namespace {

// Every line of a block ends in CR LF, whatever the platform.
constexpr const char* kLineEnd = "\r\n";

// "%4.2f"
std::string Two(double value) {
    return FormatFixed(value, 2, 4);
}

}  // namespace

std::string AmountText(double amount) {
    // Exact equality: only an amount equal to the constant's own double prints as a fraction, so
    // 0.3333 falls through and prints as 0.33.
    if (amount == kOneThird) {
        return "1/3";
    }
    if (amount == kTwoThirds) {
        return "2/3";
    }
    return Two(amount);
}

std::string ResidueText(double percent) {
    return Two(percent) + " " + kResidueWords;
}

namespace {

// The error is already rounded, and the bound is inclusive: 0.40 passes, 0.41 fails.
bool Passes(double roundedError) {
    return roundedError <= kTolerance;
}

// Found values stay a DecimalFigure so they print from the chemist's own digits rather than from a
// double.
struct ElementFigures {
    const char* symbol;
    double error;
    double calculated;
    DecimalFigure found;  // as the chemist gave it
};

// The figures of the elements the analysis determined, in the order the texts name them: a CHN
// analysis names C, H and N, a CHNS analysis adds S, the others follow as the analyst gave them,
// and an element not determined is left out.
std::vector<ElementFigures> Figures(const Compound& compound, const Evaluation& mixture) {
    const MixturePercentages& calc = mixture.calculated;
    const PerAnalysedElement<DecimalFigure>& found = compound.foundFigures;
    std::vector<ElementFigures> figures;
    // An undetermined element yields no entry, so if nothing was determined the vector is empty
    // and the lists built from it are empty strings.
    for (const std::size_t e : compound.order) {
        if (compound.determined[e]) {
            figures.push_back(
                {kAnalysedSymbols[e], mixture.error[e], calc.calculated[e], found[e]});
        }
    }
    return figures;
}

// "%4.2f" of a figure as given: rounded half up on its own decimals.
std::string Two(const DecimalFigure& figure) {
    // Overloads Two, so PercentageList prints found figures from their decimals and calculated
    // ones as doubles.
    return figure.Fixed(2, 4);
}

// "C, 60.12; H, 6.05; N, 13.97", calculated or found.
template <typename Value>
std::string PercentageList(const std::vector<ElementFigures>& figures,
                           Value ElementFigures::*value) {
    std::string list;
    for (const ElementFigures& element : figures) {
        // "; " goes before every entry but the first.
        list +=
            (list.empty() ? "" : "; ") + std::string(element.symbol) + ", " + Two(element.*value);
    }
    return list;
}

}  // namespace

std::string MolLine(const Compound& compound, const ReportContext& context) {
    // Uses the formula as typed rather than the compound's formula text, and every piece ends in a
    // space.
    std::string line = "mol: " + std::string(context.typedFormula) + " ";
    // At most two solvent slots are named, however many are in use.
    for (int k = 0; k < compound.solventsInUse && k < 2; ++k) {
        line += "solv" + std::to_string(k + 1) + ":" +
                compound.solvents[static_cast<std::size_t>(k)].name + " ";
    }
    // In calculation mode a checked water box names water even when water is not in use.
    if (context.waterInUse ||
        (context.mode == AnalysisMode::kCalculation && context.calculationWaterChecked)) {
        line += "solv:H2O ";
    }
    return line;
}

std::string FormulaSuffix(const Compound& compound, const Amounts& amounts,
                          const ReportContext& context) {
    std::string suffix;
    std::string residue;
    for (int k = 0; k < compound.solventsInUse && k < 2; ++k) {
        const double amount = amounts[static_cast<std::size_t>(k)];
        const ChosenSolvent& solvent = compound.solvents[static_cast<std::size_t>(k)];
        // A zero amount adds nothing: amounts 0.50, 0 and 1/3 with a non-residue CH2Cl2 and water
        // in use give "*0.50CH2Cl2*1/3H2O".
        if (amount != 0.0 && solvent.residue) {
            residue = " + " + ResidueText(amount);
        } else if (amount != 0.0) {
            suffix += "*" + AmountText(amount) + solvent.name;
        }
    }
    const double water = amounts[kWaterSlot];
    if (context.waterInUse && water != 0.0) {
        suffix += "*" + AmountText(water) + "H2O";
    }
    // The residue always goes after every solvent and water term.
    return suffix + residue;
}

std::string AcsText(const Compound& compound, const Evaluation& mixture, std::string_view formula) {
    const std::vector<ElementFigures> figures = Figures(compound, mixture);
    std::string text = "Anal. (" + std::string(formula) + ")";
    // With every element passing, only the symbols follow, such as "Anal. (F) C, H, N.".
    if (Passes(mixture.largestError)) {
        std::string symbols;
        for (const ElementFigures& element : figures) {
            symbols += (symbols.empty() ? " " : ", ") + std::string(element.symbol);
        }
        return text + symbols + ".";
    }
    // Otherwise the passing symbols come first, then each failing element: C failing at 60.12
    // against 59.50 with H and N passing gives "Anal. (F) H, N. C: calcd, 60.12; found, 59.50.".
    bool anyPassed = false;
    for (const ElementFigures& element : figures) {
        if (Passes(element.error)) {
            text += anyPassed ? ", " : " ";
            text += element.symbol;
            anyPassed = true;
        }
    }
    // With no element passing, this period comes straight after the formula: "Anal. (F). C: ...".
    text += ".";
    bool anyFailed = false;
    for (const ElementFigures& element : figures) {
        if (!Passes(element.error)) {
            text += anyFailed ? ", " : " ";
            text += std::string(element.symbol) + ": calcd, " + Two(element.calculated) +
                    "; found, " + Two(element.found);
            anyFailed = true;
        }
    }
    return text + ".";
}

std::string PharmText(const Compound& compound, const Evaluation& mixture,
                      std::string_view formula) {
    const std::vector<ElementFigures> figures = Figures(compound, mixture);
    // Pharm names calculated before found and carries no percent signs; ChemText reverses the
    // order and adds "%".
    return "Anal. Calcd for " + std::string(formula) + ": " +
           PercentageList(figures, &ElementFigures::calculated) + "." +
           " Found: " + PercentageList(figures, &ElementFigures::found) + ".";
}

std::string ChemText(const Compound& compound, const Evaluation& mixture,
                     std::string_view formula) {
    const std::vector<ElementFigures> figures = Figures(compound, mixture);
    return "Found: " + PercentageList(figures, &ElementFigures::found) + "%. Calcd for " +
           std::string(formula) + ": " + PercentageList(figures, &ElementFigures::calculated) +
           "%.";
}

std::string ErrorLine(const Evaluation& mixture) {
    // The largest error is printed whether or not it passes.
    return Two(mixture.largestError) + "% error.";
}

std::string CalculationText(const MixturePercentages& mixture, std::string_view formula,
                            const ReportContext& context) {
    const MixturePercentages& c = mixture;
    // Always names C, H and N, whichever elements were determined.
    std::string text = std::string(formula) + " " + "C, " + Two(c.calculated[kCarbon]) + " H, " +
                       Two(c.calculated[kHydrogen]) + " N, " + Two(c.calculated[kNitrogen]) +
                       "  MW, " + FormatFixed(c.mixtureWeight, 2, 7) + ".";
    const double weight = context.weight;
    // A weight of 0 or below adds no conversion line.
    if (weight > 0.0) {
        // A milligram sample converts to a few micromoles: the figures keep three significant
        // digits instead of rounding to "0.00 mol".
        if (!context.weightInMoles) {
            // Grams over the molar mass give moles: 0.005 g at 200.23 gives 2.50e-5 mol, kept to
            // three significant digits.
            text += std::string(kLineEnd) + FormatTypedQuantity(weight) + " g ==> " +
                    FormatThreeSignificant(weight / c.mixtureWeight) + " mol.";
        } else {
            // Moles times the molar mass give grams.
            text += std::string(kLineEnd) + FormatTypedQuantity(weight) + " mol ==> " +
                    FormatThreeSignificant(weight * c.mixtureWeight) + " g.";
        }
    }
    return text;
}

std::string BuildReportText(const Compound& compound, const Evaluation& mixture,
                            const ReportContext& context) {
    // Every text of the block shares this formula with its suffix.
    const std::string formula =
        compound.formulaText + FormulaSuffix(compound, mixture.amounts, context);
    // Calculation mode ignores the style: it writes the mol line and the calculation text, then an
    // empty line.
    if (context.mode == AnalysisMode::kCalculation) {
        return MolLine(compound, context) + kLineEnd +
               CalculationText(mixture.calculated, formula, context) + kLineEnd + kLineEnd;
    }
    std::string block;
    const auto line = [&block](const std::string& piece) { block += piece + kLineEnd; };
    using enum ReportStyle;
    const ReportStyle style = context.style;
    // Only kAll adds the mol line; kAcsPharm gives the ACS and pharm texts, and kChem gives only
    // the chem text.
    if (style == kAll) {
        line(MolLine(compound, context));
    }
    if (style == kAll || style == kAcs || style == kAcsPharm) {
        line(AcsText(compound, mixture, formula));
    }
    if (style == kAll || style == kPharm || style == kAcsPharm) {
        line(PharmText(compound, mixture, formula));
    }
    if (style == kAll || style == kChem) {
        line(ChemText(compound, mixture, formula));
    }
    // Every style ends with the error line.
    line(ErrorLine(mixture));
    // This extra CR LF leaves the empty line that closes the block.
    return block + kLineEnd;
}

}  // namespace carvex
