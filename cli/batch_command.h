#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/status.h"

namespace carvex {

// What the command line of carvex-batch asks for.
struct BatchCommand {
    std::filesystem::path dataFile;
    std::filesystem::path settingsFile;
    std::optional<bool> estimationWater;  // the ESTIMATION Water box; default from the settings
    bool calculationWater = false;
    std::string weight;
    bool weightInMoles = false;      // --unit=mol
    std::vector<std::string> files;  // UTF-8 names; "-" is standard input
    bool help = false;
};

inline constexpr const char* kBatchUsage =
    "usage: carvex-batch [--data PATH] [--settings PATH] [--estimation-water=0|1]\n"
    "                    [--calculation-water=0|1] [--weight=TEXT] [--unit=g|mol] FILE...\n"
    "Runs Carvex 3 batch files and prints their results; FILE may be - for standard input.\n"
    "The reference data and the options are read from cvx.dat and cvx.tmp beside the program\n"
    "unless --data and --settings name other files.\n";

// The command the arguments ask for, or why they are not one (FailureKind::kUsage).
struct ParsedCommand {
    Status status;
    BatchCommand command;
};

// Reads the arguments (without the program name).
ParsedCommand ParseBatchCommand(const std::vector<std::string>& arguments,
                                const std::filesystem::path& programDirectory);

// Runs the command; returns the exit code. Results go to `out` with LF line ends, warnings and
// errors to `err`.
int RunBatchCommand(const BatchCommand& command, std::istream& standardInput, std::ostream& out,
                    std::ostream& err);

}  // namespace carvex
