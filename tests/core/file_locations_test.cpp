/*
 * Checks where the program looks for its settings, window, recent-files and data files, given the
 * program's folder and the home and XDG folders. Each test builds a fake install under its own
 * root: usr/bin beside usr/share/carvex, which holds a shipped cvx.dat. It then hands LocateFiles
 * that folder and an environment built by the test. A table of cases covers the installed layout,
 * including relative XDG folders that are ignored. A separate test covers the portable layout,
 * where a data file beside the program keeps every file in that folder.
 */
#include "core/files/file_locations.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace carvex {
namespace {

namespace fs = std::filesystem;

class FileLocationsTest : public ::testing::Test {
  protected:
    // A folder of this test run's own, so two runs at once never meet.
    testing::TempFolder m_scratch;
    void SetUp() override {
        m_root = m_scratch.path() /
                 ("carvex-locations-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "usr" / "bin");
        fs::create_directories(m_root / "usr" / "share" / "carvex");
        std::ofstream(m_root / "usr" / "share" / "carvex" / "cvx.dat") << "shipped";
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path m_root;
};

struct XdgCase {
    const char* name;
    // The XDG folders: absolute paths in the test's folder, or relative ones as written.
    bool xdgInTheTestFolder;
    const char* configHome;
    const char* dataHome;
    const char* settings;  // in the test's folder
    const char* userData;  // in the test's folder
};

void PrintTo(const XdgCase& c, std::ostream* os) {
    *os << c.name;
}

class InstalledLocationsTest : public FileLocationsTest,
                               public ::testing::WithParamInterface<XdgCase> {};

TEST_P(InstalledLocationsTest, AnInstalledProgramUsesTheXdgFoldersAndReadsTheShippedDataFirst) {
    const XdgCase& c = GetParam();
    const fs::path bin = m_root / "usr" / "bin";
    const fs::path home = m_root / "home";
    const auto xdg = [&](const char* folder) {
        return c.xdgInTheTestFolder ? (m_root / folder).string() : std::string(folder);
    };
    // For Defaults the empty XDG values leave only home, so the files fall under home/.config and
    // home/.local/share.
    const LocationEnvironment environment{home.string(), xdg(c.configHome), xdg(c.dataHome)};
    const fs::path settings = m_root / c.settings;
    const fs::path userData = m_root / c.userData;
    FileLocations found = LocateFiles(bin, environment);
    EXPECT_FALSE(found.portable) << c.name;
    EXPECT_EQ(found.settingsFile, settings) << c.name;
    // The window and recent-files files sit beside the settings file, which is named cvx.tmp here.
    EXPECT_EQ(found.windowFile, settings.parent_path() / "window.conf") << c.name;
    EXPECT_EQ(found.recentFile, settings.parent_path() / "recent-files.conf") << c.name;
    EXPECT_EQ(found.dataFileToWrite, userData) << c.name;
    // Until the user's own copy exists, the shipped one is read.
    EXPECT_EQ(found.dataFile, bin.parent_path() / "share/carvex/cvx.dat") << c.name;
    fs::create_directories(userData.parent_path());
    std::ofstream(userData) << "mine";
    found = LocateFiles(bin, environment);
    EXPECT_EQ(found.dataFile, userData) << c.name;
    fs::remove(userData);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InstalledLocationsTest,
    ::testing::Values(
        XdgCase{"Defaults", false, "", "", "home/.config/carvex/cvx.tmp",
                "home/.local/share/carvex/cvx.dat"},
        XdgCase{"XdgFolders", true, "cfg", "data", "cfg/carvex/cvx.tmp", "data/carvex/cvx.dat"},
        // XDG folders given as relative paths are ignored, as the XDG base directories require.
        XdgCase{"RelativeXdgIgnored", false, "cfg", "data", "home/.config/carvex/cvx.tmp",
                "home/.local/share/carvex/cvx.dat"}),
    testing::CaseName{});

TEST_F(FileLocationsTest, ADataFileBesideTheProgramMakesItPortable) {
    const fs::path folder = m_root / "portable";
    fs::create_directories(folder);
    std::ofstream(folder / "cvx.dat") << "beside";
    // With cvx.dat beside the program, every file lands in that folder, and the data file is both
    // read and written in place.
    const FileLocations found = LocateFiles(folder, {(m_root / "home").string(), "", ""});
    EXPECT_TRUE(found.portable);
    EXPECT_EQ(found.dataFile, folder / "cvx.dat");
    EXPECT_EQ(found.dataFileToWrite, folder / "cvx.dat");
    EXPECT_EQ(found.settingsFile, folder / "cvx.tmp");
    EXPECT_EQ(found.windowFile, folder / "window.conf");
    EXPECT_EQ(found.recentFile, folder / "recent-files.conf");
}

}  // namespace
}  // namespace carvex
