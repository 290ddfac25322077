/*
 * Turns a read AnalysisRequest into results and report texts. ReadCompound parses the compound's
 * formula and fills each solvent slot that takes part. It refuses a formula holding no carbon or
 * hydrogen, and an isotope the mode cannot handle. Analyse starts from ReadCompound's compound. In
 * a calculation it computes one mixture for the given amounts; in an estimation it searches the
 * ranges and evaluates every best entry the search kept. RunWarnings and BuildReports read the
 * request together with the finished result.
 */
#include "analysis/analysis_run.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "analysis/report_text.h"
#include "analysis/solvent_search.h"
#include "core/chemistry/formula_parser.h"
#include "core/chemistry/isotopes.h"
#include "core/text/formula_messages.h"
#include "core/text/messages.h"
#include "core/text/number_text.h"
#include "core/text/words.h"

namespace carvex {
namespace {

// What fills a solvent slot that takes part: the table's row, a typed formula read with the
// formula rules (named as typed, FormulaComponentName), or the inert residue,
// which has no counts. Why a typed formula cannot be read, when it cannot.
std::optional<Message> ChooseComponent(const SolventChoice& choice, const ElementTable& elements,
                                       const SolventTable& solvents, bool ignoreCase,
                                       ChosenSolvent& solvent) {
    using Kind = SolventChoice::Kind;
    // A residue slot is reset first, so no counts or name left from an earlier fill survive; it
    // has no formula to parse.
    if (choice.kind == Kind::kResidue) {
        solvent = {};
        solvent.residue = true;
        solvent.name = kResidueName;  // "solv1:residue", as a batch record names it
        return std::nullopt;
    }
    if (choice.kind == Kind::kFormula) {
        ParsedFormula parsed = ParseFormula(choice.formula, elements, ignoreCase);
        // The refusal returns before the slot is reset, and CompoundOf stops at it.
        if (parsed.refusal) {
            return messages::SolventNotReadable(choice.formula, *parsed.refusal);
        }
        solvent = {};
        solvent.counts = parsed.counts;
        solvent.name = FormulaComponentName(choice.formula);
        return std::nullopt;
    }
    const int row = choice.row;
    // ChooseSolvent fills the slot from the row. The table's name is used only for a row inside
    // the table. Only a row above 0 whose problem is set is refused; row 0 and a row outside the
    // table are not.
    solvent = ChooseSolvent(row, elements, solvents);
    if (row >= 0 && static_cast<std::size_t>(row) < solvents.solvents.size()) {
        const Solvent& chosen = solvents.solvents[static_cast<std::size_t>(row)];
        solvent.name = chosen.name;
        if (row > 0 && !chosen.problem.empty()) {
            return messages::SolventNotReadable(chosen.name, chosen.problem);
        }
    }
    return std::nullopt;
}

// The compound, the solvents taking part and the found values, before any amount is given; or
// why a solvent taking part cannot be read.
std::optional<Message> CompoundOf(const AnalysisRequest& request, const ElementTable& elements,
                                  const SolventTable& solvents, bool ignoreCase,
                                  const ParsedFormula& parsed, Compound& compound) {
    compound.counts = parsed.counts;
    compound.formulaText = parsed.formulaText;
    compound.solventsInUse = request.solventsInUse;
    compound.found = request.found.mean;
    compound.foundFigures = request.found.figure;
    compound.determined = request.found.determined;
    compound.order = request.found.order;
    // solventIndex is copied for both slots. Only the first solventsInUse slots are filled, which
    // fits SettleSolvents moving a lone solvent 2 into slot 1.
    for (std::size_t k = 0; k < request.solvents.size(); ++k) {
        ChosenSolvent& solvent = compound.solvents[k];
        solvent.solventIndex = request.solvents[k].row;
        if (static_cast<int>(k) < request.solventsInUse) {
            if (std::optional<Message> refusal =
                    ChooseComponent(request.solvents[k], elements, solvents, ignoreCase, solvent)) {
                return refusal;
            }
        }
    }
    return std::nullopt;
}

// The compound's formula and those of the solvents taking part.
std::vector<const ElementCounts*> FormulasOf(const Compound& compound) {
    // The compound comes first, then at most two solvents, in slot order.
    std::vector<const ElementCounts*> formulas = {&compound.counts};
    for (int k = 0; k < compound.solventsInUse && k < 2; ++k) {
        formulas.push_back(&compound.solvents[static_cast<std::size_t>(k)].counts);
    }
    return formulas;
}

// What analysers report for an isotope of an analysed element follows no published convention: a
// calculation counts it at its own mass and says so; an estimation does not compare that element.
std::optional<Message> WeighIsotopes(const Compound& compound, const ElementTable& elements,
                                     AnalysisMode mode, std::vector<Message>& warnings) {
    const PerAnalysedElement<int> positions = AnalysedPositions(elements);
    // Each analysed element is checked across the compound and every solvent taking part.
    for (std::size_t k = 0; k < kAnalysedElements; ++k) {
        const std::vector<std::string> isotopes =
            IsotopesHeld(FormulasOf(compound), elements, positions[k]);
        if (isotopes.empty()) {
            continue;
        }
        // A calculation shows no percentage past sulfur's.
        if (mode == AnalysisMode::kCalculation && k < kChnsElements) {
            warnings.push_back(messages::IsotopeCountedByMass(kAnalysedSymbols[k], isotopes));
        } else if (compound.determined[k]) {
            return messages::IsotopeNotCompared(kAnalysedSymbols[k], compound.formulaText,
                                                isotopes);
        }
    }
    return std::nullopt;
}

// The shortest text that reads back as `value` (1e+307), whatever the user's locale.
std::string ShortestText(double value) {
    std::array<char, 32> text{};
    // to_chars with no format gives the shortest round-tripping form. Thirty-two characters hold
    // any double written this way.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), written.ptr);
}

// A ratio or a weight so large that the mixture or the conversion is no finite number (1e307
// of a solvent) is refused naming its field, never printed as nan, inf or 0.
std::optional<Message> NotFiniteField(const AnalysisRequest& request,
                                      const MixturePercentages& mixture) {
    const bool finite = std::isfinite(mixture.mixtureWeight) &&
                        std::all_of(mixture.calculated.begin(), mixture.calculated.end(),
                                    [](double percent) { return std::isfinite(percent); });
    // Any non-finite percentage or mixture weight is blamed on the largest amount. With amounts
    // {1e307, 0, 0}, max_element picks index 0, so the refusal names SOLVENT 1. On a tie the first
    // field is named.
    if (!finite) {
        const auto largest = std::max_element(request.amounts.begin(), request.amounts.end());
        const auto k = static_cast<std::size_t>(largest - request.amounts.begin());
        return messages::TooLargeForAResult(kComponentFieldNames[k], ShortestText(*largest));
    }
    // A weight of 0 or less converts nothing and is not checked.
    if (request.weight > 0.0) {
        // Moles times the mixture weight give grams; grams over it give moles. A result of 0 can
        // come only from underflow, for example 1e-320 over 500, and is refused like an infinite
        // one.
        const double converted = request.weightInMoles ? request.weight * mixture.mixtureWeight
                                                       : request.weight / mixture.mixtureWeight;
        if (!std::isfinite(converted) || converted <= 0.0) {
            return messages::TooLargeForAResult("WEIGHT", ShortestText(request.weight));
        }
    }
    return std::nullopt;
}

}  // namespace

CompoundReading ReadCompound(const AnalysisRequest& request, const ElementTable& elements,
                             const SolventTable& solvents, const Options& options) {
    CompoundReading reading;
    ParsedFormula parsed = ParseFormula(request.formula, elements, options.ignoresCase());
    reading.warnings = std::move(parsed.warnings);
    if (parsed.refusal) {
        reading.status = {FailureKind::kFormula, std::move(*parsed.refusal)};
        return reading;
    }
    Compound compound;
    if (std::optional<Message> refusal =
            CompoundOf(request, elements, solvents, options.ignoresCase(), parsed, compound)) {
        reading.status = {FailureKind::kFormula, std::move(*refusal)};
        return reading;
    }
    // Isotopes of carbon and hydrogen, at positions 0 and 1, count as holding them. An empty or
    // all-space formula gets its own refusal.
    const bool holdsCarbonOrHydrogen = compound.counts[0] + compound.counts[1] > 0.0 ||
                                       !IsotopesHeld({&compound.counts}, elements, 0).empty() ||
                                       !IsotopesHeld({&compound.counts}, elements, 1).empty();
    if (!holdsCarbonOrHydrogen) {
        const bool blank = TrimSpacesAndTabs(request.formula).empty();
        reading.status = {
            FailureKind::kFormula,
            blank ? messages::NoFormula() : messages::NoCarbonOrHydrogen(request.formula)};
        return reading;
    }
    if (std::optional<Message> refusal =
            WeighIsotopes(compound, elements, request.mode, reading.warnings)) {
        reading.status = {FailureKind::kFormula, std::move(*refusal)};
        return reading;
    }
    // The compound is moved into the reading only after every check has passed. The parser's
    // warnings are returned on failure as well.
    reading.compound = std::move(compound);
    return reading;
}

AnalysisResult Analyse(const AnalysisRequest& request, const ElementTable& elements,
                       const SolventTable& solvents, const Options& options,
                       const SearchLimits& limits, const WorkControl& control) {
    AnalysisResult result;
    CompoundReading reading = ReadCompound(request, elements, solvents, options);
    // Warnings are kept even when reading fails.
    result.warnings = std::move(reading.warnings);
    if (!reading.status.ok()) {
        result.status = std::move(reading.status);
        return result;
    }
    result.compound = std::move(reading.compound);
    const Compound& compound = result.compound;
    if (request.mode == AnalysisMode::kCalculation) {
        Evaluation mixture;
        mixture.amounts = request.amounts;
        mixture.calculated = ComputeMixture(compound, elements, request.amounts);
        // The check runs before the candidate is pushed, so no nan or inf percentage reaches a
        // report.
        if (std::optional<Message> problem = NotFiniteField(request, mixture.calculated)) {
            result.status = {FailureKind::kNumber, std::move(*problem)};
            return result;
        }
        result.candidates.push_back(mixture);
        return result;
    }
    // The best entries are evaluated whatever the search status, so a search that stopped still
    // returns the entries it holds, together with its status.
    SearchResult search =
        SearchSolventAmounts(compound, elements, request.ranges, options, limits, control);
    result.status = std::move(search.status);
    for (int k = 0; k < search.best.count; ++k) {
        const BestEntry& entry = search.best.entries[static_cast<std::size_t>(k)];
        result.candidates.push_back(EvaluateCandidate(compound, elements, entry.amounts, options));
    }
    return result;
}

std::vector<Message> RunWarnings(const AnalysisRequest& request, const AnalysisResult& result) {
    std::vector<Message> warnings = result.warnings;
    // The reading notes are added only to a successful run, after the compound and isotope
    // warnings.
    if (result.status.ok()) {
        warnings.insert(warnings.end(), request.notes.begin(), request.notes.end());
    }
    return warnings;
}

std::vector<std::string> BuildReports(const AnalysisRequest& request, const AnalysisResult& result,
                                      const Options& options) {
    ReportContext context;
    context.mode = request.mode;
    context.typedFormula = request.formula;
    context.waterInUse = request.waterInUse;
    context.calculationWaterChecked = request.calculationWaterChecked;
    context.style = options.style();
    context.weight = request.weight;
    context.weightInMoles = request.weightInMoles;
    std::vector<std::string> reports;
    // One report is built per candidate, in candidate order, all sharing one context built from
    // the request and options.
    reports.reserve(result.candidates.size());
    for (const Evaluation& candidate : result.candidates) {
        reports.push_back(BuildReportText(result.compound, candidate, context));
    }
    return reports;
}

}  // namespace carvex
