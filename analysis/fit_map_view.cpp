#include "analysis/fit_map_view.h"

#include <algorithm>
#include <cmath>

namespace carvex {
namespace {

// The smallest of 1, 2 and 5 times a power of ten that is at least `step`.
double RoundStep(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= step * (1.0 - 1e-9)) {
            return factor * power;
        }
    }
    return 10.0 * power;
}

// An axis narrowed to [low, high] widened by `margin` each side, at least `least` wide, inside
// the axis.
FitMapAxis Narrowed(const FitMapAxis& axis, double low, double high) {
    const double span = axis.to - axis.from;
    const double margin = std::max((high - low) / 4.0, (span / 10.0 - (high - low)) / 2.0);
    FitMapAxis narrowed = axis;
    narrowed.from = std::max(axis.from, low - margin);
    narrowed.to = std::min(axis.to, high + margin);
    return narrowed;
}

// The axes two cells around (x, y) each way, inside the map's axes.
std::pair<FitMapAxis, FitMapAxis> RegionAround(const FitMap& map, double x, double y) {
    const auto around = [](const FitMapAxis& axis, int cells, double at) {
        const double cell = (axis.to - axis.from) / std::max(1, cells - 1);
        FitMapAxis narrowed = axis;
        narrowed.from = std::max(axis.from, at - 2.0 * cell);
        narrowed.to = std::min(axis.to, at + 2.0 * cell);
        return narrowed;
    };
    return {around(map.x, map.columns, x), around(map.y, map.rows, y)};
}

// Narrowing stops here: a fit narrower than this many cells down is no region a chemist reads.
constexpr int kMostNarrowings = 8;

}  // namespace

std::optional<FitMap> ZoomToTheFit(const FitMap& map, double tolerance,
                                   std::optional<std::pair<double, double>> fittingBest,
                                   const FitMapOfAxes& compute) {
    if (const auto region = RegionThatFits(map, tolerance)) {
        return compute(region->first, region->second);
    }
    if (!fittingBest) {
        return std::nullopt;
    }
    FitMap zoomed = map;
    for (int step = 0; step < kMostNarrowings; ++step) {
        const auto [x, y] = RegionAround(zoomed, fittingBest->first, fittingBest->second);
        zoomed = compute(x, y);
        if (const auto region = RegionThatFits(zoomed, tolerance)) {
            return compute(region->first, region->second);
        }
    }
    return zoomed;
}

bool AllBeyondTheScale(const FitMap& map, double tolerance) {
    return !map.largestError.empty() &&
           std::all_of(map.largestError.begin(), map.largestError.end(),
                       [tolerance](double error) { return error > 3.0 * tolerance; });
}

std::vector<double> AxisTicks(double from, double to, int maxTicks) {
    std::vector<double> ticks;
    if (!(to > from) || !std::isfinite(from) || !std::isfinite(to) || maxTicks < 2) {
        return ticks;
    }
    const double step = RoundStep((to - from) / static_cast<double>(maxTicks - 1));
    // Marks at whole multiples of the step, each computed from its index so no error adds up.
    const auto first = static_cast<long long>(std::ceil(from / step - 1e-9));
    for (long long k = first; static_cast<double>(k) * step <= to * (1.0 + 1e-12) + 1e-12; ++k) {
        ticks.push_back(static_cast<double>(k) * step);
    }
    return ticks;
}

std::optional<std::pair<FitMapAxis, FitMapAxis>> RegionThatFits(const FitMap& map,
                                                                double tolerance) {
    int lowColumn = map.columns;
    int highColumn = -1;
    int lowRow = map.rows;
    int highRow = -1;
    for (int row = 0; row < map.rows; ++row) {
        for (int column = 0; column < map.columns; ++column) {
            if (map.at(column, row) <= tolerance) {
                lowColumn = std::min(lowColumn, column);
                highColumn = std::max(highColumn, column);
                lowRow = std::min(lowRow, row);
                highRow = std::max(highRow, row);
            }
        }
    }
    if (highColumn < 0) {
        return std::nullopt;
    }
    return std::pair{Narrowed(map.x, map.amountX(lowColumn), map.amountX(highColumn)),
                     Narrowed(map.y, map.amountY(lowRow), map.amountY(highRow))};
}

}  // namespace carvex
