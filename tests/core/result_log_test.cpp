/*
 * Tests that WriteResultLog leaves a file holding exactly the given text, byte for byte, and
 * replaces a longer file whole. A refused write must report failure and leave the old file as it
 * was. One test also checks FormatSettings, WriteSettingsFile and ReadSettingsFile against each
 * other. All paths come from Scratch, so every file lives in one temporary folder.
 */
#include "core/files/result_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files/settings_file.h"
#include "tests/support/batch_fixture.h"
#include "tests/support/temp_folder.h"

namespace carvex {
namespace {

namespace fs = std::filesystem;

// A folder of this run's own: two runs at once never write the same file.
fs::path Scratch(const char* name) {
    // This is a function-local static, so the folder is made on the first call and shared by every
    // test here; each test picks its own file name.
    static const testing::TempFolder folder;
    return folder / name;
}

TEST(ResultLogTest, HoldsTheTextAndNothingElse) {
    const fs::path path = Scratch("empty.txt");
    // An empty text gives an empty file, and the CR LF pairs and trailing blank below come back
    // unchanged, so no line-end conversion takes place.
    ASSERT_TRUE(WriteResultLog(path, "").ok());
    EXPECT_EQ(testing::ReadFileBytes(path), "");

    const std::string text = "mol: CH4 \r\nCH4 C, 75.00\r\n\r\n";
    ASSERT_TRUE(WriteResultLog(path, text).ok());
    EXPECT_EQ(testing::ReadFileBytes(path), text);
}

TEST(ResultLogTest, ReplacesALongerFileWhole) {
    const fs::path path = Scratch("longer.txt");
    // There are 100000 bytes before and 3 written, so the file must end up 3 bytes long rather
    // than keep the old tail.
    std::ofstream(path, std::ios::binary) << std::string(100000, 'x');
    ASSERT_TRUE(WriteResultLog(path, "new").ok());
    EXPECT_EQ(testing::ReadFileBytes(path), "new");
}

TEST(ResultLogTest, AFullResultTextGivesAFileOfItsSize) {
    const fs::path path = Scratch("full.txt");
    ASSERT_TRUE(WriteResultLog(path, std::string(65535, 'r')).ok());
    EXPECT_EQ(fs::file_size(path), 65535u);
}

TEST(ResultLogTest, AReadOnlyFileIsReportedAndKept) {
    const fs::path path = Scratch("readonly.txt");
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << "kept";
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_FALSE(WriteResultLog(path, "new").ok());
    EXPECT_EQ(testing::ReadFileBytes(path), "kept");
    fs::permissions(path, fs::perms::owner_all);
}

TEST(SettingsFileTest, WritesTheSixValuesOnOneLine) {
    // Default Options write as 0 0 1 0 1 3, and negative or large values go out as they are, with
    // a single newline at the end.
    EXPECT_EQ(FormatSettings({}), "0 0 1 0 1 3\n");
    EXPECT_EQ(FormatSettings({1, 1, 9, 1, 0, 2}), "1 1 9 1 0 2\n");
    EXPECT_EQ(FormatSettings({-1, 0, 0, 0, 0, 0}), "-1 0 0 0 0 0\n");
    const fs::path path = Scratch("cvx.tmp");
    ASSERT_TRUE(WriteSettingsFile(path, {1, 0, 4, 1, 1, 1}).ok());
    EXPECT_EQ(testing::ReadFileBytes(path), "1 0 4 1 1 1\n");
    // Reading back what WriteSettingsFile wrote gives the same values.
    const Options back = ReadSettingsFile(path).options;
    EXPECT_EQ(back.reportStyle, 4);
    EXPECT_EQ(back.showBestThree, 1);
}

}  // namespace
}  // namespace carvex
