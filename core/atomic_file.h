#pragma once

#include <filesystem>
#include <string_view>

#include "core/status.h"

namespace carvex {

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so the target is
// always either the old file or the new one, never a mix. A target without any write permission
// is treated as read-only and left alone. On any failure the old file is intact and the status
// says what went wrong.
Status WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace carvex
