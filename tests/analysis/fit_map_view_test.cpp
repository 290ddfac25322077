#include "analysis/fit_map_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/support/case_name.h"

namespace carvex {
namespace {

struct TickCase {
    const char* name;
    double from;
    double to;
    int maxTicks;
    std::vector<double> ticks;
};

class AxisTicksTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(AxisTicksTest, PutsRoundAmountsAlongTheAxis) {
    const TickCase& c = GetParam();
    const std::vector<double> ticks = AxisTicks(c.from, c.to, c.maxTicks);
    ASSERT_EQ(ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12) << i;
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Table, AxisTicksTest,
    ::testing::Values(TickCase{"Fifths", 0, 1, 6, {0, 0.2, 0.4, 0.6, 0.8, 1.0}},
                      TickCase{"Whole", 0, 3, 6, {0, 1, 2, 3}},
                      TickCase{"InsideTheSpan", 0.25, 0.75, 5, {0.4, 0.6}},
                      TickCase{"Hundredths", 0.1, 0.15, 6, {0.1, 0.11, 0.12, 0.13, 0.14, 0.15}},
                      TickCase{"Empty", 1, 1, 6, {}}, TickCase{"Reversed", 2, 1, 6, {}},
                      TickCase{"NotANumber", 0, kNaN, 6, {}}),
    testing::CaseName{});

// An 11 by 11 map over 0 to 1 on both axes, within the tolerance only where `fits` says.
template <class Fits>
FitMap MapOf(Fits fits) {
    FitMap map;
    map.columns = 11;
    map.rows = 11;
    for (int row = 0; row < map.rows; ++row) {
        for (int column = 0; column < map.columns; ++column) {
            map.largestError.push_back(fits(column, row) ? 0.1 : 5.0);
        }
    }
    return map;
}

TEST(RegionThatFitsTest, FramesTheCellsWithinTheToleranceWithRoomAround) {
    // One cell: the frame is a tenth of each axis around it.
    auto region = RegionThatFits(MapOf([](int c, int r) { return c == 5 && r == 3; }), 0.4);
    ASSERT_TRUE(region.has_value());
    EXPECT_NEAR(region->first.from, 0.45, 1e-12);
    EXPECT_NEAR(region->first.to, 0.55, 1e-12);
    EXPECT_NEAR(region->second.from, 0.25, 1e-12);
    EXPECT_NEAR(region->second.to, 0.35, 1e-12);
    // A band from 0.2 to 0.6 across: a quarter of it more on each side.
    region = RegionThatFits(MapOf([](int c, int) { return c >= 2 && c <= 6; }), 0.4);
    ASSERT_TRUE(region.has_value());
    EXPECT_NEAR(region->first.from, 0.1, 1e-12);
    EXPECT_NEAR(region->first.to, 0.7, 1e-12);
    // Up to the map's edges, never past them.
    EXPECT_EQ(region->second.from, 0.0);
    EXPECT_EQ(region->second.to, 1.0);
    EXPECT_FALSE(RegionThatFits(MapOf([](int, int) { return false; }), 0.4).has_value());
}

// A valley of fit narrower than a cell of the whole map, as a range of 0 to 100 searched in
// steps of 0.01 gives: the largest error grows 100 % for each unit away from (37.123, 2).
FitMap ValleyMap(const FitMapAxis& x, const FitMapAxis& y) {
    FitMap map;
    map.x = x;
    map.y = y;
    map.columns = 200;
    map.rows = 200;
    for (int row = 0; row < map.rows; ++row) {
        for (int column = 0; column < map.columns; ++column) {
            map.largestError.push_back(100.0 * (std::abs(map.amountX(column) - 37.123) +
                                                std::abs(map.amountY(row) - 2.0)));
        }
    }
    return map;
}

TEST(ZoomToTheFitTest, ZoomsToABestThatFitsWhereNoCellOfTheWholeMapDoes) {
    const FitMap whole = ValleyMap({0, 0.0, 100.0}, {1, 0.0, 10.0});
    ASSERT_FALSE(RegionThatFits(whole, 0.4).has_value());
    EXPECT_TRUE(AllBeyondTheScale(whole, 0.4));
    const std::optional<FitMap> zoomed =
        ZoomToTheFit(whole, 0.4, std::pair{37.123, 2.0}, ValleyMap);
    ASSERT_TRUE(zoomed.has_value());
    EXPECT_TRUE(RegionThatFits(*zoomed, 0.4).has_value());
    EXPECT_FALSE(AllBeyondTheScale(*zoomed, 0.4));
    EXPECT_LE(zoomed->x.from, 37.123);
    EXPECT_GE(zoomed->x.to, 37.123);
    EXPECT_LE(zoomed->y.from, 2.0);
    EXPECT_GE(zoomed->y.to, 2.0);
    // Where the best does not fit either, there is nothing to zoom to.
    EXPECT_FALSE(ZoomToTheFit(whole, 0.4, std::nullopt, ValleyMap).has_value());
}

TEST(ZoomToTheFitTest, AMapWithCellsThatFitZoomsToThem) {
    const FitMap wide = ValleyMap({0, 30.0, 45.0}, {1, 0.0, 4.0});
    ASSERT_TRUE(RegionThatFits(wide, 10.0).has_value());
    const std::optional<FitMap> zoomed = ZoomToTheFit(wide, 10.0, std::nullopt, ValleyMap);
    ASSERT_TRUE(zoomed.has_value());
    EXPECT_GT(zoomed->x.from, 30.0);
    EXPECT_LT(zoomed->x.to, 45.0);
}

}  // namespace
}  // namespace carvex
