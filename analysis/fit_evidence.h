#pragma once

#include <array>
#include <cstddef>

#include "analysis/found_values.h"
#include "core/chemistry/compound.h"

namespace carvex {

// The evidence for an explanation of found values is its misfit measured against the scatter of
// the analyser, plus a cost for each component it uses:
//
//   score = Σ over the elements determined of ((calculated − found) / σ)²  +  kComponentCost ×
//   components
//
// The misfit is a χ² with the scatter σ as the unit: pure scatter gives about 1 for each element.
// A found value that is the mean of n replicates scatters by σ / √n.
// A component (one amount fitted to the data) lowers the misfit by about 1 even when it only
// fits scatter, so it costs 2, as Akaike's criterion charges a fitted parameter: a component is
// believed only when it takes more than 2 off the misfit. Explanations within kAboutAsWell of the
// best score fit about as well (Burnham and Anderson's rule of thumb for differences of the
// criterion), and so do the amounts whose misfit is within kAboutAsWell of the best's.
//
// Worked example, σ 0.25 for each element, found C 37.97, H 3.08, N 8.57 for
// [Ru(bpy)3](PF6)2 with CH2Cl2 (0 to 2) and water (0 to 3) searched: 1.00 CH2Cl2 + 2.00 H2O
// calculates C 37.97, H 3.08, N 8.57 (misfit 0.00, two components: score 4.00); CH2Cl2 alone
// fits best at 1.65, calculating C 38.03, H 2.75, N 8.41 (misfit 0.23² + 1.31² + 0.65² = 2.19,
// one component: score 4.19); 3.00 H2O alone misses by 1.47 % (score 43.77) and the formula
// alone by 3.95 % (score 274.11). The solvate with water ranks first; CH2Cl2 alone is within 2
// of it and is named as fitting about as well. Their weights, exp(−Δ/2) over the sum of all,
// are 52 % and 48 %.
inline constexpr double kComponentCost = 2.0;
inline constexpr double kAboutAsWell = 2.0;

// The scatter of each found value (C, H, N, S): the analyser's σ for one determination, σ / √n
// for the mean of n replicates, and 0 for an element not determined, which takes no part.
using FoundScatter = std::array<double, kAnalysedElements>;
FoundScatter ScatterOfFound(const std::array<double, kAnalysedElements>& analyser,
                            const FoundValues& found);

// Σ ((calculated − found) / σ)² over the elements whose scatter is above 0.
double Misfit(const std::array<double, kAnalysedElements>& calculated,
              const std::array<double, kAnalysedElements>& found, const FoundScatter& scatter);

// The same sum from the absolute errors |calculated − found|, added in the order C, H, N, S: the
// misfit to the last bit (a quotient's rounding does not depend on its sign). Monotone in each
// error, so the errors' bounds over a box of candidates bound the misfit.
inline double MisfitOfErrors(const std::array<double, kAnalysedElements>& errors,
                             const FoundScatter& scatter) {
    double misfit = 0.0;
    for (std::size_t k = 0; k < errors.size(); ++k) {
        if (scatter[k] > 0.0) {
            const double deviation = errors[k] / scatter[k];
            misfit += deviation * deviation;
        }
    }
    return misfit;
}

// Replicates of one sample differ by the analyser's scatter: two normal values with scatter σ
// differ by more than 4σ in fewer than 1 of 200 analyses. Replicates further apart than that
// point at the sample or the analysis, and the verdict says so.
inline constexpr double kReplicateSpreadInScatters = 4.0;

// The percentages of a mixture, C, H, N and S.
std::array<double, kAnalysedElements> CalculatedOf(const MixturePercentages& mixture);

inline double EvidenceScore(double misfit, std::size_t components) {
    return misfit + kComponentCost * static_cast<double>(components);
}

}  // namespace carvex
