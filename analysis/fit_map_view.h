#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "analysis/fit_map.h"

namespace carvex {

// Where an axis of a drawn map puts its marks: round amounts (1, 2 or 5 times a power of ten
// apart) from `from` to `to`, at most `maxTicks` of them; empty for an empty, reversed or
// endless span.
std::vector<double> AxisTicks(double from, double to, int maxTicks);

// The part of the map where the fit is within `tolerance`, widened by a quarter of its size on
// each side (and to at least a tenth of each axis) and kept inside the map's axes: what a zoom
// to the fit shows. Nothing when no cell is within the tolerance.
std::optional<std::pair<FitMapAxis, FitMapAxis>> RegionThatFits(const FitMap& map,
                                                                double tolerance);

}  // namespace carvex
