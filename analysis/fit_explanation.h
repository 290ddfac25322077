#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_request.h"
#include "analysis/analysis_run.h"
#include "analysis/search_limits.h"
#include "core/composition.h"
#include "core/element_table.h"
#include "core/options.h"
#include "core/solvent_table.h"
#include "core/status.h"
#include "core/work_control.h"

namespace carvex {

// Many journals accept a largest error of 0.4 % between calculated and found percentages.
inline constexpr double kDefaultFitTolerance = 0.4;

// One way to explain the found values: some of the chosen components (solvent 1, solvent 2,
// water) at the amounts the search finds best when the others are left out.
struct Explanation {
    std::vector<int> components;   // kSearchSolvent1, kSearchSolvent2, kSearchWater, in order
    Composition best;              // evaluated at its amounts: calculated values, rounded errors
    double largestError = 0.0;     // not rounded; ranks the explanations
    bool withinTolerance = false;  // the rounded largest error is at most the tolerance
    // Its best leaves one of its components at 0: the same point as a smaller subset's, so the
    // verdict does not name it again.
    bool repeatsASmallerOne = false;
    Message description;  // "0.25 CH2Cl2 + 0.50 H2O", or "the formula alone"
};

// Every subset of an estimation's chosen components with its best amounts, ranked, and what they
// say: a verdict in one sentence and warnings about the search's own best.
struct FitExplanation {
    Status status;  // why nothing could be explained (the request's own refusal)
    double tolerance = kDefaultFitTolerance;
    // Those within the tolerance first, fewer components before more, then by largest error;
    // then the others by largest error.
    std::vector<Explanation> explanations;
    std::vector<int> components;               // the request's own, in order
    std::optional<Explanation> allComponents;  // the search's own best, when there is one
    Message verdict;
    std::vector<Message> warnings;
};

// The request with only the components in `keep` (a subset of those it uses) taking part, as if
// the user had left the others out: a left-out solvent 1 gives its place to solvent 2.
AnalysisRequest WithOnlyComponents(const AnalysisRequest& request, const std::vector<int>& keep);

// Runs the search for every subset of the request's components (an ESTIMATION), on the same grid
// and with the same arithmetic as the search itself. `searched`, when given, is what Analyse
// already gave for the whole request; it stands for the subset of all components instead of
// searching the largest grid a second time.
FitExplanation ExplainFit(const AnalysisRequest& request, const ElementTable& elements,
                          const SolventTable& solvents, const Options& options,
                          double tolerance = kDefaultFitTolerance, const SearchLimits& limits = {},
                          const WorkControl& control = {},
                          const AnalysisResult* searched = nullptr);

// Ranks the explanations against `tolerance` and writes the verdict and the warnings again,
// without searching (a tolerance changed in the window).
void ConcludeFit(FitExplanation& fit, const AnalysisRequest& request, const SolventTable& solvents,
                 bool calcThirds, double tolerance);

// The components the request searches: solvent 1, solvent 2 and water, as far as they take part.
std::vector<int> ComponentsOf(const AnalysisRequest& request);

// The name a component goes by: the solvent's name, or H2O.
std::string ComponentName(const AnalysisRequest& request, const SolventTable& solvents,
                          int component);

// Orders explanations as FitExplanation says and writes the verdict; apart for its table of
// cases.
void RankExplanations(std::vector<Explanation>& explanations, double tolerance);
Message FitVerdict(const std::vector<Explanation>& ranked, double tolerance);

}  // namespace carvex
