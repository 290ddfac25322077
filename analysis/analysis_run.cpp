#include "analysis/analysis_run.h"

#include "analysis/report_text.h"
#include "analysis/solvent_search.h"
#include "core/formula_parser.h"
#include "core/messages.h"
#include "core/words.h"

namespace carvex {
namespace {

// The compound, the solvents taking part and the found values, before any amount is given.
Compound CompoundOf(const AnalysisRequest& request, const ElementTable& elements,
                    const SolventTable& solvents, const ParsedFormula& parsed) {
    Compound compound;
    compound.counts = parsed.counts;
    compound.formulaText = parsed.formulaText;
    compound.solventsInUse = request.solventsInUse;
    for (std::size_t k = 0; k < request.solventRows.size(); ++k) {
        const int row = request.solventRows[k];
        ChosenSolvent& solvent = compound.solvents[k];
        solvent.solventIndex = row;
        if (static_cast<int>(k) < request.solventsInUse) {
            solvent = ChooseSolvent(row, elements, solvents);
            if (row >= 0 && static_cast<std::size_t>(row) < solvents.solvents.size()) {
                solvent.name = solvents.solvents[static_cast<std::size_t>(row)].name;
            }
        }
    }
    compound.found = request.found.mean;
    compound.foundFigures = request.found.figure;
    compound.determined = request.found.determined;
    return compound;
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
    Compound compound = CompoundOf(request, elements, solvents, parsed);
    for (int k = 0; k < compound.solventsInUse && k < 2; ++k) {
        const int row = compound.solvents[static_cast<std::size_t>(k)].solventIndex;
        if (row > 0 && static_cast<std::size_t>(row) < solvents.solvents.size() &&
            !solvents.solvents[static_cast<std::size_t>(row)].problem.empty()) {
            const Solvent& solvent = solvents.solvents[static_cast<std::size_t>(row)];
            reading.status = {FailureKind::kFormula,
                              messages::SolventNotReadable(solvent.name, solvent.problem)};
            return reading;
        }
    }
    if (compound.counts[0] + compound.counts[1] <= 0.0) {
        const bool blank = TrimSpacesAndTabs(request.formula).empty();
        reading.status = {
            FailureKind::kFormula,
            blank ? messages::NoFormula() : messages::NoCarbonOrHydrogen(request.formula)};
        return reading;
    }
    reading.compound = std::move(compound);
    return reading;
}

AnalysisResult Analyse(const AnalysisRequest& request, const ElementTable& elements,
                       const SolventTable& solvents, const Options& options,
                       const SearchLimits& limits, const WorkControl& control) {
    AnalysisResult result;
    CompoundReading reading = ReadCompound(request, elements, solvents, options);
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
        result.candidates.push_back(mixture);
        return result;
    }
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
    reports.reserve(result.candidates.size());
    for (const Evaluation& candidate : result.candidates) {
        reports.push_back(BuildReportText(result.compound, candidate, context));
    }
    return reports;
}

}  // namespace carvex
