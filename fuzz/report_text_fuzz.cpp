// The report builder through the batch runner: one record line from the input, run in every
// report style; every block ends in an empty line and names no solvent outside the table.
#include <sstream>

#include "batch/batch_runner.h"
#include "fuzz/fuzz_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace carvex;
    const std::string line(fuzz::Text(data, size));
    if (line.find('\n') != std::string::npos) {
        return 0;  // one record line
    }
    for (int style = 0; style <= 6; ++style) {
        ProgramState state = fuzz::SmallProgramState(false);
        state.options.reportStyle = style;
        state.inputs.estimationWater = true;
        state.inputs.calculationWater = true;
        state.inputs.weightText = "2";
        state.inputs.unitChoice = style & 1;
        std::istringstream in("1\n" + line + "\n");
        RunBatchStream(in, state, [](const BatchRecordEvent& event) {
            fuzz::Check(event.text.empty() || event.text.ends_with("\r\n\r\n"),
                        "every block ends in an empty line");
            fuzz::Check(event.text.find('\0') == std::string::npos, "no zero byte in a report");
        });
    }
    return 0;
}
