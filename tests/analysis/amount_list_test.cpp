#include <gtest/gtest.h>

#include <vector>

#include "analysis/search_limits.h"
#include "analysis/solvent_range.h"

#include "tests/support/case_name.h"
namespace carvex {
namespace {

struct ListCase {
    const char* name;
    SolventRange range;
    bool thirds;
    std::vector<double> amounts;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class AmountListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(AmountListTest, BuildsTheGridThenTheThirds) {
    const ListCase& c = GetParam();
    const AmountList list = BuildAmountList(c.range, c.thirds);
    EXPECT_EQ(list, c.amounts);
    EXPECT_LE(static_cast<double>(list.size()), AmountListCapacity(c.range));
}

INSTANTIATE_TEST_SUITE_P(
    Table, AmountListTest,
    ::testing::Values(
        // Accumulation overshoots the end; the margin keeps the value.
        ListCase{
            "MarginKeepsOvershotEnd", {0, 0.3, 0.1}, false, {0, 0.1, 0.2, 0.30000000000000004}},
        ListCase{"Quarters", {0, 1, 0.25}, false, {0, 0.25, 0.5, 0.75, 1}},
        ListCase{"QuartersWithThirdsAfterTheGrid",
                 {0, 1, 0.25},
                 true,
                 {0, 0.25, 0.5, 0.75, 1, kOneThird, kTwoThirds}},
        ListCase{"SingleValue", {0.5, 0.5, 0.05}, true, {0.5}},
        ListCase{"SingleZeroWithoutThirds", {0, 0, 1}, true, {0}},
        // Strict tests: init equal to a third does not add it again.
        ListCase{
            "InitAtOneThird", {kOneThird, 1, 0.5}, true, {kOneThird, kOneThird + 0.5, kTwoThirds}},
        ListCase{"EndJustBelowTwoThirds", {0, 0.66, 0.33}, true, {0, 0.33, 0.66, kOneThird}},
        // A third within the margin below init's end value still counts when init lies below it.
        ListCase{"InitAtEndJustBelowOneThird",
                 {kOneThird - 1e-11, kOneThird - 1e-11, 1},
                 true,
                 {kOneThird - 1e-11, kOneThird}},
        ListCase{"InitAboveTwoThirds", {0.7, 1, 0.3}, true, {0.7, 0.7 + 0.3}},
        ListCase{"NegativeStart", {-0.1, 0.1, 0.1}, false, {-0.1, 0, 0.1}}),
    testing::CaseName{});

TEST(AmountListTest, DefaultRangeHas21ValuesAnd23WithThirds) {
    const SolventRange range{0, 1, 0.05};
    const AmountList plain = BuildAmountList(range, false);
    ASSERT_EQ(plain.size(), 21u);
    EXPECT_EQ(plain.back(), 1.0000000000000002);  // accumulated, kept by the margin
    EXPECT_EQ(plain[1], 0.05);
    EXPECT_EQ(plain[3], 0.05 + 0.05 + 0.05);
    const AmountList thirds = BuildAmountList(range, true);
    ASSERT_EQ(thirds.size(), 23u);
    EXPECT_EQ(thirds[21], kOneThird);
    EXPECT_EQ(thirds[22], kTwoThirds);
}

TEST(AmountListTest, AStepTooSmallToMoveTheValueEndsTheList) {
    // 1e20 + 1 == 1e20: without the guard the grid would never pass its end.
    const AmountList list = BuildAmountList({1e20, 1e20, 1}, false);
    EXPECT_EQ(list, std::vector<double>{1e20});
}

TEST(AmountListTest, NeverHoldsMoreThanTheBoundWhateverTheRange) {
    const AmountList list = BuildAmountList({0, 1, 1e-9}, false);
    EXPECT_LE(static_cast<double>(list.size()), kMaxAmountsPerComponent + 2);
}

}  // namespace
}  // namespace carvex
