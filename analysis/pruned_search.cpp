#include "analysis/pruned_search.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

#include "analysis/percent_bounds.h"
#include "analysis/solvent_search.h"

namespace carvex {
namespace {

// A box small enough, or whose scores lie so close together, is scored in full: bounding it
// again costs more than that.
constexpr std::uint64_t kScannedBoxSize = 64;
constexpr double kScannedScoreSpread = 1e-10;
// Boxes waiting at most; past this a box is scored in full instead of split, so memory stays
// bounded however flat the scores are.
constexpr std::size_t kMaxWaitingBoxes = std::size_t{1} << 20;
// The control hears of progress and may cancel after this many boxes.
constexpr unsigned kBoxesBetweenReports = 1024;

struct WaitingBox {
    GridBox box;
    double lowerBound;
    std::uint64_t first;  // enumeration index of its low corner, its first candidate
};

// The best box first: the lowest bound, of equal bounds the earliest.
struct LaterBox {
    bool operator()(const WaitingBox& a, const WaitingBox& b) const {
        return a.lowerBound > b.lowerBound || (a.lowerBound == b.lowerBound && a.first > b.first);
    }
};

struct ScoreBounds {
    double lower;
    double upper;
};

// The smallest and largest error |calc - found| the search computes for a calc within
// `interval`: the difference moves one way with calc.
Interval ErrorBounds(const Interval& interval, double found) {
    const double low = std::fabs(interval.low - found);
    const double high = std::fabs(interval.high - found);
    const bool inside = interval.low <= found && found <= interval.high;
    return {inside ? 0.0 : std::min(low, high), std::max(low, high)};
}

// The score's own formula applied to the errors' bounds: the largest moves with each error,
// and so do the rounded sum, in the order ScoreCandidate adds, and the misfit (MisfitOfErrors).
// An element not determined has no error.
ScoreBounds ScoreBoundsOf(const PercentIntervals& percents, const FoundTarget& target) {
    AnalysedValues low{};
    AnalysedValues high{};
    for (std::size_t k = 0; k < kAnalysedElements; ++k) {
        if (target.determined[k]) {
            const Interval error = ErrorBounds(percents[k], target.found[k]);
            low[k] = error.low;
            high[k] = error.high;
        }
    }
    if (target.ranking == Ranking::kMisfit) {
        return {MisfitOfErrors(low, target.scatter), MisfitOfErrors(high, target.scatter)};
    }
    // From carbon on, in ScoreCandidate's order.
    ScoreBounds bounds{low[0], high[0]};
    for (std::size_t k = 1; k < kAnalysedElements; ++k) {
        if (target.ranking == Ranking::kErrorSum) {
            bounds.lower += low[k];
            bounds.upper += high[k];
        } else {
            bounds.lower = std::max(bounds.lower, low[k]);
            bounds.upper = std::max(bounds.upper, high[k]);
        }
    }
    return bounds;
}

class BoxSearch {
  public:
    BoxSearch(const SearchGrid& grid, KeptCandidates& kept, std::uint64_t budget,
              const WorkControl& control)
        : m_grid(grid),
          m_kept(kept),
          m_budget(budget),
          m_control(control),
          m_exactBoundHolds(grid.exactBoundHolds()),
          m_computed(FirstElementsHolding(grid.target.determined)),
          m_known(KnownFor(grid.target)) {}

    PrunedRun run();

  private:
    // Scores the box's corners, offers them, and bounds the scores of all its candidates;
    // `axis` becomes the axis to split it along.
    ScoreBounds bound(const GridBox& box, int& axis);
    void settle(const GridBox& box) { m_settled += box.candidates(); }
    // The halves wait with the box's bound until their own are known.
    void split(const GridBox& box, int axis, double lowerBound);
    // Scores every candidate of the box, unless that would pass the budget.
    enum class Scan { kDone, kCancelled, kOverBudget };
    Scan scan(const GridBox& box);
    // The first boxes: every combination of the lists' growing runs.
    void startWithTheRuns();
    // Drops the box, scores it in full or splits it, as its bounds say.
    Scan settleOrSplit(const WaitingBox& next);

