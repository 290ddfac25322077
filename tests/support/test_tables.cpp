#include "tests/support/test_tables.h"

#include "core/chemistry/formula_parser.h"
#include "core/files/data_file.h"

namespace carvex::testing {

ElementTable SmallElementTable() {
    ElementTable table;
    table.elements = {{"C", 6, 12.011},     {"H", 1, 1.008},    {"N", 7, 14.007},
                      {"O", 8, 15.999},     {"Cl", 17, 35.45},  {"Na", 11, 22.989769},
                      {"P", 15, 30.973762}, {"Pd", 46, 106.42}, {"S", 16, 32.06}};
    table.abbreviations = {{"Me", "CH3"}, {"Et", "C2H5"}, {"Ph", "C6H5"}};
    UpdateSpecialIndexes(table);
    return table;
}

ElementTable WholeWeightTable() {
    ElementTable table;
    table.elements = {{"C", 6, 12.0}, {"H", 1, 1.0}, {"N", 7, 14.0}, {"O", 8, 16.0}};
    UpdateSpecialIndexes(table);
    return table;
}

SolventTable MakeSolventTable(const ElementTable& elements,
                              const std::vector<std::pair<std::string, std::string>>& rows,
                              bool ignoreCase) {
    SolventTable table;
    for (const auto& [name, formula] : rows) {
        Solvent solvent;
        solvent.name = name;
        solvent.formula = formula;
        table.solvents.push_back(solvent);
    }
    ComputeSolventCounts(elements, table, ignoreCase);
    return table;
}

ProgramState WholeWeightState() {
    ProgramState state;
    state.elements = WholeWeightTable();
    state.elements.elements.push_back({"Cl", 17, 35.5});
    state.elements.abbreviations = {{"Me", "CH3"}, {"Ph", "C6H5"}};
    state.solvents = MakeSolventTable(
        state.elements,
        {{"none", "00"}, {"MeOH", "CH4O"}, {"MeCN", "C2H3N"}, {"CHCl3", "CH[Cl]3"}});
    return state;
}

MixturePercentages FormulaPercentages(const std::string& formula, const ElementTable& elements) {
    Compound compound;
    compound.counts = ParseFormula(formula, elements, false).counts;
    return ComputeMixture(compound, elements, {});
}

Compound TwoSolventCompound(const std::string& formula, const ElementTable& elements,
                            const SolventTable& solvents, const std::array<double, 3>& found) {
    Compound compound;
    compound.counts = ParseFormula(formula, elements, false).counts;
    compound.solvents = {ChooseSolvent(1, elements, solvents),
                         ChooseSolvent(2, elements, solvents)};
    compound.solventsInUse = 2;
    compound.found = {found[0], found[1], found[2], 0.0};
    return compound;
}

}  // namespace carvex::testing
