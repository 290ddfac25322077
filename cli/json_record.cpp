#include "cli/json_record.h"

#include <nlohmann/json.hpp>

#include "analysis/solvent_range.h"
#include "core/composition.h"
#include "core/formula_parser.h"
#include "core/number_text.h"
#include "core/standard_atomic_weights.h"

namespace carvex {
namespace {

using nlohmann::json;

// {"C": ..., "H": ..., "N": ..., "S": ...}, null for an element not determined.
json Percentages(const std::array<double, kAnalysedElements>& values,
                 const ElementFlags& determined = {true, true, true, true}) {
    json object = json::object();
    for (std::size_t e = 0; e < values.size(); ++e) {
        object[kAnalysedSymbols[e]] = determined[e] ? json(values[e]) : json(nullptr);
    }
    return object;
}

json Calculated(const Composition& c) {
    return Percentages({c.calcC, c.calcH, c.calcN, c.calcS});
}

json Errors(const Composition& c) {
    return Percentages({c.errorC, c.errorH, c.errorN, c.errorS}, c.determined);
}

// The replicates of each found value given as two or three: {"C": [71.32, 71.40]}, lowest and
// highest.
json ReplicateRanges(const FoundValues& found) {
    json object = json::object();
    for (std::size_t e = 0; e < found.spread.size(); ++e) {
        if (found.spread[e].replicates > 1) {
            object[kAnalysedSymbols[e]] = {{"n", found.spread[e].replicates},
                                           {"low", found.spread[e].low},
                                           {"high", found.spread[e].high}};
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

// {"name","amount"} of a solvent slot that takes part, else null.
json SolventOf(const AnalysisRequest& request, const SolventTable& solvents, const Composition& c,
               int slot) {
    if (slot >= request.solventsInUse) {
        return nullptr;
    }
    return {{"name", TableNameOf(request, solvents, slot)},
            {"amount", GridAmount(c.slots[static_cast<std::size_t>(slot)].amount)}};
}

json Candidate(const AnalysisRequest& request, const SolventTable& solvents, const Composition& c) {
    return {{"solvent1", SolventOf(request, solvents, c, kSearchSolvent1)},
            {"solvent2", SolventOf(request, solvents, c, kSearchSolvent2)},
            {"water",
             request.waterInUse ? json(GridAmount(c.slots[kSearchWater].amount)) : json(nullptr)},
            {"calcd", Calculated(c)},
            {"error", Errors(c)},
            {"largest", c.largestError}};
}

json ExplanationsOf(const FitExplanation& fit, const AnalysisRequest& request,
                    const SolventTable& solvents) {
    json list = json::array();
    for (const Explanation& e : fit.explanations) {
        json components = json::object();
        const AnalysisRequest subset = WithOnlyComponents(request, e.components);
        for (int k = 0; k < subset.solventsInUse; ++k) {
            components[TableNameOf(subset, solvents, k)] =
                GridAmount(e.best.slots[static_cast<std::size_t>(k)].amount);
        }
        if (subset.waterInUse) {
            components["H2O"] = GridAmount(e.best.slots[kSearchWater].amount);
        }
        json ranges = json::object();
        for (const AmountRange& range : e.ranges) {
            ranges[TableNameOf(request, solvents, range.component)] = {GridAmount(range.low),
                                                                       GridAmount(range.high)};
        }
        list.push_back({{"components", components},
                        {"ranges", ranges},
                        {"calcd", Calculated(e.best)},
                        {"error", Errors(e.best)},
                        {"largest", e.best.largestError},
                        {"misfit", e.misfit},
                        {"score", e.score},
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
    Composition alone;
    alone.counts = parsed.counts;
    ComputeComposition(alone, state.elements, 0.0, 0.0, 0.0);
    record["read_as"] = parsed.formulaText;
    record["mw"] = alone.mixtureWeight;
    record["atomic_weights"] = {{"table", kStandardAtomicWeightsName},
                                {"edited", EditedAtomicWeights(state.elements)}};
    record["calcd"] = Calculated(alone);
}

void AddEstimation(json& record, const AnalysisRequest& request, const BatchRecordEvent& event,
                   const ProgramState& state, const std::optional<FitExplanation>& fit) {
    record["found"] = Percentages(request.found.mean, request.found.determined);
    record["replicates"] = ReplicateRanges(request.found);
    json best = json::array();
    for (const Composition& c : event.result.candidates) {
        best.push_back(Candidate(request, state.solvents, c));
    }
    record["best"] = best;
    if (fit) {
        record["style"] = JournalName(fit->journal);
        record["tolerance"] = fit->tolerance;
        record["scatter"] = Percentages(fit->scatter);
        record["explanations"] = ExplanationsOf(*fit, request, state.solvents);
        record["verdict"] = fit->verdict.English();
        record["warnings"] = EnglishTexts(fit->warnings);
        record["sentence"] = fit->sentence;
    }
}

void AddCalculation(json& record, const AnalysisRequest& request, const Composition& mixture,
                    const ProgramState& state) {
    record["mixture"] = {
        {"solvent1", SolventOf(request, state.solvents, mixture, 0)},
        {"solvent2", SolventOf(request, state.solvents, mixture, 1)},
        {"water", request.waterInUse ? json(mixture.slots[kSearchWater].amount) : json(nullptr)},
        {"calcd", Calculated(mixture)},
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
    record["reading_warnings"] = EnglishTexts(event.warnings);
    if (request.mode == AnalysisMode::kEstimation) {
        AddEstimation(record, request, event, state, fit);
    } else if (!event.result.candidates.empty()) {
        AddCalculation(record, request, event.result.candidates.front(), state);
    }
    return Dumped(record);
}

}  // namespace carvex
