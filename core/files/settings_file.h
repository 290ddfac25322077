#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/chemistry/options.h"
#include "core/text/status.h"

namespace carvex {

// The settings file holds the six options on one line: "0 0 1 0 1 3". Reading takes them in
// order as signed decimal integers separated by white space, up to the first that is missing or
// not a number; the options after it keep their defaults.
Options ReadSettingsText(std::string_view text);

struct SettingsReading {
    Options options;
    Status status;  // why the file was not read: not a regular file, too large, unreadable
};

// A missing file gives the defaults silently; any other file that cannot be read gives the
// defaults and says why.
SettingsReading ReadSettingsFile(const std::filesystem::path& path);

// "%d %d %d %d %d %d\n": the six values as they are, without range checks.
std::string FormatSettings(const Options& options);

// Replaces the settings file (through a temporary file and a rename); a failure costs the user
// only this run's options.
Status WriteSettingsFile(const std::filesystem::path& path, const Options& options);

}  // namespace carvex
