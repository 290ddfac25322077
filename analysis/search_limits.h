#pragma once

#include "analysis/solvent_range.h"
#include "core/text/message.h"
#include "core/text/status.h"

namespace carvex {

// Bounds that keep every accepted search within about a second on a desktop machine. The search
// keeps what scoring every combination would keep but scores only a few of them one by one
// (SearchByBounds): a grid of 10^12 combinations takes milliseconds. An amount list is built by
// repeated addition and held in memory, so its length is bounded (a million amounts, 24 MB).
// The search scores at most kMaxScoredCandidates combinations one by one (some 200 million a
// second on one core): a grid of up to that many is always answered (where the bounds prune
// little, every combination is scored), a larger one as long as the bounds leave no more than
// that to score, and refused otherwise (only where the combinations fit almost alike, as when
// the compound has its solvents' composition).
inline constexpr double kMaxAmountsPerComponent = 1000000.0;
inline constexpr double kMaxScoredCandidates = 200000000.0;

// The bounds one search works under: the product's are the constants above; a fuzzing harness
// lowers them so every run stays fast.
struct SearchLimits {
    double maxAmountsPerComponent = kMaxAmountsPerComponent;
    double maxScored = kMaxScoredCandidates;
};

// Done when the search can run these ranges, else FailureKind::kSearchRange and why: a step that
// is not a positive finite number, an init or end that is not finite, or a list longer than the
// bound above.
Status CheckSearchRanges(const SearchRanges& ranges, const SearchLimits& limits = {});

}  // namespace carvex
