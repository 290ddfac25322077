#include "core/text_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace carvex {
namespace {

// "é" is two bytes, "漢" three: a cut never leaves a part of one.
struct LimitCase {
    const char* name;
    std::string target;
    std::string text;
    std::size_t limit;
    std::string prepended;
    std::string appended;
};

class TextLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TextLimitTest, KeepsTheNewTextAndCutsTheEndOnACharacterBoundary) {
    const LimitCase& c = GetParam();
    std::string prepended = c.target;
    PrependWithinLimit(prepended, c.text, c.limit);
    EXPECT_EQ(prepended, c.prepended);
    std::string appended = c.target;
    AppendWithinLimit(appended, c.text, c.limit);
    EXPECT_EQ(appended, c.appended);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextLimitTest,
    ::testing::Values(LimitCase{"Fits", "old", "new", 10, "newold", "oldnew"},
                      LimitCase{"ExactlyAtTheLimit", "old", "new", 6, "newold", "oldnew"},
                      LimitCase{"OldEndLost", "old", "new", 4, "newo", "oldn"},
                      LimitCase{"NewTextAlone", "old", "new", 3, "new", "old"},
                      LimitCase{"TwoByteCharacterNotSplit", "\xc3\xa9\xc3\xa9", "ab", 5,
                                "ab\xc3\xa9",
                                "\xc3\xa9\xc3\xa9"
                                "a"},
                      LimitCase{"ThreeByteCharacterNotSplit", "x", "\xe6\xbc\xa2\xe6\xbc\xa2", 5,
                                "\xe6\xbc\xa2x", "x\xe6\xbc\xa2"},
                      LimitCase{"TargetOverTheLimit", "old", "", 2, "ol", "old"}),
    testing::CaseName{});

TEST(CutAtCharacterBoundaryTest, StopsBeforeAPartialCharacter) {
    EXPECT_EQ(CutAtCharacterBoundary("a\xc3\xa9", 2), "a");
    EXPECT_EQ(CutAtCharacterBoundary("a\xc3\xa9", 3), "a\xc3\xa9");
    EXPECT_EQ(CutAtCharacterBoundary("abc", 0), "");
}

TEST(CountBlocksTest, CountsBlockEndsAndATrailingPart) {
    EXPECT_EQ(CountBlocks(""), 0u);
    EXPECT_EQ(CountBlocks("A\r\n\r\n"), 1u);
    EXPECT_EQ(CountBlocks("A\r\n\r\nB\r\n\r\nrest"), 3u);
}

}  // namespace
}  // namespace carvex
