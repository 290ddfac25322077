#include "cli/json_record.h"

#include <nlohmann/json.hpp>

#include "analysis/fit_evidence.h"
#include "analysis/solvent_range.h"
#include "core/chemistry/compound.h"
#include "core/chemistry/formula_parser.h"
#include "core/chemistry/standard_atomic_weights.h"
#include "core/text/number_text.h"

namespace carvex {
namespace {

using nlohmann::json;

// {"C": ..., "H": ..., "N": ..., "S": ...}, null for an element not determined; an element past
// sulfur only where it was determined ({"Cl": ...}).
json Percentages(const AnalysedValues& values, const ElementFlags& determined) {
    json object = json::object();
    for (std::size_t e = 0; e < values.size(); ++e) {
        if (e < kChnsElements || determined[e]) {
            object[kAnalysedSymbols[e]] = determined[e] ? json(values[e]) : json(nullptr);
        }
    }
    return object;
}

json Calculated(const MixturePercentages& mixture, const ElementFlags& determined) {
    return Percentages(CalculatedOf(mixture), WithChns(determined));
}

json Errors(const Evaluation& e, const ElementFlags& determined) {
    return Percentages(e.error, determined);
}

// The replicates of each found value given as two or three: {"C": [71.32, 71.40]}, lowest and
// highest.
json ReplicateRanges(const FoundValues& found) {
    json object = json::object();
    for (std::size_t e = 0; e < found.spread.size(); ++e) {
        if (found.spread[e].replicates > 1) {
            object[kAnalysedSymbols[e]] = {{"n", found.spread[e].replicates},
                                           {"low", found.spread[e].low.value()},
                                           {"high", found.spread[e].high.value()}};
        }
    }
    return object;
}

// An amount as the grid value it is: 0.5, not the 0.49999999999999994 that adding 0.05 ten
// times gives; a third stays the third it is.
double GridAmount(double amount) {
    if (amount == kOneThird || amount == kTwoThirds) {
        return amount;
    }
    return ParseNumber(FormatFixed(amount, 10));
}

// {"name","amount"} of a solvent slot that takes part, else null; a typed formula adds
// "formula" (as typed), and an inert residue gives its "percent" of the sample instead.
json SolventOf(const AnalysisRequest& request, const SolventTable& solvents, const Amounts& amounts,
               int slot) {
    if (slot >= request.solventsInUse) {
        return nullptr;
    }
    const SolventChoice& choice = request.solvents[static_cast<std::size_t>(slot)];
    const double amount = GridAmount(amounts[static_cast<std::size_t>(slot)]);
    json solvent = {{"name", TableNameOf(request, solvents, slot)}};
    if (choice.kind == SolventChoice::Kind::kFormula) {
        solvent["formula"] = choice.formula;
    }
    solvent[choice.residue() ? "percent" : "amount"] = amount;
    return solvent;
}

json Candidate(const AnalysisRequest& request, const SolventTable& solvents, const Evaluation& e) {
    return {
        {"solvent1", SolventOf(request, solvents, e.amounts, kSearchSolvent1)},
        {"solvent2", SolventOf(request, solvents, e.amounts, kSearchSolvent2)},
        {"water", request.waterInUse ? json(GridAmount(e.amounts[kSearchWater])) : json(nullptr)},
        {"calcd", Calculated(e.calculated, request.found.determined)},
        {"error", Errors(e, request.found.determined)},
        {"largest", e.largestError}};
}

json ExplanationsOf(const FitExplanation& fit, const AnalysisRequest& request,
                    const SolventTable& solvents) {
    json list = json::array();
    for (const Explanation& e : fit.explanations) {
        json components = json::object();
        const AnalysisRequest subset = WithOnlyComponents(request, e.components);
        for (int k = 0; k < subset.solventsInUse; ++k) {
            components[TableNameOf(subset, solvents, k)] =
                GridAmount(e.best.amounts[static_cast<std::size_t>(k)]);
        }
        if (subset.waterInUse) {
            components["H2O"] = GridAmount(e.best.amounts[kSearchWater]);
        }
        json ranges = json::object();
        for (const AmountRange& range : e.ranges) {
            ranges[TableNameOf(request, solvents, range.component)] = {GridAmount(range.low),
                                                                       GridAmount(range.high)};
        }
        list.push_back({{"components", components},
                        {"ranges", ranges},
                        {"calcd", Calculated(e.best.calculated, e.compound.determined)},
                        {"error", Errors(e.best, e.compound.determined)},
                        {"largest", e.best.largestError},
                        {"misfit", e.misfit},
                        {"score", e.score},
                        {"weight", e.weight},
                        {"as_good_as_best", e.asGoodAsBest},
                        {"within_tolerance", e.withinTolerance}});
    }
    return list;
}

}  // namespace

namespace {

std::string Dumped(const json& record) {
    return record.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// What the formula alone reads as and weighs, and the weights behind every figure: the standard
// table, or which were edited.
void AddFormulaAlone(json& record, const AnalysisRequest& request, const ProgramState& state) {
    const ParsedFormula parsed =
        ParseFormula(request.formula, state.elements, state.options.ignoresCase());
    Compound compound;
    compound.counts = parsed.counts;
    const MixturePercentages alone = ComputeMixture(compound, state.elements, {});
    record["read_as"] = parsed.formulaText;
    record["mw"] = alone.mixtureWeight;
    record["atomic_weights"] = {{"table", kStandardAtomicWeightsName},
                                {"edited", EditedAtomicWeights(state.elements)}};
    record["calcd"] = Calculated(alone, request.found.determined);
}

void AddEstimation(json& record, const AnalysisRequest& request, const BatchRecordEvent& event,
                   const ProgramState& state, const std::optional<FitExplanation>& fit) {
    record["found"] = Percentages(request.found.mean, request.found.determined);
    record["replicates"] = ReplicateRanges(request.found);
    json best = json::array();
    for (const Evaluation& c : event.result.candidates) {
        best.push_back(Candidate(request, state.solvents, c));
    }
    record["best"] = best;
    // What the search made of the ranges typed, then what the verdict warns of.
    std::vector<std::string> warnings = EnglishTexts(request.notes);
    if (fit) {
        record["style"] = JournalName(fit->journal);
        record["tolerance"] = fit->tolerance;
        record["scatter"] = Percentages(fit->scatter, WithChns(fit->determined));
        record["explanations"] = ExplanationsOf(*fit, request, state.solvents);
        record["verdict"] = fit->verdict.English();
        record["list_differs"] =
            fit->listDiffers.empty() ? json(nullptr) : json(fit->listDiffers.English());
        for (std::string& warning : EnglishTexts(fit->warnings)) {
            warnings.push_back(std::move(warning));
        }
        record["sentence"] = fit->sentence;
    }
    record["warnings"] = warnings;
}

void AddCalculation(json& record, const AnalysisRequest& request, const Evaluation& evaluation,
                    const ProgramState& state) {
    const MixturePercentages& mixture = evaluation.calculated;
    const Amounts& amounts = evaluation.amounts;
    record["mixture"] = {
        {"solvent1", SolventOf(request, state.solvents, amounts, 0)},
        {"solvent2", SolventOf(request, state.solvents, amounts, 1)},
        {"water", request.waterInUse ? json(amounts[kSearchWater]) : json(nullptr)},
        {"calcd", Calculated(mixture, request.found.determined)},
        {"mw", mixture.mixtureWeight}};
    if (request.weight > 0.0) {
        const bool moles = request.weightInMoles;
        record["conversion"] = {{"given", request.weight},
                                {"unit", moles ? "mol" : "g"},
                                {"result", moles ? request.weight * mixture.mixtureWeight
                                                 : request.weight / mixture.mixtureWeight},
                                {"result_unit", moles ? "g" : "mol"}};
    }
}

const char* ModeName(const AnalysisRequest& request) {
    return request.mode == AnalysisMode::kEstimation ? "estimation" : "calculation";
}

}  // namespace

std::string JsonRecord(const std::string& file, const BatchRecordEvent& event,
                       const ProgramState& state, const std::optional<FitExplanation>& fit) {
    json record;
    record["source"] = file + ":" + std::to_string(event.lineNumber);
    if (!event.request || !event.status.ok()) {
        if (event.request) {
            record["mode"] = ModeName(*event.request);
            record["formula"] = event.request->formula;
        }
        record["refused"] = event.status.ok() ? std::string() : event.status.message().English();
        return Dumped(record);
    }
    const AnalysisRequest& request = *event.request;
    record["mode"] = ModeName(request);
    record["formula"] = request.formula;
    AddFormulaAlone(record, request, state);
    // How the formula was read, then each solvent name read as a formula.
    std::vector<std::string> readings = EnglishTexts(event.result.warnings);
    for (std::string& reading : EnglishTexts(event.formulaReadings)) {
        readings.push_back(std::move(reading));
    }
    record["reading_warnings"] = readings;
    if (request.mode == AnalysisMode::kEstimation) {
        AddEstimation(record, request, event, state, fit);
    } else if (!event.result.candidates.empty()) {
        AddCalculation(record, request, event.result.candidates.front(), state);
    }
    return Dumped(record);
}

}  // namespace carvex
