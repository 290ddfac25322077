#include "analysis/report_text.h"

#include <array>
#include <vector>

#include "analysis/solvent_range.h"
#include "core/number_text.h"

namespace carvex {
namespace {

constexpr const char* kLineEnd = "\r\n";

// "%4.2f"
std::string Two(double value) {
    return FormatFixed(value, 2, 4);
}

}  // namespace

std::string AmountText(double amount) {
    if (amount == kOneThird) {
        return "1/3";
    }
    if (amount == kTwoThirds) {
        return "2/3";
    }
    return Two(amount);
}

namespace {

bool Passes(double roundedError) {
    return roundedError <= kTolerance;
}

struct ElementFigures {
    const char* symbol;
    double error;
    double calculated;
    double found;
};

// The figures of the elements the analysis determined, in the order C, H, N, S: a CHN analysis
// names C, H and N, a CHNS analysis adds S, and an element not determined is left out.
std::vector<ElementFigures> Figures(const Composition& c) {
    const std::array<ElementFigures, kAnalysedElements> all = {
        {{"C", c.errorC, c.calcC, c.foundC},
         {"H", c.errorH, c.calcH, c.foundH},
         {"N", c.errorN, c.calcN, c.foundN},
         {"S", c.errorS, c.calcS, c.foundS}}};
    std::vector<ElementFigures> figures;
    for (std::size_t e = 0; e < all.size(); ++e) {
        if (c.determined[e]) {
            figures.push_back(all[e]);
        }
    }
    return figures;
}

// "C, 60.12; H, 6.05; N, 13.97", calculated or found.
std::string PercentageList(const Composition& c, double ElementFigures::*value) {
    std::string list;
    for (const ElementFigures& element : Figures(c)) {
        list +=
            (list.empty() ? "" : "; ") + std::string(element.symbol) + ", " + Two(element.*value);
    }
    return list;
}

}  // namespace

std::string MolLine(const Composition& composition, const ReportContext& context) {
    std::string line = "mol: " + std::string(context.typedFormula) + " ";
    for (int k = 0; k < composition.solventsInUse && k < 2; ++k) {
        line += "solv" + std::to_string(k + 1) + ":" +
                composition.slots[static_cast<std::size_t>(k)].solventName + " ";
    }
    if (context.waterInUse ||
        (context.mode == AnalysisMode::kCalculation && context.calculationWaterChecked)) {
        line += "solv:H2O ";
    }
    return line;
}

std::string FormulaSuffix(const Composition& composition, const ReportContext& context) {
    std::string suffix;
    for (int k = 0; k < composition.solventsInUse && k < 2; ++k) {
        const SolventSlot& slot = composition.slots[static_cast<std::size_t>(k)];
        if (slot.amount != 0.0) {
            suffix += "*" + AmountText(slot.amount) + slot.solventName;
        }
    }
    const double water = composition.slots[kWaterSlot].amount;
    if (context.waterInUse && water != 0.0) {
        suffix += "*" + AmountText(water) + "H2O";
    }
    return suffix;
}

std::string AcsText(const Composition& composition, std::string_view formula) {
    std::string text = "Anal. (" + std::string(formula) + ")";
    if (Passes(composition.largestError)) {
        std::string symbols;
        for (const ElementFigures& element : Figures(composition)) {
            symbols += (symbols.empty() ? " " : ", ") + std::string(element.symbol);
        }
        return text + symbols + ".";
    }
    bool anyPassed = false;
    for (const ElementFigures& element : Figures(composition)) {
        if (Passes(element.error)) {
            text += anyPassed ? ", " : " ";
            text += element.symbol;
            anyPassed = true;
        }
    }
    text += ".";
    bool anyFailed = false;
    for (const ElementFigures& element : Figures(composition)) {
        if (!Passes(element.error)) {
            text += anyFailed ? ", " : " ";
            text += std::string(element.symbol) + ": calcd, " + Two(element.calculated) +
                    "; found, " + Two(element.found);
            anyFailed = true;
        }
    }
    return text + ".";
}

std::string PharmText(const Composition& composition, std::string_view formula) {
    return "Anal. Calcd for " + std::string(formula) + ": " +
           PercentageList(composition, &ElementFigures::calculated) + "." +
           " Found: " + PercentageList(composition, &ElementFigures::found) + ".";
}

std::string ChemText(const Composition& composition, std::string_view formula) {
    return "Found: " + PercentageList(composition, &ElementFigures::found) + "%. Calcd for " +
           std::string(formula) + ": " + PercentageList(composition, &ElementFigures::calculated) +
           "%.";
}

std::string ErrorLine(const Composition& composition) {
    return Two(composition.largestError) + "% error.";
}

std::string CalculationText(const Composition& composition, std::string_view formula,
                            const ReportContext& context) {
    const Composition& c = composition;
    std::string text = std::string(formula) + " " + "C, " + Two(c.calcC) + " H, " + Two(c.calcH) +
                       " N, " + Two(c.calcN) + "  MW, " + FormatFixed(c.mixtureWeight, 2, 7) + ".";
    const double weight = context.weight;
    if (weight > 0.0) {
        // A milligram sample converts to a few micromoles: the figures keep three significant
        // digits instead of rounding to "0.00 mol".
        if (!context.weightInMoles) {
            text += std::string(kLineEnd) + FormatTypedQuantity(weight) + " g ==> " +
                    FormatThreeSignificant(weight / c.mixtureWeight) + " mol.";
        } else {
            text += std::string(kLineEnd) + FormatTypedQuantity(weight) + " mol ==> " +
                    FormatThreeSignificant(weight * c.mixtureWeight) + " g.";
        }
    }
    return text;
}

std::string BuildReportText(const Composition& composition, const ReportContext& context) {
    const std::string formula = composition.formulaText + FormulaSuffix(composition, context);
    if (context.mode == AnalysisMode::kCalculation) {
        return MolLine(composition, context) + kLineEnd +
               CalculationText(composition, formula, context) + kLineEnd + kLineEnd;
    }
    std::string block;
    const auto line = [&block](const std::string& piece) { block += piece + kLineEnd; };
    using enum ReportStyle;
    const ReportStyle style = context.style;
    if (style == kAll) {
        line(MolLine(composition, context));
    }
    if (style == kAll || style == kAcs || style == kAcsPharm) {
        line(AcsText(composition, formula));
    }
    if (style == kAll || style == kPharm || style == kAcsPharm) {
        line(PharmText(composition, formula));
    }
    if (style == kAll || style == kChem) {
        line(ChemText(composition, formula));
    }
    line(ErrorLine(composition));
    return block + kLineEnd;
}

}  // namespace carvex
