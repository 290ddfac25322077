#include "core/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "core/text/file_messages.h"
#include "core/text/utf8_path.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace carvex {
namespace {

namespace fs = std::filesystem;

Status Failed(const fs::path& path, const Message& reason) {
    return {FailureKind::kFile, messages::FileProblem(Utf8FromPath(path), reason)};
}

Message ErrnoText(int code, const Message& fallback) {
    return code != 0 ? messages::SystemError(code) : fallback;
}

// Links followed to the file they name, so a data file kept as a link (dotfile managers do
// this) stays a link and its target gets the new contents. A link chain longer than the
// system's own limit is a loop.
struct ResolvedTarget {
    fs::path path;
    Message problem;  // why the target cannot be written, or empty
};

ResolvedTarget ResolveLinks(fs::path path) {
    constexpr int kMaxLinks = 40;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) {
            return {path, {}};
        }
        const fs::path next = fs::read_symlink(path, error);
        if (error) {
            return {path, Message::Verbatim(error.message())};
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {path, messages::SystemError(ELOOP)};
}

#if defined(_WIN32)
int CreateExclusively(const fs::path& path) {
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}
long WriteSome(int descriptor, const char* bytes, std::size_t size) {
    return _write(descriptor, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1 << 30)));
}
bool SyncToDisk(int descriptor) {
    return _commit(descriptor) == 0;
}
int CloseFile(int descriptor) {
    return _close(descriptor);
}
void SetMode(int, fs::perms) {}
fs::perms NewFileMode() {
    return fs::perms::owner_read | fs::perms::owner_write;
}
void SyncFolder(const fs::path&) {}
#else
int CreateExclusively(const fs::path& path) {
    // O_EXCL with O_CREAT never follows a link planted under the temporary name.
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
}
long WriteSome(int descriptor, const char* bytes, std::size_t size) {
    return write(descriptor, bytes, size);
}
bool SyncToDisk(int descriptor) {
    return fsync(descriptor) == 0;
}
int CloseFile(int descriptor) {
    return close(descriptor);
}
void SetMode(int descriptor, fs::perms mode) {
    static_cast<void>(fchmod(descriptor, static_cast<mode_t>(mode)));
}

// The mode a new file gets from the user's umask, read without changing it (umask() would set
// it for the whole process, under other threads' feet).
fs::perms NewFileMode() {
    unsigned mask = 022;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) {
            mask = static_cast<unsigned>(std::stoul(line.substr(6), nullptr, 8));
        }
    }
    return static_cast<fs::perms>(0666U & ~mask);
}

// Makes the rename itself survive a power cut.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        static_cast<void>(fsync(descriptor));
        close(descriptor);
    }
}
#endif

// A new, unique file beside the target: ".cvx.dat.1a2b3c4d.partial".
struct Temporary {
    fs::path path;
    int descriptor = -1;
};

Temporary CreateTemporary(const fs::path& target) {
    std::random_device entropy;
    std::uniform_int_distribution<unsigned> digits;
    Temporary temporary;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", digits(entropy));
        fs::path name = ".";
        name += target.filename();
        name += suffix;
        name += ".partial";
        temporary.path = target.parent_path() / name;
        errno = 0;
        temporary.descriptor = CreateExclusively(temporary.path);
        if (temporary.descriptor >= 0 || errno != EEXIST) {
            return temporary;
        }
    }
    return temporary;
}

// ".cvx.dat.1a2b3c4d.partial" for the target cvx.dat: a name only CreateTemporary gives.
bool IsPartialOf(const std::string& name, const std::string& target) {
    constexpr std::string_view kEnd = ".partial";
    constexpr std::size_t kDigits = 8;
    const std::string begin = "." + target + ".";
    if (name.size() != begin.size() + kDigits + kEnd.size() || !name.starts_with(begin) ||
        !name.ends_with(kEnd)) {
        return false;
    }
    const std::string_view digits = std::string_view(name).substr(begin.size(), kDigits);
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A write killed midway (power cut, kill -9) leaves its partial file behind; the next save
// removes those of the target that no save has touched for a minute, so none stays for good.
void RemoveStalePartials(const fs::path& target) {
    std::error_code error;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string name = target.filename().string();
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code entryError;
        if (!IsPartialOf(entry->path().filename().string(), name) ||
            !entry->is_regular_file(entryError) || entry->is_symlink(entryError)) {
            continue;
        }
        const auto written = entry->last_write_time(entryError);
        if (!entryError && now - written > std::chrono::minutes(1)) {
            fs::remove(entry->path(), entryError);
        }
    }
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const long written = WriteSome(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

Status WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const ResolvedTarget resolved = ResolveLinks(path);
    if (!resolved.problem.empty()) {
        return Failed(path, resolved.problem);
    }
    const fs::path& target = resolved.path;
    std::error_code error;
    const fs::file_status existing = fs::status(target, error);
    const bool exists = !error && fs::exists(existing);
    if (exists && !fs::is_regular_file(existing)) {
        return Failed(path, messages::NotARegularFile(existing.type()));
    }
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (exists && (existing.permissions() & kAnyWrite) == fs::perms::none) {
        return Failed(path, messages::FileReadOnly());
    }

    RemoveStalePartials(target);
    Temporary temporary = CreateTemporary(target);
    if (temporary.descriptor < 0) {
        return Failed(path, ErrnoText(errno, messages::NoTemporaryFile()));
    }
    errno = 0;
    bool done = WriteAll(temporary.descriptor, bytes) && SyncToDisk(temporary.descriptor);
    int code = errno;
    if (done) {
        SetMode(temporary.descriptor, exists ? existing.permissions() : NewFileMode());
    }
    if (CloseFile(temporary.descriptor) != 0 && done) {
        done = false;
        code = errno;
    }
    if (done) {
        fs::rename(temporary.path, target, error);
        if (!error) {
            SyncFolder(target.parent_path());
            return {};
        }
    }
    const Message reason =
        done ? Message::Verbatim(error.message()) : ErrnoText(code, messages::WriteFailed());
    fs::remove(temporary.path, error);
    return Failed(path, reason);
}

}  // namespace carvex
