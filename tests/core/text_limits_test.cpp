/*
 * Checks that CutAtCharacterBoundary keeps the longest prefix that fits a byte limit and ends on a
 * whole character, using a table of named cases, and that CountBlocks counts blank-line endings
 * plus any text left after the last one.
 */
#include "core/text/text_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace carvex {
namespace {

// "é" is two bytes, "漢" three: a cut never leaves a part of one.
struct CutCase {
    const char* name;
    std::string text;
    std::size_t limit;
    std::string cut;
};

// gtest calls this overload to print a case, so a failing case shows its name rather than its raw
// bytes.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class CutAtCharacterBoundaryTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutAtCharacterBoundaryTest, KeepsTheLongestPrefixOfWholeCharacters) {
    EXPECT_EQ(CutAtCharacterBoundary(GetParam().text, GetParam().limit), GetParam().cut);
}

// In ThreeByteCharacterNotSplit the limit of 5 reaches into the second three-byte character, so
// only bytes 1 to 3 are kept.
INSTANTIATE_TEST_SUITE_P(
    Table, CutAtCharacterBoundaryTest,
    ::testing::Values(
        CutCase{"Fits", "new", 10, "new"}, CutCase{"ExactlyAtTheLimit", "newold", 6, "newold"},
        CutCase{"EndLost", "newold", 4, "newo"}, CutCase{"NothingKept", "abc", 0, ""},
        CutCase{"TwoByteCharacterNotSplit", "a\xc3\xa9", 2, "a"},
        CutCase{"TwoByteCharacterWhole", "a\xc3\xa9", 3, "a\xc3\xa9"},
        CutCase{"ThreeByteCharacterNotSplit", "\xe6\xbc\xa2\xe6\xbc\xa2", 5, "\xe6\xbc\xa2"},
        CutCase{"ThreeByteCharacterAtTheLimit", "x\xe6\xbc\xa2y", 4, "x\xe6\xbc\xa2"}),
    testing::CaseName{});

TEST(CountBlocksTest, CountsBlockEndsAndATrailingPart) {
    EXPECT_EQ(CountBlocks(""), 0u);
    // No text follows the only "\r\n\r\n", so there is no trailing part and the count is 1.
    EXPECT_EQ(CountBlocks("A\r\n\r\n"), 1u);
    // Two block endings plus the trailing "rest" give 3.
    EXPECT_EQ(CountBlocks("A\r\n\r\nB\r\n\r\nrest"), 3u);
}

}  // namespace
}  // namespace carvex
