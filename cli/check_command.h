#pragma once

#include <istream>
#include <ostream>

#include "analysis/program_state.h"
#include "cli/batch_command.h"

namespace carvex {

// carvex-batch --check: every elemental analysis of each file (a UTF-8 text, a PDF, or - for
// standard input) recomputed and judged, one line each ("12: C14H12O3S: holds."), or with --json
// one object each, then the summary. Returns the exit code: 0 when every analysis holds, 1 when one
// does not, cannot be read, or a file cannot be read.
int RunCheckCommand(const BatchCommand& command, const ProgramState& state,
                    std::istream& standardInput, std::ostream& out, std::ostream& err);

}  // namespace carvex
