#pragma once

#include <filesystem>
#include <string_view>

#include "core/text/status.h"

namespace carvex {

// Writes the results as they stand, a text file and nothing else (no zero byte after it, which
// made grep call the file binary), replacing the file whole (through a temporary file and a
// rename); on failure the old file is intact.
Status WriteResultLog(const std::filesystem::path& path, std::string_view resultText);

}  // namespace carvex
