#pragma once

#include <array>
#include <cstddef>

#include "core/chemistry/mixture.h"

namespace carvex {

// An interval certain to hold a value the search computes.
struct Interval {
    double low = 0.0;
    double high = 0.0;
};

// A box of candidates spans three amounts (solvent 1, solvent 2, water): eight corners, four of
// them in the plane of the two solvents. A corner's index holds one bit for each amount, set at
// the box's high end: CornerBit(0) for solvent 1, CornerBit(1) for solvent 2, CornerBit(2) for
// water.
inline constexpr std::size_t kBoxAxes = 3;
inline constexpr std::size_t kBoxCorners = std::size_t{1} << kBoxAxes;
inline constexpr std::size_t kSolventCorners = kBoxCorners / 2;
constexpr std::size_t CornerBit(std::size_t axis) {
    return std::size_t{1} << (kBoxAxes - 1 - axis);
}

// The corners of a box of candidates: the solvent masses at its (a1, a2) corners and the water
// masses at its two water amounts, as the search computes them, with the percentages at its
// corners.
struct BoxCorners {
    std::array<SolventMasses, kSolventCorners> solvents;
    std::array<WaterMasses, 2> water;
    std::array<MixturePercentages, kBoxCorners> percentages;
};

// One interval for each analysed element's percentage.
using PercentIntervals = PerAnalysedElement<Interval>;

// Intervals certain to hold the percentages of the first `computed` analysed elements (whose
// corners' percentages were computed) that the search computes for every candidate of the box
// whose corners these are, however its amounts lie between the corners; the others are left
// unbounded. `exactBoundHolds`: every count, weight and amount of the search is at least 0 (see
// the definition for what that adds).
PercentIntervals PercentBounds(const BoxCorners& corners, bool exactBoundHolds,
                               std::size_t computed = kAnalysedElements);

}  // namespace carvex
