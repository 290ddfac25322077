#include "analysis/amount_ranges.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/search_grid.h"
#include "analysis/solvent_range.h"
#include "core/chemistry/mixture.h"
#include "core/chemistry/options.h"
#include "core/text/messages.h"

namespace carvex {
namespace {

// The lowest and highest amount seen; the thirds stand after the grid values in a list, so the
// amounts, not their places, are compared.
struct Extent {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void add(double amount) {
        low = std::min(low, amount);
        high = std::max(high, amount);
    }
};

// Walks the grid for the amounts whose misfit stays within the limit, a box at a time: a box is
// passed over when its corners' bounds put every misfit in it above the limit, or when none of
// its amounts lies outside what the walk has found already; a small box is looked at point by
// point. The extents are the lowest and highest amounts of the points within, as a walk over
// every point finds them.
class RangeWalk {
  public:
    RangeWalk(const SearchGrid& grid, const FoundScatter& scatter, double limit,
              const WorkControl& control)
        : m_grid(grid),
          m_limit(limit),
          m_control(control),
          m_exactBoundHolds(grid.exactBoundHolds()) {
        // An element not determined (scatter 0) weighs nothing.
        ElementFlags weighed{};
        for (std::size_t e = 0; e < m_weights.size(); ++e) {
            m_scatter[e] = scatter[e];
            m_weights[e] = scatter[e] > 0.0 ? 1.0 / (scatter[e] * scatter[e]) : 0.0;
            weighed[e] = m_weights[e] > 0.0;
        }
        m_computed = FirstElementsHolding(weighed);
    }

    // False when cancelled.
    bool run();
    const std::array<Extent, 3>& extents() const { return m_extents; }

  private:
    // The misfit rule: only one division a point, the percentages being the masses over the
    // total.
    bool within(const SolventMasses& masses, const WaterMasses& water) const {
        const double scale = masses.percentScale / (masses.total + water.hydrogen + water.oxygen);
        const AnalysedValues& found = m_grid.target.found;
        double misfit = 0.0;
        for (std::size_t e = 0; e < kAnalysedElements; ++e) {
            const double mass = masses.element[e] + WaterShare(water, e);
            const double difference = mass * scale - found[e];
            misfit += difference * difference * m_weights[e];
        }
        return misfit <= m_limit;
    }
    void add(std::size_t i, std::size_t j, std::size_t k) {
        m_extents[0].add((*m_grid.amounts[0])[i]);
        m_extents[1].add((*m_grid.amounts[1])[j]);
        m_extents[2].add((*m_grid.amounts[2])[k]);
    }
    bool couldExtend(const GridBox& box) const;
    bool misfitAboveLimit(const BoxCorners& corners) const;
    void walkPoints(const GridBox& box);

