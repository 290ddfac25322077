#include "analysis/analysis_run.h"

#include "analysis/report_text.h"
#include "analysis/solvent_search.h"
#include "core/formula_parser.h"
#include "core/messages.h"

namespace carvex {
namespace {

// The compound and the chosen solvents, before any amount is given.
Composition Compound(const AnalysisRequest& request, const ElementTable& elements,
                     const SolventTable& solvents, const ParsedFormula& parsed) {
    Composition composition;
    composition.counts = parsed.counts;
    composition.formulaText = parsed.formulaText;
    composition.solventsInUse = request.solventsInUse;
    for (std::size_t k = 0; k < request.solventRows.size(); ++k) {
        SolventSlot& slot = composition.slots[k];
        slot.solventIndex = request.solventRows[k];
        const bool known = slot.solventIndex >= 0 &&
                           static_cast<std::size_t>(slot.solventIndex) < solvents.solvents.size();
        if (known && static_cast<int>(k) < request.solventsInUse) {
            slot.solventName = solvents.solvents[static_cast<std::size_t>(slot.solventIndex)].name;
        }
    }
    CopySolventCounts(composition, elements, solvents);
    composition.foundC = request.found.mean[kFoundC];
    composition.foundH = request.found.mean[kFoundH];
    composition.foundN = request.found.mean[kFoundN];
    composition.foundS = request.found.mean[kFoundS];
    composition.determined = request.found.determined;
    return composition;
}

void SetAmounts(Composition& composition, const std::array<double, 3>& amounts) {
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        composition.slots[k].amount = amounts[k];
    }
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
    Composition compound = Compound(request, elements, solvents, parsed);
    for (int k = 0; k < compound.solventsInUse && k < 2; ++k) {
        const int row = compound.slots[static_cast<std::size_t>(k)].solventIndex;
        if (row > 0 && static_cast<std::size_t>(row) < solvents.solvents.size() &&
            !solvents.solvents[static_cast<std::size_t>(row)].problem.empty()) {
            const Solvent& solvent = solvents.solvents[static_cast<std::size_t>(row)];
            result.status = {FailureKind::kFormula,
                             messages::SolventNotReadable(solvent.name, solvent.problem)};
            return result;
        }
    }
    if (compound.counts[0] + compound.counts[1] <= 0.0) {
        const bool blank = request.formula.find_first_not_of(" \t") == std::string::npos;
        result.status = {
            FailureKind::kFormula,
            blank ? messages::NoFormula() : messages::NoCarbonOrHydrogen(request.formula)};
        return result;
    }
    if (request.mode == AnalysisMode::kCalculation) {
        SetAmounts(compound, request.amounts);
        ComputeComposition(compound, elements, request.amounts[0], request.amounts[1],
                           request.amounts[2]);
        result.candidates.push_back(std::move(compound));
        return result;
    }
    SearchResult search =
        SearchSolventAmounts(compound, elements, request.ranges, options, limits, control);
    result.status = std::move(search.status);
    for (int k = 0; k < search.best.count; ++k) {
        const BestEntry& entry = search.best.entries[static_cast<std::size_t>(k)];
        Composition candidate = compound;
        SetAmounts(candidate, entry.amounts);
        EvaluateCandidate(candidate, elements, entry.amounts[0], entry.amounts[1], entry.amounts[2],
                          options);
        result.candidates.push_back(std::move(candidate));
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
    for (const Composition& candidate : result.candidates) {
        reports.push_back(BuildReportText(candidate, context));
    }
    return reports;
}

RunOutcome AnalysisRun(const AnalysisRequest& request, const ElementTable& elements,
                       const SolventTable& solvents, const Options& options,
                       const SearchLimits& limits, const WorkControl& control) {
    const AnalysisResult result = Analyse(request, elements, solvents, options, limits, control);
    return {result.status, BuildReports(request, result, options), result.warnings};
}

}  // namespace carvex
