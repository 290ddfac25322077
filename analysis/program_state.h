#pragma once

#include <string>
#include <vector>

#include "analysis/best_list.h"
#include "analysis/page_inputs.h"
#include "analysis/search_limits.h"
#include "core/composition.h"
#include "core/element_table.h"
#include "core/options.h"
#include "core/solvent_table.h"

namespace carvex {

// Everything an analysis run and a batch read and write, owned by the program's entry (the
// window or the command-line tool) and handed down by reference.
struct ProgramState {
    ElementTable elements;
    SolventTable solvents;
    Composition composition;  // the record every run works on
    Composition scratch;      // only for working out solvent counts
    Options options;
    PageInputs inputs;
    BestList best;
    bool waterInUse = false;  // water takes part in the last run's mixture
    // The display names of the solvents (SolventNameList), as the combo boxes list them.
    std::vector<std::string> solventNames;
    std::string resultText;  // every result since start, newest first
    std::string batchText;   // the texts of the last batch, in file order
    int resultsUnsaved = 0;
    SearchLimits searchLimits;  // the product's bounds unless a harness lowers them
};

// The solvent names as the data file holds them, for the lists and the reports.
std::vector<std::string> SolventNameList(const SolventTable& solvents);

}  // namespace carvex
