#pragma once

#include <optional>

#include "analysis/analysis_request.h"
#include "analysis/analysis_run.h"
#include "analysis/page_inputs.h"
#include "analysis/program_state.h"
#include "analysis/search_limits.h"
#include "core/chemistry/element_table.h"
#include "core/chemistry/options.h"
#include "core/chemistry/solvent_table.h"
#include "core/text/status.h"
#include "core/text/work_control.h"

namespace carvex {

// A GO's analysis with copies of all it needs, so it can run off the window's thread while the
// menus change the tables and options.
struct GoRun {
    AnalysisRequest request;
    ElementTable elements;
    SolventTable solvents;
    Options options;
    SearchLimits limits;

    struct Done {
        RunOutcome outcome;     // the reports and what to say, for ConcludeGo
        AnalysisResult result;  // the candidates, for explaining the fit
    };
    Done run(const WorkControl& control) const;
};

// A GO press on the inputs the page recorded: the run to start, or why it cannot and the field
// at fault.
struct GoStart {
    Status status;
    InputField fieldAtFault;
    std::optional<GoRun> run;
};
GoStart StartGo(const ProgramState& state, AnalysisMode mode);

}  // namespace carvex
