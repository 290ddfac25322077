/*
 * Decides where the reference data and the option files are read and written. If cvx.dat sits
 * beside the program, every file lives in that folder. Otherwise the options go under the XDG
 * config folder, and the data is written under the XDG data folder but read from the shipped copy
 * until a user copy exists there. ProcessEnvironment gathers the three variables, so LocateFiles
 * can run on any given environment.
 */
#include "core/files/file_locations.h"

#include <cstdlib>
#include <system_error>

namespace carvex {
namespace {

namespace fs = std::filesystem;

// An XDG base folder: the variable when it holds an absolute path, else the default under home.
fs::path BaseFolder(const std::string& variable, const std::string& home, const char* fallback) {
    const fs::path given(variable);
    // A relative value is ignored: XDG_CONFIG_HOME set to "cfg" gives home/.config. With HOME
    // empty too, the result is the relative ".config".
    return !variable.empty() && given.is_absolute() ? given : fs::path(home) / fallback;
}

std::string Variable(const char* name) {
    // Read at start, before any thread runs.
    const char* value = std::getenv(name);
    // An unset variable reads as an empty string, the same as one set to nothing.
    return value != nullptr ? value : "";
}

}  // namespace

FileLocations LocateFiles(const fs::path& programDirectory,
                          const LocationEnvironment& environment) {
    FileLocations locations;
    std::error_code error;
    const fs::path beside = programDirectory / "cvx.dat";
    // An error while checking counts as no file beside the program, so the installed layout is
    // used.
    if (fs::exists(beside, error)) {
        locations.portable = true;
        locations.dataFile = beside;
        locations.dataFileToWrite = beside;
        locations.settingsFile = programDirectory / "cvx.tmp";
        locations.fitSettingsFile = programDirectory / kFitSettingsFileName;
        locations.windowFile = programDirectory / kWindowFileName;
        locations.recentFile = programDirectory / kRecentFilesFileName;
        return locations;
    }
    const fs::path config = BaseFolder(environment.xdgConfigHome, environment.home, ".config");
    const fs::path data = BaseFolder(environment.xdgDataHome, environment.home, ".local/share");
    locations.settingsFile = config / "carvex" / "cvx.tmp";
    locations.fitSettingsFile = config / "carvex" / kFitSettingsFileName;
    locations.windowFile = config / "carvex" / kWindowFileName;
    locations.recentFile = config / "carvex" / kRecentFilesFileName;
    locations.dataFileToWrite = data / "carvex" / "cvx.dat";
    // A program in /usr/bin reads /usr/share/carvex/cvx.dat until the first table edit creates the
    // user's copy.
    locations.dataFile = fs::exists(locations.dataFileToWrite, error)
                             ? locations.dataFileToWrite
                             : programDirectory.parent_path() / "share" / "carvex" / "cvx.dat";
    return locations;
}

LocationEnvironment ProcessEnvironment() {
    // Windows has no HOME of its own; its user folder stands in.
    const std::string home = Variable("HOME");
    // HOME is preferred; USERPROFILE is used only when HOME is unset or empty.
    return {home.empty() ? Variable("USERPROFILE") : home, Variable("XDG_CONFIG_HOME"),
            Variable("XDG_DATA_HOME")};
}

}  // namespace carvex
