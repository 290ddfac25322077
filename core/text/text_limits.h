#pragma once

#include <cstddef>
#include <string_view>

namespace carvex {

// The longest prefix of `text` of at most `limit` bytes that does not split a UTF-8 character.
std::string_view CutAtCharacterBoundary(std::string_view text, std::size_t limit);

// The end of a report block: its last line and the empty line after it.
inline constexpr std::string_view kBlockEnd = "\r\n\r\n";

// The number of blocks a text holds, a last one without its block end included.
std::size_t CountBlocks(std::string_view text);

}  // namespace carvex
