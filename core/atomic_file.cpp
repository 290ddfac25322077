#include "core/atomic_file.h"

#include <cstdio>
#include <memory>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace carvex {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Makes sure the bytes are on the disk before the rename makes them the file.
bool SyncToDisk(std::FILE* file) {
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

std::FILE* OpenForWriting(const fs::path& path) {
#if defined(_WIN32)
    return _wfopen(path.c_str(), L"wb");  // the narrow name would lose non-ASCII folder names
#else
    return std::fopen(path.c_str(), "wb");
#endif
}

bool WriteAndClose(const fs::path& path, std::string_view bytes) {
    std::unique_ptr<std::FILE, FileCloser> file(OpenForWriting(path));
    if (!file) {
        return false;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return false;
    }
    if (std::fflush(file.get()) != 0 || !SyncToDisk(file.get())) {
        return false;
    }
    return std::fclose(file.release()) == 0;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    const fs::file_status target = fs::status(path, error);
    const bool exists = !error && fs::exists(target);
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (exists && (target.permissions() & kAnyWrite) == fs::perms::none) {
        return false;
    }
    fs::path temporary = path;
    temporary += ".partial";
    if (!WriteAndClose(temporary, bytes)) {
        fs::remove(temporary, error);
        return false;
    }
    if (exists) {
        fs::permissions(temporary, target.permissions(), error);
    }
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace carvex
