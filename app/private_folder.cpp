#include "app/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace carvex {

bool IsPrivateFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (folder.empty() || lstat(folder.c_str(), &status) != 0) {
        return false;
    }
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::filesystem::path PrivateRuntimeFolder(const std::filesystem::path& runtimeDirectory,
                                           const std::filesystem::path& temporaryDirectory) {
    if (IsPrivateFolder(runtimeDirectory)) {
        return runtimeDirectory;
    }
    if (temporaryDirectory.empty()) {
        return {};
    }
    const std::filesystem::path own =
        temporaryDirectory / ("carvex-" + std::to_string(static_cast<unsigned long>(geteuid())));
    // Made with no rights for others from the start; one that exists is taken only when it is
    // ours and private, never made so (it may be another user's).
    mkdir(own.c_str(), S_IRWXU);
    return IsPrivateFolder(own) ? own : std::filesystem::path();
}

}  // namespace carvex
