#pragma once

#include <string>

#include "core/composition.h"
#include "core/element_table.h"

namespace carvex {

// Reads a molecular formula as chemists type it: element symbols with counts (C6H12O6),
// abbreviations (Ph2), groups with multipliers (Pd(P(C6H5)3)4), fractional counts
// ((H2O)0.5, C.5H). Adds the counts into composition.counts (never clears them), rebuilds
// composition.formulaText from all counts, and leaves in `text` the formula after abbreviation
// substitution. Unknown symbols count nothing; the first character that cannot belong to a
// formula ends it. With ignoreCase == 1 letters are folded to upper case and two-letter symbols
// are written in brackets ([Cl]); otherwise brackets are dropped. Never fails: returns 0.
int ParseFormula(Composition& composition, const ElementTable& elements, std::string& text,
                 int ignoreCase);

}  // namespace carvex
