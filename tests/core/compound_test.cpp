/*
 * Tests how ComputeMixture turns a compound plus amounts of up to two solvents and water into
 * calculated C, H, N and S percentages and a mixture weight, and how ChooseSolvent picks a solvent
 * row's counts. The Parsed helper builds each compound from a formula and can fill solvent slot 1
 * through ChooseSolvent. ComputeMixture then takes that compound, the element table and the three
 * amounts. Tables built by hand must run through UpdateSpecialIndexes before ComputeMixture so the
 * carbon, nitrogen, oxygen and sulfur positions are known.
 */
#include "core/chemistry/compound.h"

#include <gtest/gtest.h>

#include "core/chemistry/formula_parser.h"
#include "core/text/number_text.h"
#include "tests/support/case_name.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// The formula's compound, with `solvent1` (a formula, or nullptr for none) as solvent 1.
Compound Parsed(const char* formula, const ElementTable& table, const char* solvent1 = nullptr) {
    Compound compound;
    compound.counts = ParseFormula(formula, table, false).counts;
    if (solvent1 != nullptr) {
        // Row 0 is the "-" row with no atoms, so the requested formula sits at row 1, which is the
        // row chosen below.
        const SolventTable solvents =
            testing::MakeSolventTable(table, {{"-", "C0"}, {"solvent", solvent1}});
        compound.solvents[0] = ChooseSolvent(1, table, solvents);
        // The count of slots in use is set together with slot 0, so the solvent takes part in the
        // mixture.
        compound.solventsInUse = 1;
    }
    return compound;
}

// One table row per case: the compound, an optional solvent 1, the three amounts and the expected
// figures.
struct MixtureCase {
    const char* name;
    const char* formula;
    const char* solvent1;  // nullptr: none
    // Amounts of solvent 1, solvent 2 and water per formula unit of the compound; aw = 0.5 adds
    // half a water, 9 in whole weights.
    double a1;
    double a2;
    double aw;
    // Expected calculated percentages, written as fractions of the mixture weight so they stay
    // exact.
    double calcC;
    double calcH;
    double calcN;
    double mixtureWeight;
};

// Lets gtest print a failing parameter by its case name instead of its raw bytes.
void PrintTo(const MixtureCase& c, std::ostream* os) {
    *os << c.name;
}

class ComputeMixtureTest : public ::testing::TestWithParam<MixtureCase> {};

// Whole atomic weights (C 12, H 1, N 14, O 16) make every figure exact by hand.
TEST_P(ComputeMixtureTest, GivesPercentagesAndWeightOfTheMixture) {
    const MixtureCase& c = GetParam();
    const ElementTable table = testing::WholeWeightTable();
    const MixturePercentages mixture =
        ComputeMixture(Parsed(c.formula, table, c.solvent1), table, {c.a1, c.a2, c.aw});
    EXPECT_DOUBLE_EQ(mixture.calculated[kCarbon], c.calcC);
    EXPECT_DOUBLE_EQ(mixture.calculated[kHydrogen], c.calcH);
    EXPECT_DOUBLE_EQ(mixture.calculated[kNitrogen], c.calcN);
    EXPECT_DOUBLE_EQ(mixture.mixtureWeight, c.mixtureWeight);
}

// OneWater traced: C2H6O weighs 24 + 6 + 16 = 46, and one water adds 18 for 64. C is 24 / 64 =
// 37.5 % and H is (6 + 2) / 64 = 12.5 %. SolventAndWater: 46 + 2 × 16 + 18 = 96, with C (24 + 24)
// / 96 and H (6 + 8 + 2) / 96.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputeMixtureTest,
    ::testing::Values(
        MixtureCase{"PureCompound", "C2H6O", nullptr, 0, 0, 0, 2400.0 / 46, 600.0 / 46, 0, 46},
        MixtureCase{"OneWater", "C2H6O", nullptr, 0, 0, 1, 37.5, 12.5, 0, 64},
        MixtureCase{"HalfWater", "CH4", nullptr, 0, 0, 0.5, 1200.0 / 25, 500.0 / 25, 0, 25},
        // The nitrogen of a solvent in use appears in calcN of a compound without nitrogen.
        MixtureCase{"NitrogenFromSolvent", "CH4", "C2H3N", 1, 0, 0, 3600.0 / 57, 700.0 / 57,
                    1400.0 / 57, 57},
        MixtureCase{"SolventAtZeroAmount", "CH4", "C2H3N", 0, 0, 0, 75, 25, 0, 16},
        // Solvent 2 holds no counts here, so its amount changes nothing.
        MixtureCase{"EmptySlotAddsNothing", "CH4", nullptr, 0, 5, 0, 75, 25, 0, 16},
        MixtureCase{"SolventAndWater", "C2H6O", "CH4", 2, 0, 1, 4800.0 / 96, 1600.0 / 96, 0, 96}),
    testing::CaseName{});

