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
    compound.determined = request.found.determined;
    return compound;
}

}  // namespace

AnalysisResult Analyse(const AnalysisRequest& request, const ElementTable& elements,
                       const SolventTable& solvents, const Options& options,
                       const SearchLimits& limits, const WorkControl& control) {
    AnalysisResult result;
    ParsedFormula parsed = ParseFormula(request.formula, elements, options.ignoresCase());
    result.warnings = std::move(parsed.warnings);
    if (parsed.refusal) {
        result.status = {FailureKind::kFormula, std::move(*parsed.refusal)};
        return result;
    }
    const Compound compound = CompoundOf(request, elements, solvents, parsed);
    for (int k = 0; k < compound.solventsInUse && k < 2; ++k) {
        const int row = compound.solvents[static_cast<std::size_t>(k)].solventIndex;
        if (row > 0 && static_cast<std::size_t>(row) < solvents.solvents.size() &&
            !solvents.solvents[static_cast<std::size_t>(row)].problem.empty()) {
            const Solvent& solvent = solvents.solvents[static_cast<std::size_t>(row)];
            result.status = {FailureKind::kFormula,
                             messages::SolventNotReadable(solvent.name, solvent.problem)};
            return result;
        }
    }
    if (compound.counts[0] + compound.counts[1] <= 0.0) {
        const bool blank = TrimSpacesAndTabs(request.formula).empty();
        result.status = {
            FailureKind::kFormula,
            blank ? messages::NoFormula() : messages::NoCarbonOrHydrogen(request.formula)};
        return result;
    }
    result.compound = compound;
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
