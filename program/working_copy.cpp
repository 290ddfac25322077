#include "program/working_copy.h"

#include <utility>

namespace carvex {

ProgramState WorkingCopy(ProgramState& state) {
    ResultHistory results = std::exchange(state.results, ResultHistory(state.results.limit()));
    ProgramState copy = state;
    state.results = std::move(results);
    return copy;
}

}  // namespace carvex
