#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace carvex {

// The longest prefix of `text` of at most `limit` bytes that does not split a UTF-8 character.
std::string_view CutAtCharacterBoundary(std::string_view text, std::size_t limit);

// Appends `text` to `target` so that target holds at most `limit` bytes; what does not fit is cut
// off at the end.
void AppendWithinLimit(std::string& target, std::string_view text, std::size_t limit);

// Puts `text` in front of `target`, keeping at most `limit` bytes: the new text stays whole (up
// to the limit) and the oldest text at the end is what is lost.
void PrependWithinLimit(std::string& target, std::string_view text, std::size_t limit);

// The end of a report block: its last line and the empty line after it.
inline constexpr std::string_view kBlockEnd = "\r\n\r\n";

// The number of blocks a text holds, a last one without its block end included.
std::size_t CountBlocks(std::string_view text);

}  // namespace carvex
