#pragma once

#include <cstddef>
#include <string>

#include "core/text/result_history.h"

namespace carvex {

// A window shows the newest results up to this many bytes, cut at a block end; the older ones
// are kept and saved all the same. The box's memory then follows this bound, not the results
// (a text box takes several times the bytes of its text).
inline constexpr std::size_t kShownResultBytes = std::size_t{4} << 20;

// What a box that shows the newest part of the results makes of a change to them.
struct ShownChange {
    std::string added;      // to put at the top
    std::string removed;    // to take off the bottom
    std::size_t shown = 0;  // bytes of the results the box shows afterwards
};

// `results` after `change`; the box showed the newest `shownBefore` bytes of the results
// before it, and shows at most `bound` bytes (or all, when the newest block alone is longer).
ShownChange ShowChange(const ResultHistory& results, const ResultChange& change,
                       std::size_t shownBefore, std::size_t bound = kShownResultBytes);

}  // namespace carvex
