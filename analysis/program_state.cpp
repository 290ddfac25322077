/*
 * Copies each solvent's name from the table into a vector, in table order and one entry per row,
 * so the list has as many names as the table has solvents.
 */
#include "analysis/program_state.h"

namespace carvex {

std::vector<std::string> SolventNameList(const SolventTable& solvents) {
    std::vector<std::string> names;
    names.reserve(solvents.solvents.size());
    for (const Solvent& solvent : solvents.solvents) {
        names.push_back(solvent.name);
    }
    return names;
}

}  // namespace carvex
