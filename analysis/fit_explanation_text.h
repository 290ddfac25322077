#pragma once

#include <string>

#include "analysis/fit_explanation.h"

namespace carvex {

// The explanations of a fit as lines of text (LF line ends), for a terminal or a log:
//   Explanations (tolerance 0.40 %):
//     0.50 H2O: C 58.12, H 6.01, N 9.98; largest error 0.12 % (within)
//     the formula alone: C 61.20, H 6.30, N 10.10; largest error 1.20 %
//   Verdict: Best explained by 0.50 H2O (largest error 0.12 %).
//   Warning: ...
// and an empty line. Journal sentences are never written here.
std::string FitExplanationText(const FitExplanation& fit);

}  // namespace carvex
