#pragma once

#include <optional>

#include "analysis/solvent_range.h"
#include "core/message.h"

namespace carvex {

// Bounds that keep every accepted search within about a second on a desktop machine (the search
// tries some 250 million candidates a second on one core) and its amount lists small. A chemist's
// grids stay below them: three ranges of 0 to 1 in steps of 0.05 make 12,167 candidates, and 0 to
// 5 in steps of 0.01 for all three, with the thirds, 127 million.
inline constexpr double kMaxAmountsPerComponent = 100000.0;
inline constexpr double kMaxSearchCandidates = 200000000.0;

// The bounds one search works under: the product's are the constants above; a fuzzing harness
// lowers them so every run stays fast.
struct SearchLimits {
    double maxAmountsPerComponent = kMaxAmountsPerComponent;
    double maxCandidates = kMaxSearchCandidates;
};

// How many amounts BuildAmountList gives for the range, computed without building it.
double PredictedAmountCount(const SolventRange& range, bool calcThirds);

// Why the search refuses these ranges, or nothing when it can run them: a step that is not a
// positive finite number, an init or end that is not finite, or lists or a candidate count
// beyond the bounds above.
std::optional<Message> CheckSearchRanges(const SearchRanges& ranges, bool calcThirds,
                                         const SearchLimits& limits = {});

}  // namespace carvex
