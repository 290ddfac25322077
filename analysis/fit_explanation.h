#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/amount_ranges.h"
#include "analysis/analysis_request.h"
#include "analysis/analysis_run.h"
#include "analysis/search_limits.h"
#include "core/chemistry/compound.h"
#include "core/chemistry/element_table.h"
#include "core/chemistry/options.h"
#include "core/chemistry/solvent_table.h"
#include "core/files/fit_settings.h"
#include "core/text/status.h"
#include "core/text/work_control.h"

namespace carvex {

// Many journals accept a largest error of 0.4 % between calculated and found percentages.
inline constexpr double kDefaultFitTolerance = kAcsTolerance;

// One way to explain the found values: some of the chosen components (solvent 1, solvent 2,
// water) at the amounts of their grid with the smallest misfit (fit_evidence.h), the others left
// out.
struct Explanation {
    std::vector<int> components;   // kSearchSolvent1, kSearchSolvent2, kSearchWater, in order
    Compound compound;             // as its search read it: a solvent 2 alone in solvent 1's place
    Evaluation best;               // at its amounts: calculated values, rounded errors
    double largestError = 0.0;     // not rounded
    double misfit = 0.0;           // against the analyser's scatter (fit_evidence.h)
    double score = 0.0;            // the misfit and the cost of the components: ranks them
    bool withinTolerance = false;  // the rounded largest error is at most the tolerance
    bool asGoodAsBest = false;     // the verdict names it as fitting about as well as the best
    // Its best leaves one of its components at 0: the same point as a smaller subset's, so the
    // verdict does not name it again.
    bool repeatsASmallerOne = false;
    // Its share of the evidence: exp(−Δ/2) for its score Δ above the best's, over the same for
    // every explanation weighed (its Akaike weight); 0 where it repeats a smaller one, whose
    // mixture it is.
    double weight = 0.0;
    Message description;  // "0.25 CH2Cl2 + 0.50 H2O", or "the formula alone"
    // The amounts that fit about as well, for the pick only (the first explanation).
    std::vector<AmountRange> ranges;
};

// Every subset of an estimation's chosen components with its best amounts, ranked by evidence,
// and what they say: a verdict naming the pick with its amounts' ranges, whether it lies within
// the journal's tolerance, the explanations that fit about as well, warnings about the pick's
// ranges, and the journal sentence of the pick to paste.
struct FitExplanation {
    Status status;  // why nothing could be explained (the request's own refusal)
    double tolerance = kDefaultFitTolerance;
    AnalysedValues scatter = DefaultScatter();  // the analyser's, for one determination
    ElementFlags determined = kChnDetermined;   // the elements whose found values it has
    AnalysedOrder order = kUsualOrder;          // in which the texts name them
    JournalStyle journal = JournalStyle::kAcs;
    // By score, the best (the pick) first; equal scores with fewer components first, then by
    // largest error.
    std::vector<Explanation> explanations;
    std::vector<int> components;  // the request's own, in order
    // The candidate list's first: every component at the amounts the list ranks best (by the
    // largest error or the sum of the errors), when it has one.
    std::optional<Explanation> listBest;
    Message verdict;
    // Where the list's first and the pick are not the same amounts: that the two rank by
    // different rules, naming both; empty where they agree.
    Message listDiffers;
    // What the search made of ranges typed otherwise than it searches them (the request's notes).
    std::vector<Message> inputNotes;
    std::vector<Message> replicates;  // each found value given as replicates: mean and spread
    std::vector<Message> warnings;
    std::string sentence;  // the pick in the journal's words
};

// The request with only the components in `keep` (a subset of those it uses) taking part, as if
// the user had left the others out: a left-out solvent 1 gives its place to solvent 2.
AnalysisRequest WithOnlyComponents(const AnalysisRequest& request, const std::vector<int>& keep);

// Fits every subset of the request's components (an ESTIMATION) on the search's own grid and
// arithmetic, at the amounts with the smallest misfit (SearchLeastMisfit), ranks the explanations
// by their evidence and weighs them, finds the ranges of the pick's amounts on its grid and
// writes the verdict and the sentence, and says where the candidate list puts another first.
// `searched`, when given, is what Analyse already gave for the whole request (the list); else
// the list's search runs here.
FitExplanation ExplainFit(const AnalysisRequest& request, const ElementTable& elements,
                          const SolventTable& solvents, const Options& options,
                          const FitSettings& settings = {}, const SearchLimits& limits = {},
                          const WorkControl& control = {},
                          const AnalysisResult* searched = nullptr);

// The fit with its verdict written again for another tolerance, without searching (a tolerance
// changed in the window): only whether the pick lies within the journal's window changes.
FitExplanation ConcludeFit(FitExplanation fit, double tolerance);

// An explanation's amount of a component of the full request `request`; 0 where it leaves the
// component out.
double AmountOf(const AnalysisRequest& request, const Explanation& explanation, int component);

// The components the request searches: solvent 1, solvent 2 and water, as far as they take part.
std::vector<int> ComponentsOf(const AnalysisRequest& request);

// The name a component goes by in the texts: the chosen solvent's name in the solvent table, or
// H2O. (messages::ComponentName names its range instead: "solvent 1".)
std::string TableNameOf(const AnalysisRequest& request, const SolventTable& solvents,
                        int component);

// Whether a component of the request is the inert residue, whose amount is a percentage.
bool IsResidue(const AnalysisRequest& request, int component);
// A component as the window and the warnings name it: TableNameOf, or "inert residue" in the
// window's language.
Message ComponentNamed(const AnalysisRequest& request, const SolventTable& solvents, int component);

// Orders explanations by evidence, gives each its weight and marks those that fit about as well
// as the best; apart for its table of cases.
void RankExplanations(std::vector<Explanation>& explanations);
Message FitVerdictOf(const std::vector<Explanation>& ranked, double tolerance);

}  // namespace carvex
