#pragma once

#include <array>

#include "core/text/limits.h"

namespace carvex {

// Marks an empty entry of the best list and is the running best before a search.
inline constexpr double kEmptyScore = 999.0;
// The score below the first entry when a candidate is placed in the list.
inline constexpr double kBestListFloor = -999.0;

struct BestEntry {
    double score = kEmptyScore;
    std::array<double, 3> amounts{};  // solvent 1, solvent 2, water
};

// The best candidates of a search in ascending order of score, distinct scores only, the first
// met of equal ones; `count` says how many entries hold a candidate.
struct BestList {
    std::array<BestEntry, kMaxBestCandidates> entries{};
    int count = 0;
};

}  // namespace carvex
