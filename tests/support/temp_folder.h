#pragma once

#include <filesystem>
#include <string>

namespace carvex::testing {

// A folder of the test's own under the test's temporary folder, with a name no other test or
// run takes (two runs at once never share a file), removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

  private:
    std::filesystem::path m_path;
};

}  // namespace carvex::testing
