#include "core/files/recent_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace carvex {
namespace {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The list comes back as written, newest first; the newest run goes in front once, and the
// oldest past eight go.
TEST(RecentFilesTest, KeepsTheLastEightNewestFirst) {
    const testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "recent-files.conf";
    std::vector<std::string> files;
    for (int i = 1; i <= 10; ++i) {
        files = WithRecentFile(files, "/data/batch" + std::to_string(i) + ".txt");
    }
    files = WithRecentFile(files, "/data/batch5.txt");
    ASSERT_TRUE(WriteRecentFiles(file, files).ok());
    const std::vector<std::string> read = ReadRecentFiles(file);
    const std::vector<std::string> expected = {
        "/data/batch5.txt", "/data/batch10.txt", "/data/batch9.txt", "/data/batch8.txt",
        "/data/batch7.txt", "/data/batch6.txt",  "/data/batch4.txt", "/data/batch3.txt"};
    EXPECT_EQ(read, expected);
}

// A file written by hand or damaged gives what it holds that is a path: no empty lines,
// control characters, repeats or lines past the limit; CR LF line ends are read too.
TEST(RecentFilesTest, ReadsOnlyPathsFromADamagedFile) {
    const testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "recent-files.conf";
    WriteBytes(file, "/a.txt\r\n\n/b\x1b[2J.txt\n/a.txt\n" + std::string(5000, 'x') +
                         "\n/c & d.txt\n/\xE7\xB5\x90\xE6\x9E\x9C.txt");
    EXPECT_EQ(ReadRecentFiles(file),
              (std::vector<std::string>{"/a.txt", "/c & d.txt", "/\xE7\xB5\x90\xE6\x9E\x9C.txt"}));
    EXPECT_TRUE(ReadRecentFiles(folder.path() / "missing.conf").empty());
    EXPECT_TRUE(ReadRecentFiles(folder.path()).empty());  // a folder
}

}  // namespace
}  // namespace carvex
