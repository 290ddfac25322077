#pragma once

#include <string>
#include <vector>

#include "core/chemistry/element_counts.h"
#include "core/text/message.h"

namespace carvex {

struct Solvent {
    std::string name;     // at most 31 characters, printed after the formula (*0.50CH2Cl2)
    std::string formula;  // at most 255 characters, as typed in the data file
    // The formula's element counts, indexed like the ElementTable in force when they were worked
    // out (at load time and after each solvent edit).
    ElementCounts counts{};
    // Why the formula cannot be read (then the counts are zero and a run using the solvent is
    // refused); empty when it reads. Row 0 is never read.
    Message problem;
};

// Row 0 stands for "no solvent": a slot that names it takes no part in an analysis.
struct SolventTable {
    std::vector<Solvent> solvents;  // at most kMaxSolvents
};

}  // namespace carvex
