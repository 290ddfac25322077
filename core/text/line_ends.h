#pragma once

#include <string>
#include <string_view>

namespace carvex {

// Result texts end their lines in CR LF; a shell or a Unix file wants LF alone.
std::string WithLineFeeds(std::string_view text);

}  // namespace carvex