    const SearchGrid& m_grid;
    double m_limit;
    const WorkControl& m_control;
    FoundScatter m_scatter{};
    FoundScatter m_weights{};
    bool m_exactBoundHolds;
    std::size_t m_computed = kAnalysedElements;  // the first elements, up to the last weighed
    std::array<Extent, 3> m_extents;
    std::uint64_t m_settled = 0;
};

bool RangeWalk::couldExtend(const GridBox& box) const {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const AmountList& amounts = *m_grid.amounts[axis];
        if (amounts[box.low[axis]] < m_extents[axis].low ||
            amounts[box.high[axis]] > m_extents[axis].high) {
            return true;
        }
    }
    return false;
}

bool RangeWalk::misfitAboveLimit(const BoxCorners& corners) const {
    const PercentIntervals percents = PercentBounds(corners, m_exactBoundHolds, m_computed);
    const std::array<double, kAnalysedElements>& found = m_grid.target.found;
    double least = 0.0;
    for (std::size_t e = 0; e < percents.size(); ++e) {
        if (m_weights[e] == 0.0) {
            continue;
        }
        // The rule's own percentages differ from the search's by a few units in the last place:
        // the bounds are widened by far more than that.
        const double slack =
            (std::fabs(percents[e].low) + std::fabs(percents[e].high)) * 0x1p-44 + 1e-300;
        const double low = percents[e].low - slack;
        const double high = percents[e].high + slack;
        const double gap = found[e] < low    ? low - found[e]
                           : found[e] > high ? found[e] - high
                                             : 0.0;
        least += (gap / m_scatter[e]) * (gap / m_scatter[e]);
    }
    return least * (1.0 - 0x1p-40) > m_limit;
}

void RangeWalk::walkPoints(const GridBox& box) {
    for (std::size_t i = box.low[0]; i <= box.high[0]; ++i) {
        for (std::size_t j = box.low[1]; j <= box.high[1]; ++j) {
            const SolventMasses masses =
                m_grid.evaluator.withSolvents((*m_grid.amounts[0])[i], (*m_grid.amounts[1])[j]);
            for (std::size_t k = box.low[2]; k <= box.high[2]; ++k) {
                if (within(masses, m_grid.waterMasses[k])) {
                    add(i, j, k);
                }
            }
        }
    }
    m_settled += box.candidates();
}

bool RangeWalk::run() {
    constexpr std::uint64_t kPointByPoint = 64;
    constexpr unsigned kBoxesBetweenReports = 1024;
    std::vector<GridBox> waiting;
    for (const auto& r0 : GrowingRuns(*m_grid.amounts[0])) {
        for (const auto& r1 : GrowingRuns(*m_grid.amounts[1])) {
            for (const auto& r2 : GrowingRuns(*m_grid.amounts[2])) {
                waiting.push_back(
                    {{r0.first, r1.first, r2.first}, {r0.second, r1.second, r2.second}});
            }
        }
    }
    unsigned sinceReport = 0;
    while (!waiting.empty()) {
        const GridBox box = waiting.back();
        waiting.pop_back();
        if (++sinceReport == kBoxesBetweenReports) {
            sinceReport = 0;
            if (m_control.cancelled()) {
                return false;
            }
            m_control.report(m_settled, m_grid.candidates());
        }
        if (!couldExtend(box)) {
            m_settled += box.candidates();
            continue;
        }
        if (box.candidates() <= kPointByPoint) {
            walkPoints(box);
            continue;
        }
        const BoxCorners corners = CornersOf(m_grid, box, m_computed);
        for (std::size_t c = 0; c < kBoxCorners; ++c) {
            if (within(corners.solvents[c >> 1], corners.water[(c & CornerBit(2)) != 0 ? 1 : 0])) {
                add((c & CornerBit(0)) != 0 ? box.high[0] : box.low[0],
                    (c & CornerBit(1)) != 0 ? box.high[1] : box.low[1],
                    (c & CornerBit(2)) != 0 ? box.high[2] : box.low[2]);
            }
        }
        if (misfitAboveLimit(corners) || !couldExtend(box)) {
            m_settled += box.candidates();
            continue;
        }
        // Halves of the longest axis.
        std::size_t axis = 0;
        for (std::size_t a = 1; a < 3; ++a) {
            if (box.high[a] - box.low[a] > box.high[axis] - box.low[axis]) {
                axis = a;
            }
        }
        const std::array<GridBox, 2> halves = box.halves(axis);
        waiting.push_back(halves[1]);
        waiting.push_back(halves[0]);
    }
    return true;
}

}  // namespace

RangeSearch AmountRangesWithin(const AnalysisRequest& subset, const std::vector<int>& components,
                               const Compound& compound, const ElementTable& elements,
                               const FoundScatter& scatter, double limit, bool calcThirds,
                               const WorkControl& control) {
    Options options;
    options.setTriesThirds(calcThirds);
    const PreparedSearch prepared(compound, elements, subset.ranges, options);
    const std::array<const AmountList*, 3>& lists = prepared.grid().amounts;
    RangeWalk walk(prepared.grid(), scatter, limit, control);
    if (prepared.grid().candidates() > 0 && !walk.run()) {
        return {{FailureKind::kCancelled, messages::Cancelled()}, {}};
    }
    const std::array<Extent, 3>& extents = walk.extents();
    RangeSearch search;
    for (const int component : components) {
        const auto slot = static_cast<std::size_t>(SlotIn(subset, component));
        const AmountList& amounts = *lists[slot];
        const Extent& extent = extents[slot];
        AmountRange range;
        range.component = component;
        if (extent.low <= extent.high) {
            range.low = extent.low;
            range.high = extent.high;
        }
        const double largest = *std::max_element(amounts.begin(), amounts.end());
        const double smallest = *std::min_element(amounts.begin(), amounts.end());
        range.reachesEnd = amounts.size() > 1 && range.high == largest;
        range.reachesInit = amounts.size() > 1 && range.low == smallest && smallest > 0.0;
        search.ranges.push_back(range);
    }
    return search;
}

}  // namespace carvex