    const SearchGrid& m_grid;
    KeptCandidates& m_kept;
    std::uint64_t m_budget;
    const WorkControl& m_control;
    bool m_exactBoundHolds;
    std::size_t m_computed;  // the first elements, up to the last one determined
    KnownElements m_known;
    std::priority_queue<WaitingBox, std::vector<WaitingBox>, LaterBox> m_waiting;
    std::uint64_t m_settled = 0;  // candidates scored or ruled out
    std::uint64_t m_scored = 0;
};

ScoreBounds BoxSearch::bound(const GridBox& box, int& axis) {
    const BoxCorners corners = CornersOf(m_grid, box, m_computed);
    for (std::size_t c = 0; c < kBoxCorners; ++c) {
        const std::size_t i = (c & CornerBit(0)) != 0 ? box.high[0] : box.low[0];
        const std::size_t j = (c & CornerBit(1)) != 0 ? box.high[1] : box.low[1];
        const std::size_t k = (c & CornerBit(2)) != 0 ? box.high[2] : box.low[2];
        const MixturePercentages& p = corners.percentages[c];
        m_kept.offer(ScoreByTarget(p, m_grid.target, m_known), m_grid.index(i, j, k));
    }
    m_scored += kBoxCorners;
    // Split where the percentages compared change most between the box's ends; of equal changes
    // the longest axis.
    double largestChange = -1.0;
    axis = -1;
    for (int a = 0; a < 3; ++a) {
        const auto ax = static_cast<std::size_t>(a);
        if (box.low[ax] == box.high[ax]) {
            continue;
        }
        const MixturePercentages& from = corners.percentages[0];
        const MixturePercentages& to = corners.percentages[CornerBit(ax)];
        double change = 0.0;
        for (std::size_t e = 0; e < kAnalysedElements; ++e) {
            if (m_grid.target.determined[e]) {
                change += std::fabs(to.calculated[e] - from.calculated[e]);
            }
        }
        const auto length = box.high[ax] - box.low[ax];
        const bool longer = axis >= 0 && length > box.high[static_cast<std::size_t>(axis)] -
                                                      box.low[static_cast<std::size_t>(axis)];
        if (change > largestChange || (change == largestChange && longer) || axis < 0) {
            largestChange = change;
            axis = a;
        }
    }
    return ScoreBoundsOf(PercentBounds(corners, m_exactBoundHolds, m_computed), m_grid.target);
}

void BoxSearch::split(const GridBox& box, int axis, double lowerBound) {
    for (const GridBox& part : box.halves(static_cast<std::size_t>(axis))) {
        m_waiting.push({part, lowerBound, m_grid.index(part.low[0], part.low[1], part.low[2])});
    }
}

BoxSearch::Scan BoxSearch::scan(const GridBox& box) {
    if (box.candidates() > m_budget - std::min(m_budget, m_scored)) {
        return Scan::kOverBudget;
    }
    m_scored += box.candidates();
    std::uint64_t settled = m_settled;
    const bool finished = ScanBox(m_grid, box, m_kept, m_control, settled, m_grid.candidates());
    m_settled = settled;
    return finished ? Scan::kDone : Scan::kCancelled;
}

void BoxSearch::startWithTheRuns() {
    for (const auto& r0 : GrowingRuns(*m_grid.amounts[0])) {
        for (const auto& r1 : GrowingRuns(*m_grid.amounts[1])) {
            for (const auto& r2 : GrowingRuns(*m_grid.amounts[2])) {
                const GridBox box{{r0.first, r1.first, r2.first},
                                  {r0.second, r1.second, r2.second}};
                m_waiting.push({box, -1.0, m_grid.index(r0.first, r1.first, r2.first)});
            }
        }
    }
}

BoxSearch::Scan BoxSearch::settleOrSplit(const WaitingBox& next) {
    // The bar may have fallen since the box waited.
    if (m_kept.canDrop(next.lowerBound, next.first)) {
        settle(next.box);
        return Scan::kDone;
    }
    const GridBox& box = next.box;
    if (box.candidates() <= kScannedBoxSize || m_waiting.size() >= kMaxWaitingBoxes) {
        return scan(box);
    }
    int axis = 0;
    const ScoreBounds scores = bound(box, axis);
    if (m_kept.canDrop(scores.lower, next.first) || scores.lower == scores.upper) {
        // Every candidate scores at least the bar, or all score alike and the first, a corner,
        // has been offered.
        settle(box);
        return Scan::kDone;
    }
    if (scores.upper - scores.lower <= kScannedScoreSpread) {
        return scan(box);
    }
    split(box, axis, scores.lower);
    return Scan::kDone;
}

PrunedRun BoxSearch::run() {
    PrunedRun outcome;
    startWithTheRuns();
    unsigned sinceReport = 0;
    while (!m_waiting.empty()) {
        const WaitingBox next = m_waiting.top();
        m_waiting.pop();
        if (++sinceReport == kBoxesBetweenReports) {
            sinceReport = 0;
            if (m_control.cancelled()) {
                outcome.cancelled = true;
                break;
            }
            m_control.report(m_settled, m_grid.candidates());
        }
        const Scan scanned = m_scored > m_budget ? Scan::kOverBudget : settleOrSplit(next);
        if (scanned != Scan::kDone) {
            outcome.cancelled = scanned == Scan::kCancelled;
            outcome.overBudget = scanned == Scan::kOverBudget;
            break;
        }
    }
    outcome.scored = m_scored;
    outcome.settled = m_settled;
    return outcome;
}

}  // namespace

PrunedRun SearchByBounds(const SearchGrid& grid, KeptCandidates& kept, std::uint64_t budget,
                         const WorkControl& control) {
    return BoxSearch(grid, kept, budget, control).run();
}

}  // namespace carvex
