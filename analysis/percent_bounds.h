#pragma once

#include <array>

#include "core/mixture.h"

namespace carvex {

// An interval certain to hold a value the search computes.
struct Interval {
    double low = 0.0;
    double high = 0.0;
};

// The corners of a box of candidates: the solvent masses at its four (a1, a2) corners and the
// water masses at its two water amounts, as the search computes them, with the percentages at
// its eight corners (index: 4 × solvent 1 end + 2 × solvent 2 end + water end, 0 the low end).
struct BoxCorners {
    std::array<SolventMasses, 4> solvents;
    std::array<WaterMasses, 2> water;
    std::array<MixturePercentages, 8> percentages;
};

// One interval for each of the C, H, N and S percentages.
using PercentIntervals = std::array<Interval, 4>;

// Intervals certain to hold the C, H, N and S percentages the search computes for every candidate
// of the box whose corners these are, however its amounts lie between the corners.
// `exactBoundHolds`: every count, weight and amount of the search is at least 0 (see the
// definition for what that adds).
PercentIntervals PercentBounds(const BoxCorners& corners, bool exactBoundHolds);

}  // namespace carvex
