#include "analysis/amount_ranges.h"

#include <algorithm>
#include <limits>

#include "analysis/solvent_range.h"
#include "core/messages.h"
#include "core/mixture.h"

namespace carvex {
namespace {

// The slot a component of the full request fills in a subset's request: a solvent 2 that runs
// alone takes solvent 1's place.
int SlotOf(const AnalysisRequest& subset, int component) {
    return component == kSearchSolvent2 && subset.solventsInUse == 1 ? kSearchSolvent1 : component;
}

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

}  // namespace

RangeSearch AmountRangesWithin(const AnalysisRequest& subset, const std::vector<int>& components,
                               const Composition& compound, const ElementTable& elements,
                               const std::array<double, 3>& scatter, double limit, bool calcThirds,
                               const WorkControl& control) {
    std::array<AmountList, 3> lists;
    for (std::size_t slot = 0; slot < lists.size(); ++slot) {
        lists[slot] = BuildAmountList(subset.ranges[slot], calcThirds);
    }
    const MixtureEvaluator evaluator(compound.counts, compound.slots[kSolvent1Slot].counts,
                                     compound.slots[kSolvent2Slot].counts, elements);
    std::vector<WaterMasses> water;
    water.reserve(lists[kSearchWater].size());
    for (const double aw : lists[kSearchWater]) {
        water.push_back(evaluator.water(aw));
    }
    // The misfit needs no more than one division a point: the percentages are the masses over
    // the total, and only whether the misfit stays within the limit matters here.
    const double foundC = compound.foundC;
    const double foundH = compound.foundH;
    const double foundN = compound.foundN;
    const double weightC = 1.0 / (scatter[0] * scatter[0]);
    const double weightH = 1.0 / (scatter[1] * scatter[1]);
    const double weightN = 1.0 / (scatter[2] * scatter[2]);
    std::array<Extent, 3> extents;
    constexpr std::size_t kChunk = std::size_t{1} << 18;
    const std::uint64_t total =
        static_cast<std::uint64_t>(lists[0].size()) * lists[1].size() * lists[kSearchWater].size();
    std::uint64_t done = 0;
    std::uint64_t nextReport = kChunk;
    for (std::size_t i1 = 0; i1 < lists[0].size(); ++i1) {
        for (std::size_t i2 = 0; i2 < lists[1].size(); ++i2) {
            const SolventMasses masses = evaluator.withSolvents(lists[0][i1], lists[1][i2]);
            bool rowHolds = false;
            for (std::size_t w = 0; w < water.size(); ++w) {
                const double hydrogen = masses.hydrogen + water[w].hydrogen;
                const double scale = 100.0 / (masses.total + water[w].hydrogen + water[w].oxygen);
                const double dC = masses.carbon * scale - foundC;
                const double dH = hydrogen * scale - foundH;
                const double dN = masses.nitrogen * scale - foundN;
                if (dC * dC * weightC + dH * dH * weightH + dN * dN * weightN <= limit) {
                    extents[kSearchWater].add(lists[kSearchWater][w]);
                    rowHolds = true;
                }
            }
            if (rowHolds) {
                extents[0].add(lists[0][i1]);
                extents[1].add(lists[1][i2]);
            }
            done += water.size();
            if (done >= nextReport) {
                nextReport = done + kChunk;
                if (control.cancelled()) {
                    return {{FailureKind::kCancelled, messages::Cancelled()}, {}};
                }
                control.report(done, total);
            }
        }
    }
    RangeSearch search;
    for (const int component : components) {
        const auto slot = static_cast<std::size_t>(SlotOf(subset, component));
        const AmountList& amounts = lists[slot];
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
