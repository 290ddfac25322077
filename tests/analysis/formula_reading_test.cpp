/*
 * Checks the one-line summary FormulaReadingLine gives for typed formula text: the formula as read
 * with its weight, an empty line for empty or blank input, or a message for text it stops reading
 * or a symbol missing from the element table.
 */
#include "analysis/formula_reading.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

struct ReadingCase {
    const char* name;
    const char* typed;
    bool ignoreCase;
    const char* line;
};

class FormulaReadingLineTest : public ::testing::TestWithParam<ReadingCase> {};

// Whole weights: C 12, H 1, N 14, O 16, Cl 35.5.
TEST_P(FormulaReadingLineTest, ShowsHowTheFormulaReads) {
    const ReadingCase& c = GetParam();
    const ProgramState state = testing::WholeWeightState();
    EXPECT_EQ(FormulaReadingLine(c.typed, state.elements, c.ignoreCase), c.line);
}

// With whole weights Ph2*0.5H2O reads as C12H10 plus H1O0.5, so C12H11O0.5, and the weight is 144
// + 11 + 8 = 163.
INSTANTIATE_TEST_SUITE_P(
    Table, FormulaReadingLineTest,
    ::testing::Values(
        ReadingCase{"Empty", "", false, ""}, ReadingCase{"Blanks", "  ", false, ""},
        ReadingCase{"Read", "CH3OH", false, "CH4O  MW 32.00"},
        ReadingCase{"AbbreviationAndAdduct", "Ph2*0.5H2O", false, "C12H11O0.5  MW 163.00"},
        ReadingCase{"Refused", "CH4 H2O", false, "Not understood from \" H2O\" on."},
        ReadingCase{"UnknownSymbol", "C6H5Br", false, "Br is not in the element table."},
        ReadingCase{"Warning", "C.5H", false,
                    "C0.5H  MW 7.00  C.5 read as C0.5; write \xC2\xB7 for an adduct."}),
    testing::CaseName{});

}  // namespace
}  // namespace carvex
