// Files that are not what they should be: devices, FIFOs, folders, links, huge files, and
// names planted where the writers put their temporary files. Nothing hangs, nothing is written
// through a planted name, and every refusal names the file.
#include <gtest/gtest.h>

#if defined(__unix__)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "core/files/atomic_file.h"
#include "core/files/data_file.h"
#include "core/files/regular_file.h"
#include "core/files/settings_file.h"
#include "tests/support/batch_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

namespace fs = std::filesystem;

class HostileFilesTest : public ::testing::Test {
  protected:
    // A folder of this test run's own, so two runs at once never meet.
    testing::TempFolder m_scratch;
    void SetUp() override {
        m_directory =
            m_scratch.path() /
            ("carvex-hostile-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_directory);
        fs::create_directories(m_directory);
    }
    void TearDown() override { fs::remove_all(m_directory); }

    fs::path write(const std::string& name, const std::string& bytes) const {
        const fs::path path = m_directory / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

#if defined(__unix__)
    fs::path fifo(const std::string& name) const {
        const fs::path path = m_directory / name;
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path;
    }
#endif

    fs::path m_directory;
};

#if defined(__unix__)
struct UnreadableCase {
    const char* name;
    const char* path;  // absolute, or in the test's folder
    const char* reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableFilesTest : public HostileFilesTest,
                            public ::testing::WithParamInterface<UnreadableCase> {};

// Each of these would hang a reader (an endless device, a FIFO without a writer) or have it read
// a folder; all are refused at once, naming what stands there.
TEST_P(UnreadableFilesTest, OnlyRegularFilesAreRead) {
    const UnreadableCase& c = GetParam();
    fs::create_symlink("/dev/zero", m_directory / "zero-link");
    fs::create_symlink("/dev/null", m_directory / "null-link");
    fs::create_directory(m_directory / "folder");
    fifo("fifo");
    const fs::path path = fs::path(c.path).is_absolute() ? fs::path(c.path) : m_directory / c.path;

    const FileContents contents = ReadRegularFile(path, kMaxTableFileBytes);
    ASSERT_FALSE(contents.status.ok()) << path;
    EXPECT_EQ(contents.status.message(), c.reason) << path;
    EXPECT_FALSE(contents.notFound);

    const DataFileReading loaded = ReadDataFile(path, false);
    ASSERT_FALSE(loaded.status.ok());
    EXPECT_EQ(loaded.status.message(),
              std::string(kDataFileIoError) + "\n" + path.string() + ": " + c.reason);
    EXPECT_TRUE(loaded.elements.elements.empty());

    const SettingsReading settings = ReadSettingsFile(path);
    ASSERT_FALSE(settings.status.ok());
    EXPECT_EQ(settings.status.message(), path.string() + ": " + c.reason);
    EXPECT_EQ(settings.options.reportStyle, Options{}.reportStyle);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnreadableFilesTest,
    ::testing::Values(
        UnreadableCase{"Device", "/dev/zero", "a device, not a regular file"},
        UnreadableCase{"LinkToAnEndlessDevice", "zero-link", "a device, not a regular file"},
        UnreadableCase{"LinkToAnEmptyDevice", "null-link", "a device, not a regular file"},
        UnreadableCase{"Fifo", "fifo", "a FIFO, not a regular file"},
        UnreadableCase{"Folder", "folder", "a folder, not a regular file"}),
    testing::CaseName{});
#endif

TEST_F(HostileFilesTest, FilesAreReadUpToTheirBound) {
    const fs::path exact = write("exact", std::string(1000, 'x'));
    const FileContents within = ReadRegularFile(exact, 1000);
    ASSERT_TRUE(within.status.ok());
    EXPECT_EQ(within.bytes.size(), 1000u);

    const FileContents over = ReadRegularFile(exact, 999);
    ASSERT_FALSE(over.status.ok());
    EXPECT_TRUE(over.bytes.empty());

    const fs::path big = write("big.tmp", std::string(kMaxTableFileBytes + 1, ' '));
    const SettingsReading settings = ReadSettingsFile(big);
    ASSERT_FALSE(settings.status.ok());
    EXPECT_EQ(settings.status.message(), big.string() + ": larger than 1 MiB");

    const FileContents missing = ReadRegularFile(m_directory / "none", 10);
    EXPECT_TRUE(missing.notFound);
    EXPECT_TRUE(ReadSettingsFile(m_directory / "none").status.ok());
}

// Each solvent formula nests a group of an abbreviation's groups 80 deep: every one stays
// within the bound of one formula, but 63 of them would take seconds before the window shows.
// Together they pass the load's bound, and the file is refused.
TEST_F(HostileFilesTest, SolventFormulasThatTogetherTakeTooLongAreRefused) {
    std::string nested = std::string(80, '(') + std::string(10, 'A');
    for (int i = 0; i < 80; ++i) {
        nested += ")3";
    }
    nested.resize(255);
    std::string file = "4 C 6 12 H 1 1 N 7 14 O 8 16\n1 A ";
    for (int i = 0; i < 63; ++i) {
        file += "(H)3";
    }
    file += "\n64 none -\n";
    for (int i = 0; i < 63; ++i) {
        file += "S" + std::to_string(i) + " " + nested + "\n";
    }
    std::istringstream in(file);
    const DataFileReading loaded = ReadDataStream(in, false);
    ASSERT_FALSE(loaded.status.ok());
    EXPECT_EQ(loaded.status.message(), std::string(kDataFileIoError) +
                                           "\nThe solvent formulas together nest their groups "
                                           "too deeply to be read.");
    EXPECT_TRUE(loaded.solvents.solvents.empty());

    // A few of them load.
    file.resize(file.find("S3 "));
    file.replace(file.find("64 none"), 7, "3 none");
    std::istringstream few(file);
    const DataFileReading three = ReadDataStream(few, false);
    ASSERT_TRUE(three.status.ok());
    EXPECT_EQ(three.solvents.solvents.size(), 3u);
    EXPECT_EQ(three.solvents.solvents[1].problem, "");
}

#if defined(__unix__)
// A link planted under a name a writer might take for its temporary file, or under any name
// beside the target, is never written through.
TEST_F(HostileFilesTest, APlantedTemporaryNameIsNeverFollowed) {
    const fs::path victim = write("victim", "keep me");
    for (const char* planted : {"cvx.tmp.partial", ".cvx.tmp.partial", "cvx.tmp.new"}) {
        fs::create_symlink(victim, m_directory / planted);
    }
    const fs::path target = write("cvx.tmp", "0 0 1 0 1 3\n");
    ASSERT_TRUE(WriteSettingsFile(target, Options{}).ok());
    EXPECT_EQ(testing::ReadFileBytes(victim), "keep me");
    EXPECT_EQ(testing::ReadFileBytes(target), FormatSettings(Options{}));
    EXPECT_EQ(testing::FolderEntries(m_directory),
              (std::vector<std::string>{".cvx.tmp.partial", "cvx.tmp", "cvx.tmp.new",
                                        "cvx.tmp.partial", "victim"}));
}

// A data file kept as a link (a dotfile manager's) stays a link; the file it names, in its own
// folder, gets the new contents and keeps its mode.
TEST_F(HostileFilesTest, ALinkedTargetIsWrittenThroughAndStaysALink) {
    fs::create_directory(m_directory / "dotfiles");
    const fs::path real = write("dotfiles/cvx.dat", "old tables");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("dotfiles/cvx.dat", m_directory / "cvx.dat");
    fs::create_symlink("cvx.dat", m_directory / "second-link");

    ASSERT_TRUE(WriteFileAtomically(m_directory / "second-link", "new tables").ok());
    EXPECT_TRUE(fs::is_symlink(m_directory / "cvx.dat"));
    EXPECT_TRUE(fs::is_symlink(m_directory / "second-link"));
    EXPECT_EQ(testing::ReadFileBytes(real), "new tables");
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(testing::FolderEntries(m_directory / "dotfiles"),
              std::vector<std::string>{"cvx.dat"});

    // A dangling link gets its file made where it points.
    fs::create_symlink("dotfiles/new.tmp", m_directory / "dangling");
    ASSERT_TRUE(WriteFileAtomically(m_directory / "dangling", "made").ok());
    EXPECT_TRUE(fs::is_symlink(m_directory / "dangling"));
    EXPECT_EQ(testing::ReadFileBytes(m_directory / "dotfiles" / "new.tmp"), "made");
}

struct UnwritableCase {
    const char* name;
    const char* path;  // in the test's folder
    const char* reason;
};

void PrintTo(const UnwritableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnwritableTargetsTest : public HostileFilesTest,
                              public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTargetsTest, TargetsThatAreNotRegularFilesAreRefused) {
    const UnwritableCase& c = GetParam();
    fs::create_symlink("/dev/zero", m_directory / "cvx.tmp");
    fs::create_directory(m_directory / "folder");
    fs::create_symlink("loop-b", m_directory / "loop-a");
    fs::create_symlink("loop-a", m_directory / "loop-b");
    fifo("fifo");
    const fs::path path = m_directory / c.path;
    const Status written = WriteFileAtomically(path, "options");
    ASSERT_FALSE(written.ok()) << path;
    EXPECT_EQ(written.message(), path.string() + ": " + c.reason);
    // The device is still the device, with its own mode, and nothing was left beside it.
    EXPECT_TRUE(fs::is_symlink(m_directory / "cvx.tmp"));
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
    EXPECT_EQ(testing::FolderEntries(m_directory),
              (std::vector<std::string>{"cvx.tmp", "fifo", "folder", "loop-a", "loop-b"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnwritableTargetsTest,
    ::testing::Values(UnwritableCase{"LinkToADevice", "cvx.tmp", "a device, not a regular file"},
                      UnwritableCase{"Fifo", "fifo", "a FIFO, not a regular file"},
                      UnwritableCase{"Folder", "folder", "a folder, not a regular file"},
                      UnwritableCase{"LinkLoop", "loop-a", "Too many levels of symbolic links"}),
    testing::CaseName{});

// A new file gets the user's usual mode, never a device's or the temporary file's 0600.
TEST_F(HostileFilesTest, ANewFileGetsTheUsersDefaultMode) {
    const mode_t mask = umask(027);
    const Status written = WriteFileAtomically(m_directory / "new.dat", "bytes");
    umask(mask);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(fs::status(m_directory / "new.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
#endif

}  // namespace
}  // namespace carvex
