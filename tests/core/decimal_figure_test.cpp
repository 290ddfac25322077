#include "core/text/decimal_figure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace carvex {
namespace {

struct TypedCase {
    const char* name;
    const char* typed;
    const char* two;  // two decimals, rounded half up on the decimals typed
    const char* one;
    double value;  // the double nearest to what was typed
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedFigureTest : public ::testing::TestWithParam<TypedCase> {};

// A figure rounds on the decimals typed, where the double it stands for would round otherwise:
// 5.555 is 5.55499999999999971578... as a double.
TEST_P(TypedFigureTest, RoundsHalfUpOnTheDecimalsTyped) {
    const TypedCase& c = GetParam();
    const std::optional<DecimalFigure> figure = DecimalFigure::FromTyped(c.typed);
    ASSERT_TRUE(figure.has_value()) << c.typed;
    EXPECT_EQ(figure->Fixed(2), c.two);
    EXPECT_EQ(figure->Fixed(1), c.one);
    EXPECT_EQ(figure->value(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedFigureTest,
    ::testing::Values(TypedCase{"FiveInTheThirdPlace", "5.555", "5.56", "5.6", 5.555},
                      TypedCase{"BinaryBelowTheTie", "2.675", "2.68", "2.7", 2.675},
                      TypedCase{"FourInTheThirdPlace", "59.124", "59.12", "59.1", 59.124},
                      TypedCase{"CarriesIntoTheIntegerPart", "99.995", "100.00", "100.0", 99.995},
                      TypedCase{"FewerDecimalsThanPrinted", "71.4", "71.40", "71.4", 71.4},
                      TypedCase{"Integer", "12", "12.00", "12.0", 12.0},
                      TypedCase{"Zero", "0", "0.00", "0.0", 0.0},
                      TypedCase{"NegativeZero", "-0", "0.00", "0.0", 0.0},
                      TypedCase{"BlanksAndADecimalComma", " 5,555\t", "5.56", "5.6", 5.555},
                      TypedCase{"LeadingPoint", ".125", "0.13", "0.1", 0.125},
                      TypedCase{"TrailingPoint", "3.", "3.00", "3.0", 3.0},
                      TypedCase{"Sign", "+4.445", "4.45", "4.4", 4.445},
                      TypedCase{"Exponent", "5555e-3", "5.56", "5.6", 5.555},
                      TypedCase{"PositiveExponent", "0.05555E2", "5.56", "5.6", 5.555},
                      TypedCase{"LeadingZeros", "007.005", "7.01", "7.0", 7.005},
                      TypedCase{"TinyBeyondEveryPlaceKept", "1e-999999999", "0.00", "0.0", 0.0},
                      TypedCase{"ZeroWithAHugeExponent", "0e999999999", "0.00", "0.0", 0.0}),
    testing::CaseName{});

// What is not a finite number of at least 0 is not a figure.
TEST(TypedFigureTest, OnlyNumbersOfAtLeastZeroAreFigures) {
    for (const char* text : {"", " ", "-1", "-0.001", "abc", "5.5.5", "1e999", "inf", "nan", "0x10",
                             "1,2,3", "5e", "--5"}) {
        EXPECT_FALSE(DecimalFigure::FromTyped(text).has_value()) << text;
    }
}

struct MeanCase {
    const char* name;
    std::vector<const char*> typed;
    const char* two;
    const char* one;
    const char* places;  // the mean to DecimalFigure::kMeanPlaces places
};

void PrintTo(const MeanCase& c, std::ostream* os) {
    *os << c.name;
}

class MeanFigureTest : public ::testing::TestWithParam<MeanCase> {};

// The mean of replicates is the exact decimal mean of what was typed, rounded as a chemist
// would by hand: (56.11 + 56.30) / 2 is 56.205, which prints 56.21.
TEST_P(MeanFigureTest, IsTheExactMeanOfTheDecimalsTyped) {
    const MeanCase& c = GetParam();
    std::vector<DecimalFigure> figures;
    for (const char* typed : c.typed) {
        figures.push_back(DecimalFigure::FromTyped(typed).value());
    }
    const DecimalFigure mean = DecimalFigure::MeanOf(figures);
    EXPECT_EQ(mean.Fixed(2), c.two);
    EXPECT_EQ(mean.Fixed(1), c.one);
    EXPECT_EQ(mean.Fixed(DecimalFigure::kMeanPlaces), c.places);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeanFigureTest,
    ::testing::Values(
        MeanCase{"Duplicates",
                 {"56.11", "56.30"},
                 "56.21",
                 "56.2",
                 "56.2050000000000000000000000000000000000000"},
        MeanCase{"DuplicatesOfOtherPlaces",
                 {"71.3", "71.405"},
                 "71.35",
                 "71.4",
                 "71.3525000000000000000000000000000000000000"},
        MeanCase{"TriplicatesWithoutAnEnd",
                 {"4.10", "4.02", "4.11"},
                 "4.08",
                 "4.1",
                 "4.0766666666666666666666666666666666666666"},
        MeanCase{"TriplicatesAtATie",
                 {"1.001", "1.002", "1.012"},
                 "1.01",
                 "1.0",
                 "1.0050000000000000000000000000000000000000"},
        MeanCase{"One", {"5.555"}, "5.56", "5.6", "5.5550000000000000000000000000000000000000"},
        MeanCase{"None", {}, "0.00", "0.0", "0.0000000000000000000000000000000000000000"}),
    testing::CaseName{});

// The figure's double is the one nearest to the exact mean, not the mean of the doubles.
TEST(MeanFigureTest, ItsValueIsTheDoubleNearestTheExactMean) {
    const DecimalFigure mean = DecimalFigure::MeanOf(
        {DecimalFigure::FromTyped("56.11").value(), DecimalFigure::FromTyped("56.30").value()});
    EXPECT_EQ(mean.value(), 56.205);
    EXPECT_EQ(mean, DecimalFigure::FromTyped("56.2050").value());
}

}  // namespace
}  // namespace carvex
