#pragma once

#include <cstdint>

#include "analysis/search_grid.h"

namespace carvex {

// How a search by bounds went: cancelled or not, and how many candidates it scored one by one.
struct PrunedRun {
    bool cancelled = false;
    bool overBudget = false;  // it would have scored more candidates than its budget
    std::uint64_t scored = 0;
    std::uint64_t settled = 0;  // candidates scored or ruled out
};

// Keeps exactly what scoring every candidate of the grid keeps, while scoring only a few of
// them: the grid is cut into boxes whose percentages are bounded (PercentBounds), the boxes
// whose best possible score cannot change what is kept are dropped whole, the others are split,
// best first, and small ones are scored in full. Progress counts the candidates settled, scored
// or ruled out, of the whole grid. It stops once it has scored more than `budget` candidates.
PrunedRun SearchByBounds(const SearchGrid& grid, KeptCandidates& kept, std::uint64_t budget,
                         const WorkControl& control = {});

}  // namespace carvex
