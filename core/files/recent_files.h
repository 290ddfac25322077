#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/text/status.h"

namespace carvex {

// The batch files the window ran last, newest first, kept across starts in a file of their own
// beside the options: one path a line, in UTF-8.
inline constexpr std::size_t kMaxRecentFiles = 8;
inline constexpr std::size_t kMaxRecentPathBytes = 4096;

// The list the file holds; empty when it is missing, damaged or not a regular file. Lines that
// are empty, longer than kMaxRecentPathBytes or hold control characters are left out, and so
// are repeats and lines past kMaxRecentFiles.
std::vector<std::string> ReadRecentFiles(const std::filesystem::path& file);
Status WriteRecentFiles(const std::filesystem::path& file, const std::vector<std::string>& files);

// The list with `latest` in front, once, at most kMaxRecentFiles long.
std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& latest);

}  // namespace carvex