// Expected figures are strings so the comparison matches the two-decimal rounding of the printed
// report, not raw doubles.
struct SulfurCase {
    const char* name;
    const char* formula;
    const char* solvent;                 // a DMSO solvate's solvent, or nullptr
    std::array<const char*, 4> percent;  // C, H, N, S with two decimals, worked out by hand
};

void PrintTo(const SulfurCase& c, std::ostream* os) {
    *os << c.name;
}

class SulfurMixtureTest : public ::testing::TestWithParam<SulfurCase> {};

// Calculated %S with the standard weights (C 12.011, H 1.008, N 14.007, O 15.999, S 32.06),
// to two decimals as the reports print it; sulfur in a solvate counts like the compound's.
TEST_P(SulfurMixtureTest, GivesTheSulfurOfSulfurCompounds) {
    const SulfurCase& c = GetParam();
    ElementTable table;
    table.elements = {
        {"C", 6, 12.011}, {"H", 1, 1.008}, {"N", 7, 14.007}, {"O", 8, 15.999}, {"S", 16, 32.06}};
    // Without this call the table's special positions, sulfur among them, are not set for
    // ComputeMixture.
    UpdateSpecialIndexes(table);
    const MixturePercentages mixture = ComputeMixture(Parsed(c.formula, table, c.solvent), table,
                                                      {c.solvent != nullptr ? 1.0 : 0.0, 0, 0});
    const std::array<double, 4> calculated = {
        mixture.calculated[kCarbon], mixture.calculated[kHydrogen], mixture.calculated[kNitrogen],
        mixture.calculated[kSulfur]};
    // The element position is streamed with a failure, so a mismatch names which of C, H, N or S
    // was off.
    for (std::size_t e = 0; e < calculated.size(); ++e) {
        EXPECT_EQ(FormatFixed(calculated[e], 2), c.percent[e]) << c.name << " " << e;
    }
}

// Each comment gives the molar weight used to derive the sulfur percentage and its rounding to two
// decimals.
constexpr SulfurCase kSulfurCases[] = {
    // 4 × 12.011 + 4 × 1.008 + 32.06 = 84.136; 32.06 / 84.136 = 38.10497 %.
    {"Thiophene", "C4H4S", nullptr, {"57.10", "4.79", "0.00", "38.10"}},
    // Methyl tosylate: 186.225; 32.06 / 186.225 = 17.216 %.
    {"MethylTosylate", "CH3OS(O)2C6H4CH3", nullptr, {"51.60", "5.41", "0.00", "17.22"}},
    // p-Toluenesulfonamide: 171.214; 14.007 / 171.214 = 8.181 %, 32.06 / 171.214 = 18.725 %.
    {"Tosylamide", "C7H9NO2S", nullptr, {"49.11", "5.30", "8.18", "18.73"}},
    // 2,2'-Bipyridine with one DMSO: C12H14N2OS, 234.317; 32.06 / 234.317 = 13.682 %.
    {"BipyridineDmsoSolvate", "C10H8N2", "C2H6OS", {"61.51", "6.02", "11.96", "13.68"}},
};

INSTANTIATE_TEST_SUITE_P(Table, SulfurMixtureTest, ::testing::ValuesIn(kSulfurCases),
                         testing::CaseName{});

// A table without sulfur calculates none.
TEST(ComputeMixtureTest, ATableWithoutSulfurCalculatesNone) {
    const ElementTable noSulfur = testing::WholeWeightTable();
    // The whole-weight table holds no sulfur, so its sulfur position is -1. ComputeMixture must
    // then leave the sulfur percentage at zero.
    EXPECT_EQ(noSulfur.sulfurIndex, -1);
    EXPECT_EQ(ComputeMixture(Parsed("CH4", noSulfur), noSulfur, {}).calculated[kSulfur], 0.0);
}

