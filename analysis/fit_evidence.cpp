#include "analysis/fit_evidence.h"

namespace carvex {

double Misfit(const std::array<double, 3>& calculated, const std::array<double, 3>& found,
              const std::array<double, 3>& scatter) {
    double misfit = 0.0;
    for (std::size_t k = 0; k < calculated.size(); ++k) {
        const double deviation = (calculated[k] - found[k]) / scatter[k];
        misfit += deviation * deviation;
    }
    return misfit;
}

}  // namespace carvex
