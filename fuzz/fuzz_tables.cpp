#include "fuzz/fuzz_tables.h"

#include <cstdio>
#include <cstdlib>

#include "core/files/data_file.h"

namespace carvex::fuzz {

ProgramState SmallProgramState(bool ignoreCase) {
    ProgramState state;
    state.options.ignoreCase = ignoreCase ? 1 : 0;
    state.elements.elements = {{"C", 6, 12.011},     {"H", 1, 1.008},    {"N", 7, 14.007},
                               {"O", 8, 15.999},     {"Cl", 17, 35.45},  {"Na", 11, 22.989769},
                               {"P", 15, 30.973762}, {"Pd", 46, 106.42}, {"Si", 14, 28.085}};
    state.elements.abbreviations = {
        {"Me", "CH3"}, {"Et", "C2H5"}, {"Ph", "C6H5"}, {"TMS", "C3H9[Si]"}};
    UpdateSpecialIndexes(state.elements);
    for (const auto& [name, formula] :
         {std::pair{"none", "00"}, {"CH2Cl2", "CH2[Cl]2"}, {"MeOH", "CH4O"}, {"MeCN", "C2H3N"}}) {
        Solvent solvent;
        solvent.name = name;
        solvent.formula = formula;
        state.solvents.solvents.push_back(solvent);
    }
    static_cast<void>(ComputeSolventCounts(state.elements, state.solvents, ignoreCase));
    // Small grids: a run stays fast whatever ranges the input asks for.
    state.searchLimits.maxAmountsPerComponent = 200;
    state.searchLimits.maxScored = 5000;
    return state;
}

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

}  // namespace carvex::fuzz
