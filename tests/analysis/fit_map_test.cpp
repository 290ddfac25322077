#include "analysis/fit_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/solvent_search.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// Every value of the map is what the direct computation gives at its amounts, bit for bit.
TEST(FitMapTest, ValuesAreTheDirectEvaluationsAtTheirAmounts) {
    const ElementTable elements = testing::SmallElementTable();
    const SolventTable solvents = testing::MakeSolventTable(
        elements, {{"none", "00"}, {"CH2Cl2", "CH2[Cl]2"}, {"MeOH", "CH4O"}});
    const Compound compound =
        testing::TwoSolventCompound("C17H19NO3", elements, solvents, {58.1, 6.2, 3.9});
    const FitMap map = ComputeFitMap(compound, elements, {0.25, 0.0, 0.5}, {kSearchSolvent2, 0, 2},
                                     {kSearchWater, 0.5, 3}, 200, 150);
    ASSERT_EQ(map.largestError.size(), 200u * 150u);
    EXPECT_EQ(map.amountX(0), 0.0);
    EXPECT_EQ(map.amountX(199), 2.0);
    EXPECT_EQ(map.amountY(0), 0.5);
    EXPECT_EQ(map.amountY(149), 3.0);
    for (const auto& [column, row] : {std::pair{0, 0}, {199, 149}, {37, 101}, {120, 3}}) {
        const MixturePercentages direct =
            ComputeMixture(compound, elements, {0.25, map.amountX(column), map.amountY(row)});
        const double largest =
            std::max({std::fabs(direct.calculated[kCarbon] - compound.found[0]),
                      std::fabs(direct.calculated[kHydrogen] - compound.found[1]),
                      std::fabs(direct.calculated[kNitrogen] - compound.found[2])});
        EXPECT_EQ(map.at(column, row), largest) << column << "," << row;
    }
}

// An inert residue's axis runs in percent of the sample: at 20 % every percentage of CH4 is
// 0.8 of its own (C 75 × 0.8 = 60, H 25 × 0.8 = 20, at whole weights), which fits exactly.
TEST(FitMapTest, AResidueAxisScalesEveryPercentage) {
    const ElementTable elements = testing::WholeWeightTable();
    Compound compound;
    compound.counts[0] = 1;
    compound.counts[1] = 4;
    compound.solventsInUse = 1;
    compound.solvents[0].residue = true;
    compound.found = {60.0, 20.0, 0.0};
    const FitMap map = ComputeFitMap(compound, elements, {0.0, 0.0, 0.0}, {kSearchSolvent1, 0, 40},
                                     {kSearchWater, 0, 1}, 5, 3);
    EXPECT_EQ(map.amountX(2), 20.0);
    EXPECT_EQ(map.at(2, 0), 0.0);
    // No residue: C 75 against 60 found.
    EXPECT_EQ(map.at(0, 0), 15.0);
}

// A CHNS analysis maps the error of S too, and an element not determined takes no part: N, found
// far off but not determined, never shows.
TEST(FitMapTest, MapsTheElementsDetermined) {
    const ElementTable elements = testing::SmallElementTable();
    const SolventTable solvents =
        testing::MakeSolventTable(elements, {{"none", "00"}, {"DMSO", "C2H6OS"}, {"MeOH", "CH4O"}});
    Compound compound =
        testing::TwoSolventCompound("C14H12O3S", elements, solvents, {62.0, 4.9, 40.0});
    compound.found[3] = 13.5;
    compound.determined = {true, true, false, true};
    const FitMap map = ComputeFitMap(compound, elements, {0.0, 0.0, 0.0}, {kSearchSolvent1, 0, 1},
                                     {kSearchWater, 0, 1}, 20, 20);
    for (const auto& [column, row] : {std::pair{0, 0}, {19, 19}, {7, 12}}) {
        const MixturePercentages direct =
            ComputeMixture(compound, elements, {map.amountX(column), 0.0, map.amountY(row)});
        const double largest =
            std::max({std::fabs(direct.calculated[kCarbon] - compound.found[0]),
                      std::fabs(direct.calculated[kHydrogen] - compound.found[1]),
                      std::fabs(direct.calculated[kSulfur] - compound.found[3])});
        EXPECT_EQ(map.at(column, row), largest) << column << "," << row;
        EXPECT_LT(map.at(column, row), 10.0);  // the N error would be some 40
    }
}

}  // namespace
}  // namespace carvex
