/*
 * Tests the number reading and writing helpers. ScanNumber and ParseNumber, like ScanInteger and
 * ParseInteger, take the longest numeric prefix of a text and report whether one was found.
 * FormatFixed writes a fixed count of decimals, rounds half up and pads on the left.
 * FormatThreeSignificant and FormatTypedQuantity write amounts for display. Each helper is checked
 * against a table of cases, and one more test checks that a German numeric locale changes neither
 * reading nor writing.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace carvex {
namespace {

// One row: the text, the value ParseNumber must give, and whether ScanNumber finds a number; rows
// that find none expect 0.0.
struct NumberCase {
    const char* text;
    double value;
    bool found;
};

class ParseNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Both functions are checked on every row, so ParseNumber must agree with the scan's value,
// including 0.0 when nothing is found.
TEST_P(ParseNumberTest, TakesTheLongestNumericPrefix) {
    const NumberCase& c = GetParam();
    const NumberScan scan = ScanNumber(c.text);
    EXPECT_EQ(scan.found, c.found) << c.text;
    EXPECT_EQ(scan.value, c.value) << c.text;
    EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
}

// Leading white space is skipped, but a space after the sign ends the number (" - 1" finds none).
// The prefix stops where it can no longer continue: "1.2.3" gives 1.2, "1e+" gives 1 with the
// unfinished exponent dropped, "0x10" reads only the 0, and "1,5" reads only the 1. The words inf
// and nan are not numbers. Overflow gives a signed infinity and underflow gives 0.0, even with an
// exponent too long for any integer type.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseNumberTest,
    ::testing::Values(
        NumberCase{"59.125", 59.125, true}, NumberCase{"+0.1", 0.1, true},
        NumberCase{"-2.5", -2.5, true}, NumberCase{"5e-2", 0.05, true},
        NumberCase{"1E3", 1000.0, true}, NumberCase{".5", 0.5, true}, NumberCase{"3.", 3.0, true},
        NumberCase{"  \t\r\n 7", 7.0, true}, NumberCase{"12.5abc", 12.5, true},
        NumberCase{"1.2.3", 1.2, true}, NumberCase{"1e", 1.0, true}, NumberCase{"1e+", 1.0, true},
        NumberCase{"2e-x", 2.0, true}, NumberCase{"0x10", 0.0, true}, NumberCase{"1,5", 1.0, true},
        NumberCase{"", 0.0, false}, NumberCase{"abc", 0.0, false}, NumberCase{".", 0.0, false},
        NumberCase{"+", 0.0, false}, NumberCase{"-.", 0.0, false}, NumberCase{"inf", 0.0, false},
        NumberCase{"nan", 0.0, false}, NumberCase{" - 1", 0.0, false},
        NumberCase{"1e400", std::numeric_limits<double>::infinity(), true},
        NumberCase{"-1e400", -std::numeric_limits<double>::infinity(), true},
        NumberCase{"1e-400", 0.0, true},
        NumberCase{"0.000000000000000000000000000001e-300", 0.0, true},
        NumberCase{"100000000000000000000000000000e300", std::numeric_limits<double>::infinity(),
                   true},
        NumberCase{"1e99999999999999999999999", std::numeric_limits<double>::infinity(), true}));

// When setlocale returns null, the locale is left unchanged, so the skip needs no cleanup.
TEST(ParseNumberTest, IgnoresTheUserLocale) {
    // A German desktop writes 1,5; data files and fields always use the point.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed here "
                        "(as root: localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
    }
    EXPECT_EQ(ParseNumber("1.5"), 1.5);
    // The comma is the decimal separator of this locale, yet ParseNumber still stops at it and
    // gives 1.0.
    EXPECT_EQ(ParseNumber("1,5"), 1.0);
    EXPECT_EQ(FormatFixed(1.5, 2), "1.50");
    // An EXPECT failure does not return, so this line always restores the C locale for the tests
    // that follow.
    std::setlocale(LC_NUMERIC, "C");
}

struct IntegerCase {
    const char* text;
    int value;
    bool found;
};

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, ReadsSignAndLeadingDigits) {
    const IntegerCase& c = GetParam();
    EXPECT_EQ(ScanInteger(c.text).found, c.found) << c.text;
    EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

// Digits stop at the first non-digit, so "7.9" gives 7 with no rounding. Values beyond int range
// clamp to 2147483647 or -2147483648 instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseIntegerTest,
    ::testing::Values(IntegerCase{"30", 30, true}, IntegerCase{"+7", 7, true},
                      IntegerCase{"-3", -3, true}, IntegerCase{"  12 compounds", 12, true},
                      IntegerCase{"7.9", 7, true}, IntegerCase{"3x", 3, true},
                      IntegerCase{"abc", 0, false}, IntegerCase{"", 0, false},
                      IntegerCase{"-", 0, false},
                      IntegerCase{"99999999999999999999", 2147483647, true},
                      IntegerCase{"-99999999999999999999", -2147483647 - 1, true}));

// The width is a minimum field width; the text is padded on the left to reach it and is never cut.
struct FormatCase {
    double value;
    int decimals;
    int width;
    const char* text;
};

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, RoundsTheSeventeenDigitExpansionHalfUp) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.width), c.text)
        << c.value << " with " << c.decimals << " decimals, width " << c.width;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatFixedTest,
    ::testing::Values(
        // Exact ties round up, where printf would round to even.
        FormatCase{0.125, 2, 4, "0.13"}, FormatCase{59.125, 2, 4, "59.13"},
        FormatCase{0.375, 2, 0, "0.38"}, FormatCase{2.5, 0, 0, "3"},
        // 2.675 is 2.67499999999999982236431605997495353221893310546875 in binary.
        FormatCase{2.675, 2, 4, "2.67"}, FormatCase{1.005, 2, 0, "1.00"},
        // 0.285 is 0.28499999999999998 to 17 digits.
        FormatCase{0.285, 2, 0, "0.28"},
        // Rounding that carries across digits and adds one.
        FormatCase{9.995, 2, 4, "9.99"}, FormatCase{9.9951, 2, 4, "10.00"},
        FormatCase{99.995, 2, 4, "100.00"}, FormatCase{99.999, 2, 7, " 100.00"},
        FormatCase{0.995, 2, 0, "1.00"}, FormatCase{0.9999999, 6, 0, "1.000000"},
        // Widths pad on the left and never cut.
        FormatCase{3.14159, 2, 7, "   3.14"}, FormatCase{12345.678, 2, 7, "12345.68"},
        FormatCase{1.0, 2, 4, "1.00"}, FormatCase{0.0, 2, 4, "0.00"},
        FormatCase{300.0, 2, 7, " 300.00"},
        // Negative values round away from zero and keep their sign.
        FormatCase{-0.125, 2, 0, "-0.13"}, FormatCase{-2.675, 2, 0, "-2.67"},
        FormatCase{-1.5, 2, 7, "  -1.50"}, FormatCase{-0.001, 2, 0, "-0.00"},
        // Six decimals, as the data file writes atomic weights and group counts.
        FormatCase{12.011, 6, 0, "12.011000"}, FormatCase{18.998403162, 6, 0, "18.998403"},
        FormatCase{1.0000005, 6, 0, "1.000001"}, FormatCase{6.0, 6, 0, "6.000000"},
        FormatCase{1.0 / 3.0, 6, 0, "0.333333"}, FormatCase{2.0 / 3.0, 6, 0, "0.666667"},
        // Few and many decimals.
        FormatCase{0.5, 0, 0, "1"}, FormatCase{0.49, 0, 0, "0"}, FormatCase{0.05, 1, 0, "0.1"},
        FormatCase{0.005, 2, 0, "0.01"}, FormatCase{0.0049, 2, 0, "0.00"},
        FormatCase{1e-7, 2, 0, "0.00"}, FormatCase{0.1, 20, 0, "0.10000000000000001000"},
        FormatCase{1e20, 2, 0, "100000000000000000000.00"},
        FormatCase{123456789012345678.0, 0, 0, "123456789012345680"}, FormatCase{7.0, -3, 0, "7"},
        // Values that are not numbers print as C does, so nothing crashes on them.
        FormatCase{std::numeric_limits<double>::infinity(), 2, 5, "  inf"},
        FormatCase{-std::numeric_limits<double>::infinity(), 2, 0, "-inf"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), 2, 0, "nan"}));

// The largest double has 309 integer digits, so six decimals make 309 + 1 + 6 = 316 characters.
// The writer must not truncate this, and the first 17 digits must match the value.
TEST(FormatFixedTest, SixDecimalsOfTheLargestDoubleHave309IntegerDigits) {
    const std::string text = FormatFixed(std::numeric_limits<double>::max(), 6);
    EXPECT_EQ(text.size(), 309u + 7u);
    EXPECT_EQ(text.substr(0, 17), "17976931348623157");
    EXPECT_EQ(text.substr(309), ".000000");
}

struct QuantityCase {
    double value;
    const char* text;
};

void PrintTo(const QuantityCase& c, std::ostream* os) {
    *os << c.value;
}

class ThreeSignificantTest : public ::testing::TestWithParam<QuantityCase> {};

TEST_P(ThreeSignificantTest, ShowsThreeSignificantDigitsWithAtLeastTwoDecimals) {
    EXPECT_EQ(FormatThreeSignificant(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ThreeSignificantTest,
    ::testing::Values(
        // 0.05 g and 0.005 g of benzene (78.114 g/mol), and 12 g at a weight of 300.
        QuantityCase{0.05 / 78.114, "0.000640"}, QuantityCase{0.005 / 78.114, "0.0000640"},
        QuantityCase{12.0 / 300.0, "0.0400"}, QuantityCase{600.0, "600.00"},
        QuantityCase{12.0 / 34.0, "0.353"}, QuantityCase{1.5, "1.50"},
        QuantityCase{12345.678, "12345.68"},
        // Rounding may add a digit: 0.0009995 is 0.00100 to three significant digits.
        QuantityCase{0.0009995, "0.00100"},
        // No more than 15 decimals, whatever is left to show.
        QuantityCase{1e-20, "0.000000000000000"}, QuantityCase{4.56e-14, "0.000000000000046"}));

class TypedQuantityTest : public ::testing::TestWithParam<QuantityCase> {};

// The table expects at least two decimals and at most six, with trailing zeros past the second
// dropped. 0.005 gives "0.005" and 1.23456789 gives "1.234568". 0.0000001, which is zero at six
// decimals, gives "0".
TEST_P(TypedQuantityTest, ShowsTheValueAsTyped) {
    EXPECT_EQ(FormatTypedQuantity(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, TypedQuantityTest,
                         ::testing::Values(QuantityCase{12.0, "12.00"}, QuantityCase{2.0, "2.00"},
                                           QuantityCase{0.05, "0.05"}, QuantityCase{0.5, "0.50"},
                                           QuantityCase{0.005, "0.005"},
                                           QuantityCase{0.1234, "0.1234"},
                                           QuantityCase{1.23456789, "1.234568"},
                                           QuantityCase{0.0000001, "0"}));

}  // namespace
}  // namespace carvex