TEST(ComputeMixtureTest, UsesTheOxygenAndNitrogenPositionsOfTheTable) {
    // Nitrogen and oxygen anywhere in the list: their positions come from the atomic numbers.
    ElementTable table;
    // Oxygen is listed before nitrogen here, so hard-coded positions would give the wrong results.
    table.elements = {{"C", 6, 12}, {"H", 1, 1}, {"O", 8, 16}, {"N", 7, 14}};
    UpdateSpecialIndexes(table);
    ASSERT_EQ(table.oxygenIndex, 2);
    ASSERT_EQ(table.nitrogenIndex, 3);
    const MixturePercentages mixture = ComputeMixture(Parsed("CH3N", table), table, {0, 0, 1});
    // CH3N is 12 + 3 + 14 = 29, and one water adds 18; N is then 14 / 47.
    EXPECT_DOUBLE_EQ(mixture.mixtureWeight, 29 + 18);
    EXPECT_DOUBLE_EQ(mixture.calculated[kNitrogen], 1400.0 / 47);
}

TEST(ComputeMixtureTest, WaterLowersCarbonAndNitrogenAndRaisesHydrogenMass) {
    const ElementTable table = testing::SmallElementTable();
    const Compound compound = Parsed("C10H12N2O", table);
    const MixturePercentages dry = ComputeMixture(compound, table, {0, 0, 0});
    const MixturePercentages wet = ComputeMixture(compound, table, {0, 0, 1});
    EXPECT_LT(wet.calculated[kCarbon], dry.calculated[kCarbon]);
    EXPECT_LT(wet.calculated[kNitrogen], dry.calculated[kNitrogen]);
    // The expected figures assume the small table weighs H at 1.008 and O at 15.999. The weight
    // difference is one water, and the hydrogen mass recovered from the percentages differs by
    // exactly two H.
    EXPECT_NEAR(wet.mixtureWeight - dry.mixtureWeight, 2 * 1.008 + 15.999, 1e-9);
    EXPECT_NEAR(wet.calculated[kHydrogen] * wet.mixtureWeight / 100 -
                    dry.calculated[kHydrogen] * dry.mixtureWeight / 100,
                2 * 1.008, 1e-9);
}

// counts is in the table's column order, so {2, 3, 1, 0} reads as C2 H3 N1 O0.
struct ChosenRowCase {
    const char* name;
    int row;
    ElementCounts counts;
};

void PrintTo(const ChosenRowCase& c, std::ostream* os) {
    *os << c.name;
}

class ChooseSolventTest : public ::testing::TestWithParam<ChosenRowCase> {};

// Columns of the whole-weight table: C, H, N, O.
TEST_P(ChooseSolventTest, TakesTheRowsCountsOrNoneForARowTheTableDoesNotHold) {
    const ElementTable table = testing::WholeWeightTable();
    const SolventTable solvents =
        testing::MakeSolventTable(table, {{"-", "C0"}, {"MeCN", "C2H3N"}, {"MeOH", "CH4O"}});
    const ChosenSolvent chosen = ChooseSolvent(GetParam().row, table, solvents);
    // The index is echoed back even for rows the table does not hold, while the counts are then
    // empty.
    EXPECT_EQ(chosen.solventIndex, GetParam().row);
    EXPECT_EQ(chosen.counts, GetParam().counts);
    EXPECT_EQ(chosen.name, "");
}

// Row 0 is the "-" row and gives no atoms. Row 31 lies past the three rows and row -1 is negative,
// and both also give empty counts.
INSTANTIATE_TEST_SUITE_P(Table, ChooseSolventTest,
                         ::testing::Values(ChosenRowCase{"MeCN", 1, {2, 3, 1, 0}},
                                           ChosenRowCase{"MeOH", 2, {1, 4, 0, 1}},
                                           ChosenRowCase{"NoSolventRow", 0, {}},
                                           ChosenRowCase{"PastTheTable", 31, {}},
                                           ChosenRowCase{"Negative", -1, {}}),
                         testing::CaseName{});

}  // namespace
}  // namespace carvex
