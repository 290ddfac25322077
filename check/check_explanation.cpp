/*
 * Finds a possible cause for an analysis outside the tolerance by fitting its found values once
 * per solvent of the table. FoundInputs fills the page inputs from the found figures.
 * ExplainOutsideTolerance then sets solvent 1 to each row in turn, reads the request as an
 * estimation, and keeps the fit whose first explanation scores lowest.
 */
#include "check/check_explanation.h"

#include "analysis/analysis_request.h"
#include "analysis/fit_explanation.h"

namespace carvex {
namespace {

// The found values as the pages take them: C, H, N and S in their fields, the rest named.
PageInputs FoundInputs(const CheckedAnalysis& analysis) {
    PageInputs inputs;
    inputs.formulaInput = analysis.mention.formula;
    // Fields the text gives no figure for stay "-"; a mention of only C and H leaves N and S so.
    inputs.foundText = {"-", "-", "-", "-"};
    for (const CheckedElement& e : analysis.elements) {
        if (!e.found) {
            continue;
        }
        bool own = false;
        for (std::size_t field = 0; field < kFoundFieldCount; ++field) {
            if (e.symbol == kAnalysedSymbols[field]) {
                inputs.foundText[field] = e.found->figure;
                own = true;
            }
        }
        // An element outside the four fields goes in as "Cl 12.30;", one after another.
        if (!own) {
            inputs.otherFoundText += e.symbol + " " + e.found->figure + ";";
        }
    }
    // The first and last triples give the header's 0 to 2 and water 0 to 3 in steps of 0.05; the
    // middle one spans 0 to 0.
    inputs.rangeText = {{{"0", "2", "0.05"}, {"0", "0", "0.05"}, {"0", "3", "0.05"}}};
    inputs.estimationWater = true;
    return inputs;
}

}  // namespace

std::optional<Message> ExplainOutsideTolerance(const CheckedAnalysis& analysis,
                                               const ElementTable& elements,
                                               const SolventTable& solvents, const Options& options,
                                               const FitSettings& settings) {
    if (!analysis.outsideTolerance || analysis.readAs.empty()) {
        return std::nullopt;
    }
    PageInputs inputs = FoundInputs(analysis);
    std::optional<FitExplanation> best;
    // Row 0 of the table is no solvent.
    for (std::size_t row = 1; row < solvents.solvents.size(); ++row) {
        inputs.solvent1Choice = static_cast<int>(row);
        const RequestReading reading =
            ReadRequest(inputs, AnalysisMode::kEstimation, RunOrigin::kBatch);
        if (!reading.status.ok()) {
            // The first row whose inputs cannot be read ends the search with nothing, even if
            // earlier rows fitted.
            return std::nullopt;  // found values the search cannot take
        }
        FitExplanation fit = ExplainFit(reading.request, elements, solvents, options, settings);
        // Failed fits and fits with no explanations are skipped; on equal scores the earlier row
        // stays.
        if (fit.status.ok() && !fit.explanations.empty() &&
            (!best || fit.explanations.front().score < best->explanations.front().score)) {
            best = std::move(fit);
        }
    }
    return best ? std::optional(best->verdict) : std::nullopt;
}

}  // namespace carvex
