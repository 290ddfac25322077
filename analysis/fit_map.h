#pragma once

#include <array>
#include <vector>

#include "core/chemistry/compound.h"
#include "core/chemistry/element_table.h"

namespace carvex {

// One axis of a fit map: a component (kSearchSolvent1, kSearchSolvent2 or kSearchWater) and the
// amounts it spans.
struct FitMapAxis {
    int component = 0;
    double from = 0.0;
    double to = 1.0;
};

// The largest error (not rounded) over a grid of two components' amounts, the third held fixed:
// what the search sees, drawn as a landscape.
struct FitMap {
    FitMapAxis x;
    FitMapAxis y;
    int columns = 0;
    int rows = 0;
    std::vector<double> largestError;  // row by row, row 0 at y.from, column 0 at x.from

    double amountX(int column) const;
    double amountY(int row) const;
    double at(int column, int row) const {
        return largestError[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                            static_cast<std::size_t>(column)];
    }
};

// The map of `compound` (its counts, its solvents' counts and its found values) with the search's
// own evaluator, so every value is the bits the search would see at those amounts. `fixed` holds
// the amounts of solvent 1, solvent 2 and water; the two axes' components vary. columns and rows
// are at least 2.
FitMap ComputeFitMap(const Compound& compound, const ElementTable& elements,
                     const std::array<double, 3>& fixed, FitMapAxis x, FitMapAxis y, int columns,
                     int rows);

}  // namespace carvex
