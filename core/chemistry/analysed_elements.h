#pragma once

#include <array>
#include <cstddef>

namespace carvex {

// The elements an analysis may determine, as indexes into the arrays that hold, for each, its
// calculated percentage, its error, its found value and its scatter; in the order the texts
// name them: C, H, N and S. Every loop over the analysed elements runs to kAnalysedElements, so
// an element added here is compared, scored and printed wherever the others are.
inline constexpr std::size_t kCarbon = 0;
inline constexpr std::size_t kHydrogen = 1;
inline constexpr std::size_t kNitrogen = 2;
inline constexpr std::size_t kSulfur = 3;
inline constexpr std::size_t kAnalysedElements = 4;

// One value for each analysed element.
template <class T>
using PerAnalysedElement = std::array<T, kAnalysedElements>;
using AnalysedValues = PerAnalysedElement<double>;
using ElementFlags = PerAnalysedElement<bool>;

inline constexpr PerAnalysedElement<const char*> kAnalysedSymbols = {"C", "H", "N", "S"};
// A CHN analysis: sulfur not determined.
inline constexpr ElementFlags kChnDetermined = {true, true, true, false};
// The elements of a CHN analysis come first: a scan that knows it computes only these.
inline constexpr std::size_t kChnElements = 3;

}  // namespace carvex
