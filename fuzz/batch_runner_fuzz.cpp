// The batch runner over a fixed data table, with options from the first byte, its texts put in
// front of earlier results under a limit small enough for a short input to reach.
#include <sstream>
#include <string>

#include "batch/batch_runner.h"
#include "fuzz/fuzz_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace carvex;
    if (size == 0) {
        return 0;
    }
    const std::uint8_t flags = data[0];
    ProgramState state = fuzz::SmallProgramState((flags & 1) != 0);
    // A few records reach this limit, so the dropping of the oldest texts is what is fuzzed.
    constexpr std::size_t kResultLimit = 1024;
    state.results = ResultHistory(kResultLimit);
    state.options.calcThirds = (flags >> 1) & 1;
    state.options.minimizeErrorSum = (flags >> 2) & 1;
    state.options.showBestThree = (flags >> 3) & 3;
    state.inputs.estimationWater = ((flags >> 5) & 1) != 0;
    state.inputs.calculationWater = ((flags >> 6) & 1) != 0;
    state.inputs.weightText = (flags >> 7) ? "12.5" : "";
    const std::string earlier = "earlier\r\n";
    state.results.replace(earlier);
    std::istringstream in(std::string(fuzz::Text(data + 1, size - 1)));
    // The batch's texts go in front of the results, as the window puts them.
    const BatchRun run = RunBatchStream(in, state);
    state.results.prepend(run.texts);
    const std::string results = state.results.text();
    fuzz::Check(run.texts.size() <= kResultLimit, "the batch's texts stay within the limit");
    fuzz::Check(results.size() <= kResultLimit, "results stay within the limit");
    fuzz::Check(results.starts_with(run.texts), "the batch's texts stay whole in front");
    fuzz::Check(results.ends_with(earlier) || run.texts.size() + earlier.size() > kResultLimit,
                "earlier results stay behind the batch until the limit pushes them out");
    return 0;
}
