#pragma once

#include <array>

#include "core/limits.h"

namespace carvex {

// Element counts, indexed by position in the ElementTable. Counts may be fractional.
using ElementCounts = std::array<double, kMaxElements>;

}  // namespace carvex
