#pragma once

#include <string>
#include <vector>

#include "core/text/status.h"

namespace carvex {

// What the window's command line asks for: `carvex [--help] [--version] [FILE...]`, the files
// run as batches once the window is up (so a desktop's "Open with" works).
struct WindowArguments {
    bool help = false;
    bool version = false;
    std::vector<std::string> files;
    // The first option the program does not know (FailureKind::kUsage); ok when all was
    // understood.
    Status status;
};

inline constexpr const char* kWindowUsage =
    "usage: carvex [--help] [--version] [FILE...]\n"
    "Starts the Carvex 3 window; each FILE runs as a batch once the window is up.\n";

// Reads the arguments without the program name, after the toolkit took its own options.
WindowArguments ReadWindowArguments(const std::vector<std::string>& arguments);

}  // namespace carvex
