#include "analysis/solvent_range.h"

#include <algorithm>
#include <cmath>

#include "analysis/search_limits.h"

namespace carvex {

double AmountListCapacity(const SolventRange& range) {
    const double capacity = std::trunc((range.end + kEndMargin - range.init) / range.step + 4.0);
    return capacity > 0.0 ? capacity : 0.0;
}

AmountList BuildAmountList(const SolventRange& range, bool calcThirds) {
    const double limit = range.end + kEndMargin;
    const double capacity = AmountListCapacity(range);
    // Room for the grid: the capacity less the two thirds.
    const auto gridRoom =
        capacity > 2.0
            ? static_cast<std::size_t>(std::min(capacity, kMaxAmountsPerComponent + 4.0)) - 2
            : 0;
    AmountList amounts;
    amounts.reserve(gridRoom + 2);
    // Accumulated by repeated addition, not init + k × step: the grid values, rounding included,
    // are what saved results and published figures were computed from.
    for (double value = range.init; value <= limit && amounts.size() < gridRoom;) {
        amounts.push_back(value);
        const double next = value + range.step;
        if (!(next > value)) {
            break;
        }
        value = next;
    }
    if (calcThirds) {
        if (range.init < kOneThird && kOneThird < limit) {
            amounts.push_back(kOneThird);
        }
        if (range.init < kTwoThirds && kTwoThirds < limit) {
            amounts.push_back(kTwoThirds);
        }
    }
    return amounts;
}

}  // namespace carvex
