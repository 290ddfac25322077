#pragma once

#include <filesystem>
#include <string_view>

namespace carvex {

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so the target is
// always either the old file or the new one, never a mix. A target without any write permission
// is treated as read-only and left alone. Returns false on any failure; the old file is intact.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace carvex
