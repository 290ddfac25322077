#include "tests/support/batch_fixture.h"

#include <fstream>
#include <iterator>

#include "core/data_file.h"

namespace carvex::testing {

std::filesystem::path BatchDataDirectory() {
    return std::filesystem::path(CARVEX_TEST_DATA_DIR) / "batch";
}

ProgramState LoadWholeWeightBatchState(const Options& options) {
    ProgramState state;
    state.options = options;
    LoadReferenceData(BatchDataDirectory() / "whole-weights.dat", state.composition, state.elements,
                      state.solvents, state.scratch, options.ignoreCase);
    state.solventNames = SolventNameList(state.solvents);
    return state;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace carvex::testing
