#include "analysis/fit_evidence.h"

#include <algorithm>
#include <cmath>

namespace carvex {

FoundScatter ScatterOfFound(const std::array<double, kAnalysedElements>& analyser,
                            const FoundValues& found) {
    FoundScatter scatter{};
    for (std::size_t e = 0; e < scatter.size(); ++e) {
        if (found.determined[e]) {
            const int replicates = std::max(found.spread[e].replicates, 1);
            scatter[e] = analyser[e] / std::sqrt(static_cast<double>(replicates));
        }
    }
    return scatter;
}

double Misfit(const std::array<double, kAnalysedElements>& calculated,
              const std::array<double, kAnalysedElements>& found, const FoundScatter& scatter) {
    std::array<double, kAnalysedElements> errors{};
    for (std::size_t k = 0; k < errors.size(); ++k) {
        errors[k] = std::fabs(calculated[k] - found[k]);
    }
    return MisfitOfErrors(errors, scatter);
}

std::array<double, kAnalysedElements> CalculatedOf(const MixturePercentages& mixture) {
    return mixture.calculated;
}

}  // namespace carvex
