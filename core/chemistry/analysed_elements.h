#pragma once

#include <array>
#include <cstddef>

namespace carvex {

// The elements an analysis may determine, as indexes into the arrays that hold, for each, its
// calculated percentage, its error, its found value and its scatter. Combustion gives C, H, N, S
// and O; halogens and phosphorus come from titration, ion chromatography or ICP and are reported
// beside them. Every loop over the analysed elements runs to kAnalysedElements, so an element
// added here is compared, scored and printed wherever the others are.
inline constexpr std::size_t kCarbon = 0;
inline constexpr std::size_t kHydrogen = 1;
inline constexpr std::size_t kNitrogen = 2;
inline constexpr std::size_t kSulfur = 3;
inline constexpr std::size_t kOxygen = 4;
inline constexpr std::size_t kFluorine = 5;
inline constexpr std::size_t kChlorine = 6;
inline constexpr std::size_t kBromine = 7;
inline constexpr std::size_t kIodine = 8;
inline constexpr std::size_t kPhosphorus = 9;
inline constexpr std::size_t kAnalysedElements = 10;

// One value for each analysed element.
template <class T>
using PerAnalysedElement = std::array<T, kAnalysedElements>;
using AnalysedValues = PerAnalysedElement<double>;
using ElementFlags = PerAnalysedElement<bool>;

inline constexpr PerAnalysedElement<const char*> kAnalysedSymbols = {"C", "H",  "N",  "S", "O",
                                                                     "F", "Cl", "Br", "I", "P"};

// A CHN analysis: nothing else determined.
inline constexpr ElementFlags kChnDetermined = {true, true, true};
// A CHNS analysis.
inline constexpr ElementFlags kChnsDetermined = {true, true, true, true};
// The elements of a CHN and of a CHNS analysis come first: a scan that knows it computes only
// these.
inline constexpr std::size_t kChnElements = 3;
inline constexpr std::size_t kChnsElements = 4;

// The elements `determined` with C, H, N and S, which some texts always name.
constexpr ElementFlags WithChns(ElementFlags determined) {
    for (std::size_t e = 0; e < kChnsElements; ++e) {
        determined[e] = true;
    }
    return determined;
}

// How many of the first analysed elements hold every one of `flags`: at least C, H and N.
constexpr std::size_t FirstElementsHolding(const ElementFlags& flags) {
    std::size_t count = kChnElements;
    for (std::size_t e = kChnElements; e < kAnalysedElements; ++e) {
        if (flags[e]) {
            count = e + 1;
        }
    }
    return count;
}

// The order in which texts name the analysed elements (a permutation of their indexes): C, H and N
// first, as journals print them, then the others as the analyst gave them.
using AnalysedOrder = PerAnalysedElement<std::size_t>;
inline constexpr AnalysedOrder kUsualOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

}  // namespace carvex
