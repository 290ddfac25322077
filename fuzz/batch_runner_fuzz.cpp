// The batch runner over a fixed data table, with options from the first byte.
#include <sstream>
#include <string>

#include "batch/batch_runner.h"
#include "core/limits.h"
#include "fuzz/fuzz_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace carvex;
    if (size == 0) {
        return 0;
    }
    const std::uint8_t flags = data[0];
    ProgramState state = fuzz::SmallProgramState((flags & 1) != 0);
    state.options.calcThirds = (flags >> 1) & 1;
    state.options.minimizeErrorSum = (flags >> 2) & 1;
    state.options.showBestThree = (flags >> 3) & 3;
    state.inputs.estimationWater = ((flags >> 5) & 1) != 0;
    state.inputs.calculationWater = ((flags >> 6) & 1) != 0;
    state.inputs.weightText = (flags >> 7) ? "12.5" : "";
    state.results.replace("earlier\r\n");
    std::istringstream in(std::string(fuzz::Text(data + 1, size - 1)));
    // The batch's texts go in front of the results, as the window puts them.
    state.results.prepend(RunBatchStream(in, state).texts);
    const std::string results = state.results.text();
    fuzz::Check(results.size() <= kMaxResultTextLength, "results stay within their limit");
    fuzz::Check(results.ends_with("earlier\r\n") || results.size() == kMaxResultTextLength,
                "earlier results stay behind the batch");
    return 0;
}
