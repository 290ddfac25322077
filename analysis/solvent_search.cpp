#include "analysis/solvent_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/pruned_search.h"
#include "analysis/search_grid.h"
#include "analysis/search_limits.h"
#include "core/chemistry/mixture.h"
#include "core/text/messages.h"
#include "core/text/range_messages.h"

namespace carvex {
namespace {

// Half up to two decimals: 0.405 becomes 0.41, 0.404 becomes 0.40. Errors are never negative,
// so truncation is the floor.
double RoundError(double error) {
    return std::trunc(error * 100.0 + 0.5) / 100.0;
}

}  // namespace

FoundTarget TargetOf(const Compound& compound, bool minimizeErrorSum) {
    return {compound.found,
            compound.determined,
            minimizeErrorSum ? Ranking::kErrorSum : Ranking::kLargestError,
            {}};
}

FoundTarget MisfitTargetOf(const Compound& compound, const FoundScatter& scatter) {
    FoundTarget target{compound.found, compound.determined, Ranking::kMisfit, {}};
    for (std::size_t e = 0; e < scatter.size(); ++e) {
        target.scatter[e] = compound.determined[e] ? scatter[e] : 0.0;
    }
    return target;
}

Evaluation EvaluateCandidate(const Compound& compound, const ElementTable& elements,
                             const Amounts& amounts, const Options& options) {
    Evaluation evaluation;
    evaluation.amounts = amounts;
    evaluation.calculated = ComputeMixture(compound, elements, amounts);
    const CandidateErrors errors =
        ScoreCandidate(evaluation.calculated, TargetOf(compound, options.minimizesErrorSum()));
    evaluation.score = errors.score;
    evaluation.largestError = RoundError(errors.largest);
    for (std::size_t e = 0; e < kAnalysedElements; ++e) {
        evaluation.error[e] = RoundError(errors.error[e]);
    }
    return evaluation;
}

namespace {

// Below this many candidates, scoring them all is as quick as bounding boxes of them.
constexpr std::uint64_t kSmallGrid = 4096;

// The kept candidates with their amounts, best first.
BestList BestListOf(const KeptCandidates& kept, const SearchGrid& grid) {
    BestList best;
    for (const KeptCandidates::Entry& entry : kept.entries()) {
        const std::uint64_t k = entry.index % grid.length(2);
        const std::uint64_t row = entry.index / grid.length(2);
        const std::uint64_t j = row % grid.length(1);
        const std::uint64_t i = row / grid.length(1);
        best.entries[static_cast<std::size_t>(best.count++)] = {
            entry.score, {(*grid.amounts[0])[i], (*grid.amounts[1])[j], (*grid.amounts[2])[k]}};
    }
    return best;
}

SearchResult Cancelled() {
    return {{FailureKind::kCancelled, messages::Cancelled()}, {}};
}

// What a search keeps: how many candidates, and the score a candidate must stay below (the
// list's empty entry; any finite misfit for the verdict's fit).
struct Keeping {
    int size = 1;
    double bar = kEmptyScore;

