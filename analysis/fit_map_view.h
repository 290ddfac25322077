#pragma once

#include <functional>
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

// What "Zoom to the fit" shows, or nothing to zoom to: the region where the map's cells fit;
// where the fit is narrower than a cell (a range of 0 to 100 in steps of 0.01), and the search's
// best (`fittingBest`, its amounts on the two axes) fits, the neighbourhood of the best, narrowed
// until cells show the fit. `compute` draws a map of two axes.
using FitMapOfAxes = std::function<FitMap(const FitMapAxis& x, const FitMapAxis& y)>;
std::optional<FitMap> ZoomToTheFit(const FitMap& map, double tolerance,
                                   std::optional<std::pair<double, double>> fittingBest,
                                   const FitMapOfAxes& compute);

// Whether no cell of the map lies within the colour scale's top (three times the tolerance).
bool AllBeyondTheScale(const FitMap& map, double tolerance);

}  // namespace carvex
