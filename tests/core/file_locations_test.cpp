#include "core/files/file_locations.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

TEST_F(FileLocationsTest, AnInstalledProgramUsesTheXdgFoldersAndReadsTheShippedDataFirst) {
    const fs::path bin = m_root / "usr" / "bin";
    const fs::path home = m_root / "home";
    const struct {
        const char* name;
        LocationEnvironment environment;
        fs::path settings;
        fs::path userData;
    } cases[] = {
        {"Defaults",
         {home.string(), "", ""},
         home / ".config/carvex/cvx.tmp",
         home / ".local/share/carvex/cvx.dat"},
        {"XdgFolders",
         {home.string(), (m_root / "cfg").string(), (m_root / "data").string()},
         m_root / "cfg/carvex/cvx.tmp",
         m_root / "data/carvex/cvx.dat"},
        // The base directory specification ignores relative paths.
        {"RelativeXdgIgnored",
         {home.string(), "cfg", "data"},
         home / ".config/carvex/cvx.tmp",
         home / ".local/share/carvex/cvx.dat"},
    };
    for (const auto& c : cases) {
        FileLocations found = LocateFiles(bin, c.environment);
        EXPECT_FALSE(found.portable) << c.name;
        EXPECT_EQ(found.settingsFile, c.settings) << c.name;
        EXPECT_EQ(found.windowFile, c.settings.parent_path() / "window.conf") << c.name;
        EXPECT_EQ(found.recentFile, c.settings.parent_path() / "recent-files.conf") << c.name;
        EXPECT_EQ(found.dataFileToWrite, c.userData) << c.name;
        // Until the user's own copy exists, the shipped one is read.
        EXPECT_EQ(found.dataFile, bin.parent_path() / "share/carvex/cvx.dat") << c.name;
        fs::create_directories(c.userData.parent_path());
        std::ofstream(c.userData) << "mine";
        found = LocateFiles(bin, c.environment);
        EXPECT_EQ(found.dataFile, c.userData) << c.name;
        fs::remove(c.userData);
    }
}

TEST_F(FileLocationsTest, ADataFileBesideTheProgramMakesItPortable) {
    const fs::path folder = m_root / "portable";
    fs::create_directories(folder);
    std::ofstream(folder / "cvx.dat") << "beside";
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
