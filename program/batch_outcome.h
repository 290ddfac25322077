#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/program_state.h"
#include "batch/batch_runner.h"
#include "core/text/message.h"
#include "core/text/result_history.h"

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

// One of several files handed over together (a drop of several, the files named at start or by
// a second start), as it ran.
struct FileRun {
    std::string name;
    BatchRun run;
};

// Puts the texts of files handed over together in front of the results, the last file's on top,
// and sums them up as one: the records of all of them with the first not run and its file, each
// file's own notices under its name, and every record not run listed with its file. One file
// comes to what ConcludeBatch says of it.
BatchOutcome ConcludeBatches(std::vector<FileRun> runs, ProgramState& state);

}  // namespace carvex
