/*
 * Helpers for the batch tests. They find the batch folder under the configured test-data
 * directory, build a ProgramState from its whole-weights data file, and read output files or list
 * folders so tests can compare them.
 */
#include "tests/support/batch_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/files/data_file.h"

namespace carvex::testing {

std::filesystem::path BatchDataDirectory() {
    return std::filesystem::path(CARVEX_TEST_DATA_DIR) / "batch";
}

// The tables are moved in before the status is checked. A failed read throws a runtime_error that
// names the file, so a test fails at once instead of running on partial tables.
ProgramState LoadWholeWeightBatchState(const Options& options) {
    ProgramState state;
    state.options = options;
    DataFileReading loaded =
        ReadDataFile(BatchDataDirectory() / "whole-weights.dat", options.ignoresCase());
    state.elements = std::move(loaded.elements);
    state.solvents = std::move(loaded.solvents);
    if (!loaded.status.ok()) {
        throw std::runtime_error("whole-weights.dat: " + loaded.status.message().English());
    }
    return state;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The file is read in binary so line ends stay as written. A file that cannot be opened gives
    // an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The names are sorted because directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace carvex::testing
