/*
 * Checks each of the three component ranges in order and returns at the first failure. The step is
 * tested first, then the finite ends, then the amount-list capacity against the limit. Each
 * message names the component, and the capacity message also gives the bound as a whole number.
 */
#include "analysis/search_limits.h"

#include <array>
#include <cmath>

#include "core/text/number_text.h"
#include "core/text/range_messages.h"

namespace carvex {
namespace {

std::string Count(double value) {
    return FormatFixed(value, 0);
}

}  // namespace

Status CheckSearchRanges(const SearchRanges& ranges, const SearchLimits& limits) {
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        const SolventRange& range = ranges[k];
        const Message component = messages::ComponentName(k);
        // The negated comparison makes a NaN step fail as well as a zero or negative one.
        if (!std::isfinite(range.step) || !(range.step > 0.0)) {
            return {FailureKind::kSearchRange, messages::StepNotPositive(component)};
        }
        if (!std::isfinite(range.init) || !std::isfinite(range.end)) {
            return {FailureKind::kSearchRange, messages::RangeNotFinite(component)};
        }
        const double capacity = AmountListCapacity(range);
        if (!(capacity <= limits.maxAmountsPerComponent)) {
            return {FailureKind::kSearchRange,
                    messages::TooManyAmounts(component, Count(limits.maxAmountsPerComponent))};
        }
    }
    return {};
}

}  // namespace carvex
