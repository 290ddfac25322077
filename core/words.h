#pragma once

#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

namespace carvex {

// The runs of a line between blanks, at most `maxWords` of them (the rest of the line is not
// looked at); `isBlank` says which characters separate them.
std::vector<std::string_view> SplitWords(
    std::string_view line, bool (*isBlank)(char),
    std::size_t maxWords = std::numeric_limits<std::size_t>::max());

}  // namespace carvex
