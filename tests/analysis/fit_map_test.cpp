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
    const Composition compound =
        testing::TwoSolventCompound("C17H19NO3", elements, solvents, {58.1, 6.2, 3.9});
    const FitMap map = ComputeFitMap(compound, elements, {0.25, 0.0, 0.5}, {kSearchSolvent2, 0, 2},
                                     {kSearchWater, 0.5, 3}, 200, 150);
    ASSERT_EQ(map.largestError.size(), 200u * 150u);
    EXPECT_EQ(map.amountX(0), 0.0);
    EXPECT_EQ(map.amountX(199), 2.0);
    EXPECT_EQ(map.amountY(0), 0.5);
    EXPECT_EQ(map.amountY(149), 3.0);
    for (const auto& [column, row] : {std::pair{0, 0}, {199, 149}, {37, 101}, {120, 3}}) {
        Composition direct = compound;
        ComputeComposition(direct, elements, 0.25, map.amountX(column), map.amountY(row));
        const double largest = std::max({std::fabs(direct.calcC - compound.foundC),
                                         std::fabs(direct.calcH - compound.foundH),
                                         std::fabs(direct.calcN - compound.foundN)});
        EXPECT_EQ(map.at(column, row), largest) << column << "," << row;
    }
}

}  // namespace
}  // namespace carvex
