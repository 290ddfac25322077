#pragma once

#include <array>
#include <vector>

namespace carvex {

// The amounts searched for one component, in moles per mole of compound: init, init + step,
// ... up to end.
struct SolventRange {
    double init = 0.0;
    double end = 0.0;
    double step = 0.0;

    bool operator==(const SolventRange&) const = default;
};

inline constexpr int kSearchSolvent1 = 0;
inline constexpr int kSearchSolvent2 = 1;
inline constexpr int kSearchWater = 2;

// The single amount 0: a component that takes no part.
inline constexpr SolventRange kNoComponent{0.0, 0.0, 1.0};

// The ranges of solvent 1, solvent 2 and water, in that order.
using SearchRanges = std::array<SolventRange, 3>;

using AmountList = std::vector<double>;

// The grid end is widened by this margin so that an end value overshot by accumulated rounding
// is still taken (0 + 0.1 + 0.1 + 0.1 = 0.30000000000000004).
inline constexpr double kEndMargin = 0.0000000001;
inline constexpr double kOneThird = 1.0 / 3.0;
inline constexpr double kTwoThirds = 2.0 / 3.0;

// The number of entries an amount list may hold: every grid value, the two thirds and one spare.
double AmountListCapacity(const SolventRange& range);

// init, init + step, ... (accumulated by addition) up to end + margin; then, when calcThirds is
// on, 1/3 and 2/3 if they lie strictly inside (init, end + margin), after the grid values.
// Never holds more than the capacity, and stops where adding the step no longer moves the value.
AmountList BuildAmountList(const SolventRange& range, bool calcThirds);

}  // namespace carvex
