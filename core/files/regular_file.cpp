#include "core/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <system_error>

#include "core/text/file_messages.h"
#include "core/text/words.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace carvex {
namespace {

#if defined(_WIN32)
using FileStat = struct _stat64;
int OpenForReading(const std::filesystem::path& path) {
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}
int StatOpenFile(int descriptor, FileStat& info) {
    return _fstat64(descriptor, &info);
}
bool IsRegular(const FileStat& info) {
    return (info.st_mode & _S_IFMT) == _S_IFREG;
}
bool IsStream(const FileStat& info) {
    return (info.st_mode & _S_IFMT) == _S_IFCHR || (info.st_mode & _S_IFMT) == _S_IFIFO;
}
// A stream opened is read as it stands.
int ReadyToStream(const std::filesystem::path&, int descriptor, const FileStat&) {
    return descriptor;
}
long ReadSome(int descriptor, char* into, unsigned size) {
    return _read(descriptor, into, size);
}
void CloseFile(int descriptor) {
    _close(descriptor);
}
#else
using FileStat = struct stat;
int OpenForReading(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a FIFO that has no writer would otherwise wait for one forever.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    return descriptor;
}
int StatOpenFile(int descriptor, FileStat& info) {
    return fstat(descriptor, &info);
}
bool IsRegular(const FileStat& info) {
    return S_ISREG(info.st_mode);
}
bool IsStream(const FileStat& info) {
    return S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode);
}
// A stream is read as cat reads it: a FIFO opened again without O_NONBLOCK, which waits for a
// writer (with none, a read would end at once); a device or pipe blocking from now on. The
// descriptor to read, or -1 with errno.
int ReadyToStream(const std::filesystem::path& path, int descriptor, const FileStat& info) {
    if (S_ISFIFO(info.st_mode)) {
        close(descriptor);
        int reopened = -1;
        do {
            reopened = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        } while (reopened < 0 && errno == EINTR);
        return reopened;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}
long ReadSome(int descriptor, char* into, unsigned size) {
    return read(descriptor, into, size);
}
void CloseFile(int descriptor) {
    close(descriptor);
}
#endif

// What stands where a regular file was expected.
std::filesystem::file_type TypeOf(const FileStat& info) {
    using std::filesystem::file_type;
#if defined(_WIN32)
    return (info.st_mode & _S_IFMT) == _S_IFDIR ? file_type::directory : file_type::character;
#else
    return S_ISDIR(info.st_mode)    ? file_type::directory
           : S_ISFIFO(info.st_mode) ? file_type::fifo
           : S_ISSOCK(info.st_mode) ? file_type::socket
                                    : file_type::character;
#endif
}

Status Failed(Message reason) {
    return {FailureKind::kFile, std::move(reason)};
}

}  // namespace

FileInputBuffer::FileInputBuffer(int descriptor, std::uint64_t maxBytes)
    : m_descriptor(descriptor), m_remaining(maxBytes) {}

FileInputBuffer::~FileInputBuffer() {
    CloseFile(m_descriptor);
}

FileInputBuffer::int_type FileInputBuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (m_exceeded || m_failed) {
        return traits_type::eof();
    }
    // One byte past the bound tells a file that grew beyond it from one that ends there.
    const std::uint64_t wanted = m_remaining >= sizeof m_chunk ? sizeof m_chunk : m_remaining + 1;
    long got = -1;
    do {
        got = ReadSome(m_descriptor, m_chunk, static_cast<unsigned>(wanted));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        m_failed = true;
        return traits_type::eof();
    }
    if (static_cast<std::uint64_t>(got) > m_remaining) {
        m_exceeded = true;
        got = static_cast<long>(m_remaining);
    }
    m_remaining -= static_cast<std::uint64_t>(got);
    if (got == 0) {
        return traits_type::eof();
    }
    setg(m_chunk, m_chunk, m_chunk + got);
    return traits_type::to_int_type(*gptr());
}

OpenedFile OpenRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes,
                           InputFile kind) {
    OpenedFile opened;
    errno = 0;
    const int descriptor = OpenForReading(path);
    if (descriptor < 0) {
        const int code = errno;
        opened.notFound = code == ENOENT;
        // Windows refuses to open a folder at all, where POSIX opens it and fstat tells.
        std::error_code ignored;
        opened.status =
            Failed(std::filesystem::is_directory(path, ignored)
                       ? messages::NotARegularFile(std::filesystem::file_type::directory)
                       : messages::SystemError(code));
        return opened;
    }
    FileStat info{};
    if (StatOpenFile(descriptor, info) != 0) {
        const int code = errno;
        CloseFile(descriptor);
        opened.status = Failed(messages::SystemError(code));
        return opened;
    }
    if (kind == InputFile::kRegularOrStream && IsStream(info)) {
        const int stream = ReadyToStream(path, descriptor, info);
        if (stream < 0) {
            opened.status = Failed(messages::SystemError(errno));
            return opened;
        }
        opened.buffer = std::make_unique<FileInputBuffer>(stream, maxBytes);
        return opened;
    }
    if (!IsRegular(info)) {
        CloseFile(descriptor);
        opened.status = Failed(messages::NotARegularFile(TypeOf(info)));
        return opened;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        CloseFile(descriptor);
        opened.status = Failed(messages::LargerThan(maxBytes));
        return opened;
    }
#if !defined(_WIN32)
    // A regular file never blocks; reads wait for the disk as usual.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
#endif
    opened.buffer = std::make_unique<FileInputBuffer>(descriptor, maxBytes);
    return opened;
}

FileContents ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
    OpenedFile opened = OpenRegularFile(path, maxBytes);
    FileContents contents;
    contents.notFound = opened.notFound;
    if (!opened.buffer) {
        contents.status = std::move(opened.status);
        return contents;
    }
    FileInputBuffer& buffer = *opened.buffer;
    char chunk[1 << 14];
    for (std::streamsize got = 0; (got = buffer.sgetn(chunk, sizeof chunk)) > 0;) {
        contents.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    // Every file read whole is a text; an editor's byte-order mark is no part of it.
    if (const std::string_view text = WithoutByteOrderMark(contents.bytes);
        text.size() != contents.bytes.size()) {
        contents.bytes.erase(0, contents.bytes.size() - text.size());
    }
    if (buffer.readFailed()) {
        contents.status = Failed(messages::FileNotRead());
    } else if (buffer.exceededBound()) {
        contents.status = Failed(messages::LargerThan(maxBytes));
    }
    return contents;
}

}  // namespace carvex
