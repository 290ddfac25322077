#pragma once

#include <filesystem>
#include <string_view>

namespace carvex {

// Writes the results as they stand, followed by one zero byte, replacing the file whole (through
// a temporary file and a rename); false when it could not be written, and the old file is intact.
bool WriteResultLog(const std::filesystem::path& path, std::string_view resultText);

}  // namespace carvex
