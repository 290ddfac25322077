#include "analysis/journal_sentence.h"

#include <cctype>
#include <vector>

#include "analysis/fit_evidence.h"
#include "analysis/report_text.h"
#include "analysis/solvent_range.h"
#include "core/chemistry/formula_parser.h"
#include "core/text/number_text.h"

namespace carvex {
namespace {

constexpr const char* kDot = "\xC2\xB7";  // ·

// The parts of a formula as read, split at its adduct dots outside any group.
std::vector<std::string> AdductParts(std::string_view read) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : read) {
        depth += c == '(' || c == '[' ? 1 : c == ')' || c == ']' ? -1 : 0;
        if (c == '*' && depth == 0) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// A part as typed when it is plain symbols, counts and groups; as its formula when it holds an
// abbreviation (PPh3) or its letters were read without regard to case. A multiplier before it
// stays.
std::string PartAsPrinted(const std::string& part, const ElementTable& elements, bool ignoreCase) {
    std::size_t bodyStart = 0;
    while (bodyStart < part.size() &&
           (std::isdigit(static_cast<unsigned char>(part[bodyStart])) || part[bodyStart] == '.')) {
        ++bodyStart;
    }
    const std::string body = part.substr(bodyStart);
    const ParsedFormula parsed = ParseFormula(body, elements, ignoreCase);
    if (ignoreCase || parsed.refusal || parsed.expandedText != body) {
        return part.substr(0, bodyStart) + parsed.formulaText;
    }
    return part;
}

std::string TwoDecimals(const double& value) {
    return FormatFixed(value, 2);
}

std::string OneDecimal(const double& value) {
    return FormatFixed(value, 1);
}

// A found value as the RSC quotes analyses: to the nearest 0.1 %, but with a 5 in the second
// decimal kept (62.95 stays 62.95; 62.94 is 62.9).
std::string RscFound(const DecimalFigure& found) {
    const std::string two = found.Fixed(2);
    return two.back() == '5' ? two : found.Fixed(1);
}

std::string TwoDecimalsFound(const DecimalFigure& found) {
    return found.Fixed(2);
}

// "C, 71.40; H, 7.79; N, 4.16" with the figures of the elements the sentence names, in the
// found values' order.
template <typename Value>
std::string Figures(const PerAnalysedElement<Value>& values, const ElementFlags& named,
                    const AnalysedOrder& order, std::string (*format)(const Value&)) {
    std::string text;
    for (const std::size_t e : order) {
        if (named[e]) {
            text += (text.empty() ? "" : "; ") + std::string(kAnalysedSymbols[e]) + ", " +
                    format(values[e]);
        }
    }
    return text;
}

// The elements the sentence names: those whose found values were given (an empty FOUND N that a
// CHN analysis reads as 0 % is no finding); nitrogen only where there is some to calculate or
// some was found.
ElementFlags NamedElements(const FoundValues& found, const MixturePercentages& explained) {
    ElementFlags named{};
    for (std::size_t e = 0; e < named.size(); ++e) {
        named[e] = found.determined[e] && found.spread[e].replicates > 0;
    }
    named[kFoundN] =
        named[kFoundN] && (explained.calculated[kNitrogen] != 0.0 || found.mean[kFoundN] != 0.0);
    return named;
}

// A typed formula as journals print it: its adduct parts joined with ·, each as typed unless
// written with abbreviations or with the letter case ignored.
std::string FormulaAsPrinted(std::string_view typed, const ElementTable& elements,
                             bool ignoreCase) {
    const ParsedFormula read = ParseFormula(typed, elements, ignoreCase);
    std::string formula;
    for (const std::string& part : AdductParts(read.readText)) {
        formula += (formula.empty() ? "" : kDot) + PartAsPrinted(part, elements, ignoreCase);
    }
    return formula;
}

// A typed formula as the solvate of a sentence: as printed (NaCl), in parentheses where it holds
// more than one part, so that its multiplier takes them all: 0.25(C6H15N·HCl).
std::string SolvateAsPrinted(std::string_view typed, const ElementTable& elements,
                             bool ignoreCase) {
    const std::string printed = FormulaAsPrinted(typed, elements, ignoreCase);
    return printed.find(kDot) == std::string::npos ? printed : "(" + printed + ")";
}

}  // namespace

std::string SolvateMultiplier(double amount) {
    // A grid amount reached by adding steps may sit a rounding away from the value it stands
    // for: 20 steps of 0.05 make 1.0000000000000002, which is one.
    const std::string text = FormatFewestDecimals(amount, 2);
    return text == "1" ? std::string() : text;
}

std::string JournalFormula(const AnalysisRequest& request, const Evaluation& explained,
                           const ElementTable& elements, const SolventTable& solvents,
                           bool ignoreCase) {
    std::string formula = FormulaAsPrinted(request.formula, elements, ignoreCase);
    std::string residue;  // no part of the formula: said after it
    for (int k = 0; k < request.solventsInUse && k < 2; ++k) {
        const double amount = explained.amounts[static_cast<std::size_t>(k)];
        const SolventChoice& choice = request.solvents[static_cast<std::size_t>(k)];
        const int row = choice.row;
        const bool tableRow = choice.kind == SolventChoice::Kind::kTableRow && row > 0 &&
                              static_cast<std::size_t>(row) < solvents.solvents.size();
        if (amount != 0.0 && choice.residue()) {
            residue = " + " + ResidueText(amount);
        }
        if (amount == 0.0 || (!tableRow && choice.kind != SolventChoice::Kind::kFormula)) {
            continue;
        }
        formula +=
            kDot + SolvateMultiplier(amount) +
            (tableRow ? ParseFormula(solvents.solvents[static_cast<std::size_t>(row)].formula,
                                     elements, ignoreCase)
                            .formulaText
                      : SolvateAsPrinted(choice.formula, elements, ignoreCase));
    }
    const double water = explained.amounts[kWaterSlot];
    if (request.waterInUse && water != 0.0) {
        formula += kDot + SolvateMultiplier(water) + "H2O";
    }
    return formula + residue;
}

std::string JournalSentence(JournalStyle style, const AnalysisRequest& request,
                            const Evaluation& explained, const ElementTable& elements,
                            const SolventTable& solvents, bool ignoreCase) {
    const std::string formula = JournalFormula(request, explained, elements, solvents, ignoreCase);
    const std::array<double, kAnalysedElements> calculated = CalculatedOf(explained.calculated);
    // As the chemist gave them: the decimals typed, the exact mean of replicates, as journals ask.
    const std::array<DecimalFigure, kAnalysedElements>& found = request.found.figure;
    const ElementFlags named = NamedElements(request.found, explained.calculated);
    const AnalysedOrder& order = request.found.order;
    if (style == JournalStyle::kRsc) {
        return "Found: " + Figures(found, named, order, RscFound) + ". " + formula + " requires " +
               Figures(calculated, named, order, OneDecimal) + "%.";
    }
    return "Anal. Calcd for " + formula + ": " + Figures(calculated, named, order, TwoDecimals) +
           ". Found: " + Figures(found, named, order, TwoDecimalsFound) + ".";
}

}  // namespace carvex
