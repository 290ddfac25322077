/*
 * Samples the largest error over a grid of two component amounts, with the third held at `fixed`.
 * It uses the search's own evaluator and scoring, so each cell is what the search would compute at
 * those amounts.
 */
#include "analysis/fit_map.h"

#include <algorithm>

#include "analysis/solvent_search.h"
#include "core/chemistry/mixture.h"

namespace carvex {
namespace {

// Linear from axis.from at index 0 to axis.to at count-1; e.g. 0 to 1 with count 5 gives 0, 0.25,
// 0.5, 0.75, 1. The max keeps a count of 1 from dividing by zero.
double Along(const FitMapAxis& axis, int index, int count) {
    return axis.from + (axis.to - axis.from) * static_cast<double>(index) /
                           static_cast<double>(std::max(count - 1, 1));
}

}  // namespace

double FitMap::amountX(int column) const {
    return Along(x, column, columns);
}

double FitMap::amountY(int row) const {
    return Along(y, row, rows);
}

FitMap ComputeFitMap(const Compound& compound, const ElementTable& elements,
                     const std::array<double, 3>& fixed, FitMapAxis x, FitMapAxis y, int columns,
                     int rows) {
    FitMap map;
    map.x = x;
    map.y = y;
    // At least two columns and rows keep both axis ends on the grid.
    map.columns = std::max(columns, 2);
    map.rows = std::max(rows, 2);
    map.largestError.reserve(static_cast<std::size_t>(map.columns) *
                             static_cast<std::size_t>(map.rows));
    const MixtureEvaluator evaluator = EvaluatorOf(compound, elements);
    const FoundTarget target = TargetOf(compound, false);
    for (int row = 0; row < map.rows; ++row) {
        for (int column = 0; column < map.columns; ++column) {
            // Starts from `fixed` each cell so only the two axis components vary; if x and y name
            // the same component, y's amount wins.
            std::array<double, 3> amounts = fixed;
            amounts[static_cast<std::size_t>(x.component)] = map.amountX(column);
            amounts[static_cast<std::size_t>(y.component)] = map.amountY(row);
            const MixturePercentages mixture =
                evaluator.evaluate(amounts[0], amounts[1], amounts[2]);
            // Pushed row by row, matching at(), which indexes row * columns + column.
            map.largestError.push_back(ScoreCandidate(mixture, target).largest);
        }
    }
    return map;
}

}  // namespace carvex
