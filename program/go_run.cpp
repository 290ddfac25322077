#include "program/go_run.h"

#include <utility>

namespace carvex {

GoRun::Done GoRun::run(const WorkControl& control) const {
    Done done;
    done.result = Analyse(request, elements, solvents, options, limits, control);
    done.outcome = {done.result.status, BuildReports(request, done.result, options),
                    RunWarnings(request, done.result)};
    return done;
}

GoStart StartGo(const ProgramState& state, AnalysisMode mode) {
    RequestReading reading = ReadRequest(state.inputs, mode, RunOrigin::kPage);
    if (!reading.status.ok()) {
        return {std::move(reading.status), reading.fieldAtFault, std::nullopt};
    }
    return {{},
            {},
            GoRun{std::move(reading.request), state.elements, state.solvents, state.options,
                  state.searchLimits}};
}

}  // namespace carvex
