#pragma once

#include <cstddef>

namespace carvex {

// Capacities of the reference tables and of the texts the program keeps. They are byte counts
// and counts of entries; they are what the data file, the editors and the pages promise users.
// The whole periodic table; room for the abbreviations and solvents a laboratory uses.
inline constexpr int kMaxElements = 118;
inline constexpr int kMaxAbbreviations = 128;
inline constexpr int kMaxSolvents = 64;
inline constexpr int kMaxBestCandidates = 3;

inline constexpr std::size_t kMaxSymbolLength = 2;
inline constexpr std::size_t kMaxAbbreviationNameLength = 6;
inline constexpr std::size_t kMaxSolventNameLength = 31;
inline constexpr std::size_t kMaxFormulaLength = 255;
inline constexpr std::size_t kMaxNumberFieldLength = 15;
// A found value may be three replicates of seven characters with their slashes: 71.32/71.40/71.38.
inline constexpr std::size_t kMaxFoundFieldLength = 23;
// The other elements' found values: each of the six named with three replicates fits.
inline constexpr std::size_t kMaxOtherFoundLength = 255;
// Atomic weights lie above 0 and below this (the heaviest element weighs under 300); a weight
// outside would make every percentage nonsense, or infinite.
inline constexpr double kMaxAtomicWeight = 1000.0;
// Every result since start: far more than a day's work (a report block is some 300 bytes).
inline constexpr std::size_t kMaxResultTextLength = std::size_t{64} << 20;

}  // namespace carvex
