#pragma once

#include <ctime>

namespace carvex {

// The current local time, broken down (thread-safe on every platform).
std::tm CurrentLocalTime();

}  // namespace carvex
