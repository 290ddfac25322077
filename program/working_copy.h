#pragma once

#include "analysis/program_state.h"

namespace carvex {

// A copy of the state for work that runs while the window stays live (its menus may change
// the tables and options meanwhile): everything but the results, which the copy starts without
// (with the same limit) and which are never copied.
ProgramState WorkingCopy(ProgramState& state);

}  // namespace carvex
