#pragma once

#include <string_view>
#include <vector>

#include "analysis/program_state.h"
#include "batch/batch_runner.h"
#include "core/message.h"
#include "core/result_history.h"

namespace carvex {

// What a batch run from the window came to: its texts put in front of the results, the status
// line, and the records it did not run (offered in a list when there are any).
struct BatchOutcome {
    ResultChange results;
    std::vector<Message> said;
    std::vector<Message> notRun;
    bool offersNotRun = false;
};

// Puts the batch's texts (in file order) in front of the state's results, and sums up the run
// of the file named `fileName`.
BatchOutcome ConcludeBatch(BatchRun run, std::string_view fileName, ProgramState& state);

}  // namespace carvex
