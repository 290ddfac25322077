#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/program_state.h"

namespace carvex::testing {

// The folder of the batch files and their expected results.
std::filesystem::path BatchDataDirectory();

// A program state loaded from the whole-weights data file (C 12, H 1, N 14, O 16, Cl 35.5; the
// solvents none, MeOH, MeCN, CHCl3) with the given options.
ProgramState LoadWholeWeightBatchState(const Options& options);

std::string ReadFileBytes(const std::filesystem::path& path);

// The names in a folder, sorted: shows that a writer left no temporary file behind.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

}  // namespace carvex::testing