    KeptCandidates fresh() const { return KeptCandidates(size, bar); }
};

// Scores every candidate in enumeration order into `kept`; `control` hears the progress.
SearchResult ScoreEvery(const PreparedSearch& prepared, KeptCandidates& kept,
                        const WorkControl& control) {
    const SearchGrid& grid = prepared.grid();
    std::uint64_t done = 0;
    if (grid.candidates() > 0 &&
        !ScanBox(grid, prepared.whole(), kept, control, done, grid.candidates())) {
        return Cancelled();
    }
    return {{}, BestListOf(kept, grid)};
}

// A grid of up to the budget: by bounds, and where bounds prune little (scores nearly alike
// over much of the grid) by scoring every candidate, which is quicker then: past a quarter of
// the grid the search does that instead.
SearchResult WithinBudget(const PreparedSearch& prepared, const Keeping& keeping,
                          const WorkControl& control) {
    const SearchGrid& grid = prepared.grid();
    KeptCandidates kept = keeping.fresh();
    const PrunedRun run = SearchByBounds(grid, kept, grid.candidates() / 4, control);
    if (run.cancelled) {
        return Cancelled();
    }
    if (!run.overBudget) {
        return {{}, BestListOf(kept, grid)};
    }
    // The progress shown goes on from where the bounds left it.
    WorkControl scanControl = control;
    scanControl.progress = [&control, settled = run.settled](std::uint64_t done,
                                                             std::uint64_t all) {
        const double share = static_cast<double>(done) / static_cast<double>(all);
        control.report(
            settled + static_cast<std::uint64_t>(share * static_cast<double>(all - settled)), all);
    };
    KeptCandidates afresh = keeping.fresh();
    return ScoreEvery(prepared, afresh, scanControl);
}

// A grid larger than the budget: by bounds, refused when they leave more than the budget to
// score one by one.
SearchResult PastBudget(const PreparedSearch& prepared, const Keeping& keeping,
                        std::uint64_t budget, const WorkControl& control) {
    const SearchGrid& grid = prepared.grid();
    KeptCandidates kept = keeping.fresh();
    const PrunedRun run = SearchByBounds(grid, kept, budget, control);
    if (run.cancelled) {
        return Cancelled();
    }
    if (run.overBudget) {
        return {
            {FailureKind::kSearchRange,
             messages::TooManyToScore(std::to_string(grid.candidates()), std::to_string(budget))},
            {}};
    }
    return {{}, BestListOf(kept, grid)};
}

SearchResult Search(const Compound& compound, const ElementTable& elements,
                    const SearchRanges& ranges, const FoundTarget& target, bool calcThirds,
                    const Keeping& keeping, const SearchLimits& limits, const WorkControl& control,
                    SearchMethod method) {
    if (Status checked = CheckSearchRanges(ranges, limits); !checked.ok()) {
        return {std::move(checked), {}};
    }
    // A found value that is not a number, or infinite, leaves every score above the bar.
    for (std::size_t e = 0; e < kAnalysedElements; ++e) {
        if (target.determined[e] && !std::isfinite(target.found[e])) {
            return {};
        }
    }
    if (keeping.size == 0) {
        return {};
    }
    const PreparedSearch prepared(compound, elements, ranges, calcThirds, target);
    const std::uint64_t total = prepared.grid().candidates();
    if (method == SearchMethod::kEveryCandidate || total <= kSmallGrid) {
        KeptCandidates kept = keeping.fresh();
        return ScoreEvery(prepared, kept, control);
    }
    if (static_cast<double>(total) > limits.maxScored) {
        return PastBudget(prepared, keeping, static_cast<std::uint64_t>(limits.maxScored), control);
    }
    return WithinBudget(prepared, keeping, control);
}

SearchResult ClassicSearch(const Compound& compound, const ElementTable& elements,
                           const SearchRanges& ranges, const Options& options,
                           const SearchLimits& limits, const WorkControl& control,
                           SearchMethod method) {
    return Search(compound, elements, ranges, TargetOf(compound, options.minimizesErrorSum()),
                  options.triesThirds(), {options.keptCandidates(), kEmptyScore}, limits, control,
                  method);
}

}  // namespace

SearchResult SearchSolventAmounts(const Compound& compound, const ElementTable& elements,
                                  const SearchRanges& ranges, const Options& options,
                                  const SearchLimits& limits, const WorkControl& control) {
    return ClassicSearch(compound, elements, ranges, options, limits, control,
                         SearchMethod::kByBounds);
}

SearchResult SearchEveryCandidate(const Compound& compound, const ElementTable& elements,
                                  const SearchRanges& ranges, const Options& options,
                                  const SearchLimits& limits, const WorkControl& control) {
    return ClassicSearch(compound, elements, ranges, options, limits, control,
                         SearchMethod::kEveryCandidate);
}

SearchResult SearchLeastMisfit(const Compound& compound, const ElementTable& elements,
                               const SearchRanges& ranges, const FoundScatter& scatter,
                               bool calcThirds, const SearchLimits& limits,
                               const WorkControl& control, SearchMethod method) {
    return Search(compound, elements, ranges, MisfitTargetOf(compound, scatter), calcThirds,
                  {1, std::numeric_limits<double>::infinity()}, limits, control, method);
}

}  // namespace carvex
