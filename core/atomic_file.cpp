#include "core/atomic_file.h"

#include <cerrno>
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

Status Failed(const fs::path& path, const std::string& reason) {
    return {FailureKind::kFile, path.string() + ": " + reason};
}

Status FailedWithErrno(const fs::path& path) {
    const int code = errno;
    return Failed(path, code != 0 ? std::generic_category().message(code) : "write failed");
}

Status WriteAndClose(const fs::path& path, std::string_view bytes) {
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(OpenForWriting(path));
    if (!file) {
        return FailedWithErrno(path);
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return FailedWithErrno(path);
    }
    if (std::fflush(file.get()) != 0 || !SyncToDisk(file.get())) {
        return FailedWithErrno(path);
    }
    if (std::fclose(file.release()) != 0) {
        return FailedWithErrno(path);
    }
    return {};
}

}  // namespace

Status WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    const fs::file_status target = fs::status(path, error);
    const bool exists = !error && fs::exists(target);
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (exists && (target.permissions() & kAnyWrite) == fs::perms::none) {
        return Failed(path, "the file is read-only");
    }
    fs::path temporary = path;
    temporary += ".partial";
    if (Status written = WriteAndClose(temporary, bytes); !written.ok()) {
        fs::remove(temporary, error);
        return written;
    }
    if (exists) {
        fs::permissions(temporary, target.permissions(), error);
    }
    fs::rename(temporary, path, error);
    if (error) {
        const std::string reason = error.message();
        fs::remove(temporary, error);
        return Failed(path, reason);
    }
    return {};
}

}  // namespace carvex
