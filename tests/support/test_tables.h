#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/program_state.h"
#include "core/chemistry/compound.h"
#include "core/chemistry/element_table.h"
#include "core/chemistry/solvent_table.h"

namespace carvex::testing {

// C, H, N, O, Cl, Na, P, Pd with current atomic weights, and the abbreviations Me, Et, Ph.
ElementTable SmallElementTable();

// C 12, H 1, N 14, O 16: whole weights that make hand-worked figures exact.
ElementTable WholeWeightTable();

// Solvent rows of (name, formula) with their counts worked out against `elements`.
SolventTable MakeSolventTable(const ElementTable& elements,
                              const std::vector<std::pair<std::string, std::string>>& rows,
                              bool ignoreCase = false);

// The percentages and weight of `formula` alone.
MixturePercentages FormulaPercentages(const std::string& formula, const ElementTable& elements);

// The compound of `formula` with the solvents of rows 1 and 2 of `solvents` as its two
// solvents, and the found C, H and N.
Compound TwoSolventCompound(const std::string& formula, const ElementTable& elements,
                            const SolventTable& solvents, const std::array<double, 3>& found);

// Whole weights (C 12, H 1, N 14, O 16, Cl 35.5) and the solvents none, MeOH, MeCN, CHCl3, with
// every figure of a report can be checked by hand.
ProgramState WholeWeightState();

}  // namespace carvex::testing
