#pragma once

#include <optional>
#include <vector>

#include "analysis/analysis_run.h"
#include "analysis/program_state.h"
#include "core/text/message.h"
#include "core/text/result_history.h"
#include "core/text/status.h"

namespace carvex {

// What a GO press came to: the reports it put in front of the results (and the oldest it
// dropped), and what the status line says: why nothing was added, or how the formula was read
// where that may surprise; empty when all went as typed.
struct GoOutcome {
    Status status;
    ResultChange results;
    std::vector<Message> said;
    // What a message box says, which the user must answer before going on: a refused search
    // range (more candidates than a search may take).
    std::optional<Message> messageBox;
    InputField fieldAtFault;  // the formula, when it was refused
};

// Puts the run's reports in front of the state's results (which are then unsaved) and says
// what the user should know. A refused search range is said in a message box, not in the
// status line. `waterIgnored`: the request gave water while the Water box is off.
GoOutcome ConcludeGo(RunOutcome run, bool waterIgnored, ProgramState& state);

}  // namespace carvex
