#pragma once

#include <array>

#include "core/text/limits.h"

namespace carvex {

// Slots for the isotopes a formula may name (D, [13C]), after the elements.
inline constexpr int kIsotopeSlots = 7;

// Element counts, indexed by position in the ElementTable, then the isotopes' counts. Counts may
// be fractional.
using ElementCounts = std::array<double, kMaxElements + kIsotopeSlots>;

}  // namespace carvex
