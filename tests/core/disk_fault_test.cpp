// Faults of the disk under the program's writers: whatever happens, the old file is either kept
// whole or replaced whole, and the writer says whether it worked.
#include <gtest/gtest.h>

#if defined(__unix__)
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/files/atomic_file.h"
#include "core/files/data_file.h"
#include "core/files/result_log.h"
#include "core/files/settings_file.h"
#include "tests/support/batch_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, m_directory, and removes it afterwards, even where a
// test left it read-only or mounted over.
class DiskFaultTest : public ::testing::Test {
  protected:
    // A folder of this test run's own, so two runs at once never meet.
    testing::TempFolder m_scratch;
    void SetUp() override {
        // The folder is named after the running test, and leftovers of an earlier run are removed
        // before it is made afresh.
        m_directory =
            m_scratch.path() /
            ("carvex-disk-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        RemoveWhatATestLeft();
        fs::create_directories(m_directory);
    }
    void TearDown() override {
#if defined(__unix__)
        // Undoes the full-device test's tmpfs mount, so the removal below takes the folder itself
        // and not only the tmpfs contents. In the other tests nothing is mounted there, and the
        // result is not checked.
        umount(m_directory.c_str());
#endif
        RemoveWhatATestLeft();
    }

    // The tests leave read-only files and folders behind; Windows deletes no read-only file.
    void RemoveWhatATestLeft() const {
        std::error_code ignored;
        fs::permissions(m_directory, fs::perms::owner_all, fs::perm_options::add, ignored);
        // Rights are given back to each entry before the iterator descends into it, so a read-only
        // subfolder can still be entered and emptied. The error_code overloads never throw.
        for (const auto& entry : fs::recursive_directory_iterator(m_directory, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(m_directory, ignored);
    }

    fs::path m_directory;
};

// The three writers of the program, each asked to replace `path`.
struct Writer {
    const char* name;
    bool (*write)(const fs::path& path);
};

// All three replace the same path; the tests look only at the reported success and at whether the
// old bytes survive.
const Writer kWriters[] = {
    {"data file",
     [](const fs::path& path) {
         return WriteDataFile(path, testing::WholeWeightTable(), SolventTable{}).ok();
     }},
    {"settings file", [](const fs::path& path) { return WriteSettingsFile(path, Options{}).ok(); }},
    {"result log", [](const fs::path& path) { return WriteResultLog(path, "mol: CH4 \r\n").ok(); }},
};

TEST_F(DiskFaultTest, AReadOnlyFileIsKeptAndTheFailureReported) {
    for (const Writer& writer : kWriters) {
        const fs::path path = m_directory / "target";
        std::error_code ignored;
        // The previous pass left the file read-only, so write rights come back before "old bytes"
        // is written again. On the first pass the file is missing and the error is ignored.
        fs::permissions(path, fs::perms::owner_all, ignored);
        std::ofstream(path, std::ios::binary) << "old bytes";
        fs::permissions(path, fs::perms::owner_read);
        EXPECT_FALSE(writer.write(path)) << writer.name;
        EXPECT_EQ(testing::ReadFileBytes(path), "old bytes") << writer.name;
    }
}

TEST_F(DiskFaultTest, AReadOnlyDirectoryIsReportedAndItsFileKept) {
#if defined(__unix__)
    for (const Writer& writer : kWriters) {
        const fs::path path = m_directory / "target";
        // The previous pass left the folder read-only; without this the old file could not be
        // rewritten.
        fs::permissions(m_directory, fs::perms::owner_all);
        std::ofstream(path, std::ios::binary) << "old bytes";
        fs::permissions(m_directory, fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
        // Root writes into read-only directories: the write then runs as an ordinary user.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // setgid must come first: once the user id is no longer root, the group can no longer
            // be changed. Exit code 77 tells the parent the rights could not be dropped.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
                _exit(77);
            }
            // The child exits with 0 when the writer refused and 1 when it claimed success. _exit
            // keeps the child from returning into the test and running its expectations and
            // TearDown a second time.
            _exit(writer.write(path) ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) {
            GTEST_SKIP() << "cannot take an ordinary user's rights here to meet a read-only folder";
        }
        EXPECT_EQ(WEXITSTATUS(status), 0) << writer.name << " reported success";
        EXPECT_EQ(testing::ReadFileBytes(path), "old bytes") << writer.name;
    }
#else
    GTEST_SKIP() << "needs a POSIX system";
#endif
}

TEST_F(DiskFaultTest, AFullDeviceIsReportedAndTheOldFileKept) {
#if defined(__unix__)
    // A 64 KiB tmpfs stands for a full disk. Mounting needs privileges the run may lack, and then
    // the test is skipped.
    if (mount("carvex-test", m_directory.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs here to stand for a full disk";
    }
    for (const Writer& writer : kWriters) {
        const fs::path path = m_directory / "target";
        std::ofstream(path, std::ios::binary) << "old bytes";
        // Fill the device, leaving no room for a new file.
        std::ofstream filler(m_directory / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // 4 KiB blocks are written until the stream fails for lack of room.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
        filler.close();
        EXPECT_FALSE(writer.write(path)) << writer.name;
        EXPECT_EQ(testing::ReadFileBytes(path), "old bytes") << writer.name;
        // A writer that leaves its temporary file behind after failing breaks this expectation.
        EXPECT_EQ(testing::FolderEntries(m_directory),
                  (std::vector<std::string>{"filler", "target"}))
            << writer.name;
        fs::remove(m_directory / "filler");
    }
#else
    GTEST_SKIP() << "needs a POSIX system";
#endif
}

TEST_F(DiskFaultTest, AWriteKilledMidwayLeavesTheOldOrTheNewFile) {
#if defined(__unix__)
    const fs::path path = m_directory / "cvx.dat";
    // 1 MiB of 'o' is replaced by 24 MiB of 'n', large enough that a kill can land while the new
    // bytes are written.
    const std::string oldBytes(1 << 20, 'o');
    const std::string newBytes(24 << 20, 'n');
    // Delays of up to 100 ms aim the kill before, during and after the write.
    for (const int delayMicroseconds : {0, 200, 1000, 5000, 20000, 100000}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << oldBytes;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            static_cast<void>(WriteFileAtomically(path, newBytes));
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = testing::ReadFileBytes(path);
        // Only the size is printed, so a mismatch does not dump megabytes into the log.
        EXPECT_TRUE(now == oldBytes || now == newBytes)
            << "after " << delayMicroseconds << " us the file holds " << now.size() << " bytes";
    }
#else
    GTEST_SKIP() << "needs a POSIX system";
#endif
}

TEST_F(DiskFaultTest, ADataFileThatVanishedIsWrittenAnew) {
    // The file is gone between start and an editor's OK: the tables are written to a new file.
    const fs::path path = m_directory / "cvx.dat";
    // The file is written, deleted behind the writer's back, then written again from nothing.
    ASSERT_TRUE(WriteDataFile(path, testing::WholeWeightTable(), {}).ok());
    fs::remove(path);
    ASSERT_TRUE(WriteDataFile(path, testing::WholeWeightTable(), {}).ok());
    const DataFileReading read = ReadDataFile(path, false);
    EXPECT_TRUE(read.status.ok());
    EXPECT_EQ(read.elements.elements.size(), 4u);
}

// A write killed midway leaves its partial file; the next save removes those of its target
// that no save has touched for a minute, and nothing else.
TEST_F(DiskFaultTest, StalePartialFilesOfTheTargetAreRemovedAtTheNextSave) {
    const fs::path target = m_directory / "cvx.tmp";
    // With old set, the modification time goes back an hour, well past the minute after which a
    // partial file is stale.
    const auto make = [&](const std::string& name, bool old) {
        const fs::path path = m_directory / name;
        std::ofstream(path) << "0 0";
        if (old) {
            fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
        }
        return path;
    };
    // Of the four, only stale both matches the target's partial-file name and is old. fresh is
    // recent, otherTarget belongs to cvx.dat, and notOurs has backup where the others have a
    // hex-looking part.
    const fs::path stale = make(".cvx.tmp.0123abcd.partial", true);
    const fs::path fresh = make(".cvx.tmp.89abcdef.partial", false);
    const fs::path otherTarget = make(".cvx.dat.0123abcd.partial", true);
    const fs::path notOurs = make(".cvx.tmp.backup.partial", true);
    ASSERT_TRUE(WriteFileAtomically(target, "0 0 1 0 1 3\n").ok());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));  // perhaps another save going on
    EXPECT_TRUE(fs::exists(otherTarget));
    EXPECT_TRUE(fs::exists(notOurs));
    EXPECT_EQ(testing::ReadFileBytes(target), "0 0 1 0 1 3\n");
}

}  // namespace
}  // namespace carvex
