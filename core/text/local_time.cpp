/*
 * Reads the current time and breaks it down with each platform's reentrant local-time call.
 */
#include "core/text/local_time.h"

namespace carvex {

std::tm CurrentLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm broken{};
#if defined(_WIN32)
    localtime_s(&broken, &now);
#else
    localtime_r(&now, &broken);
#endif
    return broken;
}

}  // namespace carvex
