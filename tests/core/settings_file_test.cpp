/*
 * Tests ReadSettingsText, which reads up to six whitespace-separated integers into Options in
 * field order. Every field from the first unreadable value on keeps its default. ReadSettingsFile
 * gives those defaults when the file is missing. Each table row pairs an input text with the six
 * values expected, and the test compares them field by field.
 */
#include "core/files/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

namespace carvex {
namespace {

struct SettingsCase {
    const char* name;
    std::string text;
    Options options;
};

// Arguments follow the Options field order, so the defaults read Make(0, 0, 1, 0, 1, 3).
constexpr Options Make(int sum, int ignoreCase, int style, int water, int thirds, int best) {
    return {sum, ignoreCase, style, water, thirds, best};
}

class ReadSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

// For example, "1 x 3 1 1 1" reads 1 into the first field and stops at x. The other five fields
// keep 0, 1, 0, 1, 3, even though valid numbers follow.
TEST_P(ReadSettingsTest, TakesTheValuesBeforeTheFirstBadOne) {
    const SettingsCase& c = GetParam();
    const Options read = ReadSettingsText(c.text);
    EXPECT_EQ(read.minimizeErrorSum, c.options.minimizeErrorSum);
    EXPECT_EQ(read.ignoreCase, c.options.ignoreCase);
    EXPECT_EQ(read.reportStyle, c.options.reportStyle);
    EXPECT_EQ(read.waterOnAtStart, c.options.waterOnAtStart);
    EXPECT_EQ(read.calcThirds, c.options.calcThirds);
    EXPECT_EQ(read.showBestThree, c.options.showBestThree);
}

// In HugeValueSaturates, 99999999999 clamps to 2147483647 and reading goes on, so the 0 after it
// still fills the second field. Values out of any sensible range, such as -1 or 7, are kept as
// read.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadSettingsTest,
    ::testing::Values(
        SettingsCase{"Empty", "", Make(0, 0, 1, 0, 1, 3)},
        SettingsCase{"AsWritten", "1 1 4 1 0 1\n", Make(1, 1, 4, 1, 0, 1)},
        SettingsCase{"CrLf", "1 0 5 0 1 3\r\n", Make(1, 0, 5, 0, 1, 3)},
        SettingsCase{"OnlyThree", "1 1 2", Make(1, 1, 2, 0, 1, 3)},
        SettingsCase{"SpreadOverLines", " 0\n\t1\n\n3 1 1 1", Make(0, 1, 3, 1, 1, 1)},
        SettingsCase{"StopsAtTheFirstBadValue", "1 x 3 1 1 1", Make(1, 0, 1, 0, 1, 3)},
        SettingsCase{"DigitsBeforeLettersCount", "1 1 2abc 1 1 1", Make(1, 1, 2, 0, 1, 3)},
        SettingsCase{"ValuesKeptWithoutRangeCheck", "-1 7 9 2 0 2", Make(-1, 7, 9, 2, 0, 2)},
        SettingsCase{"SignedValues", "+1 -0 +3 0 1 3", Make(1, 0, 3, 0, 1, 3)},
        SettingsCase{"HugeValueSaturates", "99999999999 0", Make(2147483647, 0, 1, 0, 1, 3)},
        SettingsCase{"ExtraValuesIgnored", "0 0 1 0 1 3 5 5", Make(0, 0, 1, 0, 1, 3)},
        SettingsCase{"BinaryGarbage", std::string("\0\xff\x01", 3), Make(0, 0, 1, 0, 1, 3)}),
    testing::CaseName{});

TEST(ReadSettingsFileTest, MissingFileGivesTheDefaults) {
    const Options read = ReadSettingsFile(testing::TempFolder() / "none.tmp").options;
    EXPECT_EQ(read.reportStyle, 1);
    EXPECT_EQ(read.showBestThree, 3);
    EXPECT_EQ(read.calcThirds, 1);
}

TEST(ReadSettingsFileTest, ReadsTheFile) {
    const testing::TempFolder folder;
    const auto path = folder / "settings.tmp";
    std::ofstream(path, std::ios::binary) << "1 1 2 1 0 1\r\n";
    // A CR LF line end reads the same as a plain newline.
    const Options read = ReadSettingsFile(path).options;
    EXPECT_EQ(read.minimizeErrorSum, 1);
    EXPECT_EQ(read.reportStyle, 2);
    EXPECT_EQ(read.showBestThree, 1);
}

}  // namespace
}  // namespace carvex
