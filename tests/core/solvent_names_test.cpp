#include "core/chemistry/solvent_names.h"

#include <gtest/gtest.h>

#include <string>

#include "core/files/data_file.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

struct ComponentCase {
    const char* name;
    const char* typed;
    // What it reads as: "row NAME", "residue", "formula" (with `said`) or "refused" (with `said`).
    const char* reading;
    const char* said;
};

void PrintTo(const ComponentCase& c, std::ostream* os) {
    *os << c.name;
}

class FindComponentTest : public ::testing::TestWithParam<ComponentCase> {};

// A solvent field of a batch record or a solvent list's text, against the shipped tables: a name
// of the table wins, the residue goes by its name in any letter case, a formula reads with a
// line that says how, water keeps its own fields, and an abbreviation is no formula.
TEST_P(FindComponentTest, ReadsANameTheResidueOrAFormula) {
    const ComponentCase& c = GetParam();
    const DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
    ASSERT_TRUE(shipped.status.ok());
    const ComponentLookup lookup =
        FindComponent(c.typed, shipped.solvents, shipped.elements, false);
    const std::string reading = c.reading;
    if (reading == "refused") {
        ASSERT_TRUE(lookup.refusal.has_value());
        EXPECT_EQ(lookup.refusal->English(), c.said);
        return;
    }
    ASSERT_FALSE(lookup.refusal.has_value()) << lookup.refusal->English();
    if (reading == "residue") {
        EXPECT_TRUE(lookup.choice.residue());
    } else if (reading == "formula") {
        EXPECT_EQ(lookup.choice, SolventChoice::Formula(c.typed));
        ASSERT_TRUE(lookup.readAsFormula.has_value());
        EXPECT_EQ(lookup.readAsFormula->English(), c.said);
    } else {
        ASSERT_EQ(lookup.choice.kind, SolventChoice::Kind::kTableRow);
        EXPECT_EQ(shipped.solvents.solvents[static_cast<std::size_t>(lookup.choice.row)].name,
                  reading.substr(4));
        EXPECT_FALSE(lookup.readAsFormula.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FindComponentTest,
    ::testing::Values(
        ComponentCase{"NameOfTheTable", "CH2Cl2", "row CH2Cl2", ""},
        // HCl is a row of the shipped table: the name wins over the formula.
        ComponentCase{"ANameThatIsAlsoAFormula", "HCl", "row HCl", ""},
        ComponentCase{"None", "none", "row none", ""},
        ComponentCase{"Residue", "residue", "residue", ""},
        ComponentCase{"ResidueInCapitals", "RESIDUE", "residue", ""},
        ComponentCase{"Salt", "NaCl", "formula",
                      "NaCl is not a solvent of the table: read as the formula ClNa."},
        ComponentCase{"SaltOfABase", "Et3N.HCl", "formula",
                      "Et3N.HCl is not a solvent of the table: read as the formula C6H16ClN."},
        ComponentCase{"ThreeCapitals", "KOH", "formula",
                      "KOH is not a solvent of the table: read as the formula HKO."},
        ComponentCase{"TheFormulaOfATableSolvent", "CH3OH", "formula",
                      "CH3OH is not a solvent of the table (MeOH?): read as the formula CH4O."},
        ComponentCase{"Water", "H2O", "refused",
                      "H2O is not a solvent of the table: water has fields of its own."},
        ComponentCase{"CommonName", "DCM", "refused",
                      "DCM is not a solvent of the table (CH2Cl2?)."},
        // D reads as deuterium, B as boron, U as uranium: an abbreviation, not a formula.
        ComponentCase{"ReadOnlyWithAnIsotope", "DBU", "refused",
                      "DBU is not a solvent of the table."},
        ComponentCase{"FourCapitals", "HFIP", "refused", "HFIP is not a solvent of the table."},
        ComponentCase{"Nothing", "Xylene", "refused", "Xylene is not a solvent of the table."}),
    testing::CaseName{});

}  // namespace
}  // namespace carvex
