#include "analysis/percent_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace carvex {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr Interval kEverything{-kInfinity, kInfinity};

Interval Around(std::initializer_list<double> values) {
    const auto [low, high] = std::minmax(values);
    return {low, high};
}

bool Usable(const Interval& interval) {
    return !std::isnan(interval.low) && !std::isnan(interval.high);
}

// The percentage fl(fl(mass / total) × scale) for every mass, total and scale in the intervals:
// for a total of one sign the quotient moves one way in each, and the product one way in each
// factor, so the corners hold it. The scale is 100, or 100 less an inert residue's percentage.
Interval PercentOf(const Interval& mass, const Interval& total, const Interval& scale) {
    if (!Usable(mass) || !Usable(total) || !Usable(scale) ||
        !(total.low > 0.0 || total.high < 0.0)) {
        return kEverything;
    }
    const Interval quotient = Around({mass.low / total.low, mass.low / total.high,
                                      mass.high / total.low, mass.high / total.high});
    const Interval percent = Around({quotient.low * scale.low, quotient.low * scale.high,
                                     quotient.high * scale.low, quotient.high * scale.high});
    return Usable(percent) ? percent : kEverything;
}

// (a) The rounding-monotone enclosure. The search computes each mass and the total as sums of
// correctly rounded products of fixed coefficients and the amounts, in a fixed order: each
// product moves one way with its amount, and a rounded sum moves the way its terms move, so
// each computed mass lies between its values at the box's corners. Hydrogen, oxygen and the total
// add the water's terms, taken here at their own extremes.
PercentIntervals RoundingEnclosure(const BoxCorners& c, std::size_t computed) {
    const auto over = [&c](auto part) {
        return Around(
            {part(c.solvents[0]), part(c.solvents[1]), part(c.solvents[2]), part(c.solvents[3])});
    };
    const Interval solventsTotal = over([](const SolventMasses& m) { return m.total; });
    const Interval scale = over([](const SolventMasses& m) { return m.percentScale; });
    const Interval waterH = Around({c.water[0].hydrogen, c.water[1].hydrogen});
    const Interval waterO = Around({c.water[0].oxygen, c.water[1].oxygen});
    // The same sums, in the same order, as MixtureEvaluator::percentages.
    const Interval total{solventsTotal.low + waterH.low + waterO.low,
                         solventsTotal.high + waterH.high + waterO.high};
    PercentIntervals bounds;
    bounds.fill(kEverything);
    for (std::size_t e = 0; e < computed; ++e) {
        const Interval solvents = over([e](const SolventMasses& m) { return m.element[e]; });
        const Interval water = Around({WaterShare(c.water[0], e), WaterShare(c.water[1], e)});
        bounds[e] = PercentOf({solvents.low + water.low, solvents.high + water.high}, total, scale);
    }
    return bounds;
}

// (b) The exact percentage is a ratio of two affine functions of the amounts with a positive
// denominator, times 100 less a residue's percentage, which is positive and falls with the
// residue's own amount alone: over a box it lies between its values at the corners. The computed
// percentage of a corner or of any candidate differs from the exact one by a relative error of at
// most about 10 units in the last place (sums of terms that are all at least 0 never cancel: three
// to five roundings in a sum, one in the division, one in the product), far below the margin
// of 2^-46 taken here on each side; the absolute 1e-300 covers percentages so small that
// their last place is not relative any more. Without the margins the corner values alone were
// wrong in about 1 of 260 random cases whose compound has a solvent's composition (every
// candidate then has the same exact percentages, and only rounding tells them apart). It holds
// only when no mass is negative (checked by the caller) and no total is tiny.
PercentIntervals ExactEnclosure(const BoxCorners& c, std::size_t computed) {
    constexpr double kRelativeMargin = 0x1p-46;
    constexpr double kAbsoluteMargin = 1e-300;
    constexpr double kSmallestTotal = 1e-3;
    for (std::size_t corner = 0; corner < kBoxCorners; ++corner) {
        const SolventMasses& solvents = c.solvents[corner >> 1];
        const WaterMasses& water = c.water[(corner & CornerBit(2)) != 0 ? 1 : 0];
        // The compound's mass with its solvents and water, whatever share a residue takes.
        const double total = solvents.total + water.hydrogen + water.oxygen;
        if (!(solvents.percentScale > 0.0) || !(total >= kSmallestTotal) ||
            !std::isfinite(c.percentages[corner].mixtureWeight)) {
            PercentIntervals everything;
            everything.fill(kEverything);
            return everything;
        }
    }
    PercentIntervals bounds;
    bounds.fill(kEverything);
    for (std::size_t e = 0; e < computed; ++e) {
        auto part = [e](const MixturePercentages& p) { return p.calculated[e]; };
        Interval range{kInfinity, -kInfinity};
        for (const MixturePercentages& corner : c.percentages) {
            range.low = std::min(range.low, part(corner));
            range.high = std::max(range.high, part(corner));
        }
        if (!std::isfinite(range.low) || !std::isfinite(range.high)) {
            bounds[e] = kEverything;
            continue;
        }
        bounds[e] = {range.low - std::fabs(range.low) * kRelativeMargin - kAbsoluteMargin,
                     range.high + std::fabs(range.high) * kRelativeMargin + kAbsoluteMargin};
    }
    return bounds;
}

}  // namespace

PercentIntervals PercentBounds(const BoxCorners& corners, bool exactBoundHolds,
                               std::size_t computed) {
    computed = std::min(computed, kAnalysedElements);
    PercentIntervals bounds = RoundingEnclosure(corners, computed);
    if (exactBoundHolds) {
        const PercentIntervals exact = ExactEnclosure(corners, computed);
        for (std::size_t e = 0; e < computed; ++e) {
            bounds[e] = {std::max(bounds[e].low, exact[e].low),
                         std::min(bounds[e].high, exact[e].high)};
        }
    }
    return bounds;
}

}  // namespace carvex
