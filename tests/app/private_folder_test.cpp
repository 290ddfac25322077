// The lock and the socket live only in a folder of the user's own: a shared temporary folder,
// where another user can plant a lock or a listening socket, is never used as it is.
#include "app/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace carvex {
namespace {

namespace fs = std::filesystem;

class PrivateFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "carvex-private-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path folder(const std::string& name, mode_t mode) const {
        const fs::path path = m_root / name;
        EXPECT_EQ(mkdir(path.c_str(), mode), 0);
        EXPECT_EQ(chmod(path.c_str(), mode), 0);
        return path;
    }
    // Another user's: possible where the test may give a file away (as root in CI).
    static bool GiveAway(const fs::path& path) {
        return geteuid() == 0 && chown(path.c_str(), 65534, 65534) == 0;
    }
    fs::path ownName() const {
        return m_root / ("carvex-" + std::to_string(static_cast<unsigned long>(geteuid())));
    }

    fs::path m_root;
};

TEST_F(PrivateFolderTest, OnlyARealFolderOfTheUsersOwnThatNoOneElseCanEnterIsPrivate) {
    EXPECT_TRUE(IsPrivateFolder(folder("own", 0700)));
    EXPECT_FALSE(IsPrivateFolder(folder("shared", 0777)));
    EXPECT_FALSE(IsPrivateFolder(folder("readable", 0750)));
    EXPECT_FALSE(IsPrivateFolder(m_root / "missing"));
    EXPECT_FALSE(IsPrivateFolder(fs::path()));
    fs::create_directory_symlink(folder("target", 0700), m_root / "link");
    EXPECT_FALSE(IsPrivateFolder(m_root / "link"));
    std::ofstream(m_root / "file") << "x";
    fs::permissions(m_root / "file", fs::perms::owner_all);
    EXPECT_FALSE(IsPrivateFolder(m_root / "file"));
    const fs::path others = folder("others", 0700);
    if (GiveAway(others)) {
        EXPECT_FALSE(IsPrivateFolder(others));
    }
}

TEST_F(PrivateFolderTest, ThePrivateRuntimeFolderIsTakenAsItIs) {
    const fs::path runtime = folder("runtime", 0700);
    EXPECT_EQ(PrivateRuntimeFolder(runtime, m_root), runtime);
    EXPECT_FALSE(fs::exists(ownName()));
}

// Without XDG_RUNTIME_DIR, or with one that is not private, a folder of the user's own is made
// in the temporary folder with no rights for others.
TEST_F(PrivateFolderTest, WithoutAPrivateRuntimeFolderOneIsMadeInTheTemporaryFolder) {
    for (const fs::path& runtime : {fs::path(), folder("open-runtime", 0777)}) {
        const fs::path made = PrivateRuntimeFolder(runtime, m_root);
        EXPECT_EQ(made, ownName()) << runtime;
        EXPECT_TRUE(IsPrivateFolder(made)) << runtime;
    }
}

// A folder of that name that is not private (another user's, or opened to all) is never taken
// nor mended: the window runs as a copy of its own.
TEST_F(PrivateFolderTest, APlantedFolderIsNeverTaken) {
    const fs::path planted = folder(ownName().filename().string(), 0777);
    EXPECT_EQ(PrivateRuntimeFolder(fs::path(), m_root), fs::path());
    EXPECT_EQ(fs::status(planted).permissions() & fs::perms::others_all, fs::perms::others_all);
    ASSERT_EQ(chmod(planted.c_str(), 0700), 0);
    if (GiveAway(planted)) {
        EXPECT_EQ(PrivateRuntimeFolder(fs::path(), m_root), fs::path());
    }
    fs::remove(planted);
    fs::create_directory_symlink(folder("elsewhere", 0700), planted);
    EXPECT_EQ(PrivateRuntimeFolder(fs::path(), m_root), fs::path());
}

}  // namespace
}  // namespace carvex
