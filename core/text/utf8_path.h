#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace carvex {

// File names travel through the program as UTF-8 text. On Windows a path made from a plain
// string would be read in the ANSI code page, and a folder named 結果 would not be found; these
// two convert explicitly, and are the identity on Linux.
inline std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace carvex
