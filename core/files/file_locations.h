#pragma once

#include <filesystem>
#include <string>

namespace carvex {

// What the lookup of the program's files reads from the environment.
struct LocationEnvironment {
    std::string home;           // $HOME
    std::string xdgConfigHome;  // $XDG_CONFIG_HOME; empty or relative: ~/.config
    std::string xdgDataHome;    // $XDG_DATA_HOME; empty or relative: ~/.local/share
};

// The file of the verdict's settings, beside the options file.
inline constexpr const char* kFitSettingsFileName = "carvex.conf";
// The window's size and place, beside the options.
inline constexpr const char* kWindowFileName = "window.conf";
// The batch files the window ran last, beside the options.
inline constexpr const char* kRecentFilesFileName = "recent-files.conf";

// Where the reference data and the options are read and written.
struct FileLocations {
    std::filesystem::path dataFile;         // read at start
    std::filesystem::path dataFileToWrite;  // a table edit writes here
    std::filesystem::path settingsFile;     // read at start, written when the window closes
    // The verdict's journal, tolerance and scatter, beside the options: carvex.conf.
    std::filesystem::path fitSettingsFile;
    // The window's size, place and maximised state, beside the options: window.conf.
    std::filesystem::path windowFile;
    // The batch files the window ran last: recent-files.conf.
    std::filesystem::path recentFile;
    bool portable = false;  // everything beside the program
};

// Portable use: when the program's own folder holds cvx.dat, cvx.dat and cvx.tmp are read and
// written there. Otherwise (an installed program) the options live in
// $XDG_CONFIG_HOME/carvex/cvx.tmp and the data in $XDG_DATA_HOME/carvex/cvx.dat, read from the
// shipped copy in ../share/carvex beside the program until the first table edit writes the
// user's own; the shipped file is never written.
FileLocations LocateFiles(const std::filesystem::path& programDirectory,
                          const LocationEnvironment& environment);

// $HOME, $XDG_CONFIG_HOME and $XDG_DATA_HOME of this process.
LocationEnvironment ProcessEnvironment();

}  // namespace carvex
