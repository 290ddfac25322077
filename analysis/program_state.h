#pragma once

#include <string>

#include "analysis/fit_explanation.h"
#include "analysis/page_inputs.h"
#include "analysis/search_limits.h"
#include "core/chemistry/element_table.h"
#include "core/chemistry/options.h"
#include "core/chemistry/solvent_table.h"
#include "core/files/fit_settings.h"
#include "core/text/limits.h"
#include "core/text/result_history.h"

namespace carvex {

// What lives for a whole session of the window or of the command-line tool, owned by its entry
// and handed down by reference.
struct ProgramState {
    ElementTable elements;
    SolventTable solvents;  // row 0 stands for no solvent; the names fill the lists
    Options options;
    PageInputs inputs;  // what the pages last recorded
    // Every result since start, newest first. A command-line run prints its results and keeps
    // none (a limit of 0).
    ResultHistory results;
    bool resultsUnsaved = false;
    SearchLimits searchLimits;  // the product's bounds unless a harness lowers them
    // The verdict's journal, tolerance and scatter: kept in their own file, set in the window.
    FitSettings fit;
};

}  // namespace carvex
