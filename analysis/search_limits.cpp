#include "analysis/search_limits.h"

#include <array>
#include <cmath>

#include "core/number_text.h"

namespace carvex {
namespace {

constexpr std::array<const char*, 3> kComponentNames = {"solvent 1", "solvent 2", "water"};

std::string Count(double value) {
    return FormatFixed(value, 0);
}

}  // namespace

double PredictedAmountCount(const SolventRange& range, bool calcThirds) {
    const double limit = range.end + kEndMargin;
    if (!(range.init <= limit)) {
        return 0.0;
    }
    double count = std::floor((limit - range.init) / range.step) + 1.0;
    if (calcThirds) {
        count += (range.init < kOneThird && kOneThird < limit) ? 1.0 : 0.0;
        count += (range.init < kTwoThirds && kTwoThirds < limit) ? 1.0 : 0.0;
    }
    return count;
}

std::optional<std::string> CheckSearchRanges(const SearchRanges& ranges, bool calcThirds,
                                             const SearchLimits& limits) {
    double candidates = 1.0;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        const SolventRange& range = ranges[k];
        const std::string component = kComponentNames[k];
        if (!std::isfinite(range.step) || !(range.step > 0.0)) {
            return "The STEP of " + component + " must be a number greater than 0.";
        }
        if (!std::isfinite(range.init) || !std::isfinite(range.end)) {
            return "The INIT and END of " + component + " must be finite numbers.";
        }
        const double capacity = AmountListCapacity(range);
        if (!(capacity <= limits.maxAmountsPerComponent)) {
            return "The range of " + component + " gives more than " +
                   Count(limits.maxAmountsPerComponent) + " amounts; use a larger STEP.";
        }
        candidates *= PredictedAmountCount(range, calcThirds);
    }
    if (candidates > limits.maxCandidates) {
        return "The ranges give " + Count(candidates) + " combinations to try; at most " +
               Count(limits.maxCandidates) + " can be tried.";
    }
    return std::nullopt;
}

}  // namespace carvex
