#pragma once

#include <string>

#include "analysis/fit_explanation.h"

namespace carvex {

// The explanations of a fit as lines of text (LF line ends), for a terminal or a log, best by
// evidence first, naming the elements the analysis determined:
//   Explanations (ACS, tolerance 0.40 %, scatter C 0.25, H 0.25, N 0.25):
//     0.50 H2O (0.35–0.65): C 58.12, H 6.01, N 9.98; largest error 0.12 %, score 2.31 (within)
//     the formula alone: C 61.20, H 6.30, N 10.10; largest error 1.20 %, score 41.80
//   Verdict: Best explained by 0.50 H2O (0.35–0.65): largest error 0.12 %, within 0.40 %.
//   Warning: ...
//   Sentence: Anal. Calcd for C10H13NO·0.5H2O: C, 58.12; H, 6.01; N, 9.98. Found: ...
// and an empty line.
std::string FitExplanationText(const FitExplanation& fit);

// "C 58.12, H 6.01, N 9.98" over the elements `shown`, in `order`.
std::string ElementFigures(const AnalysedValues& values, const ElementFlags& shown,
                           const AnalysedOrder& order);

}  // namespace carvex
