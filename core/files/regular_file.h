#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <streambuf>
#include <string>

#include "core/text/status.h"

namespace carvex {

// Input files (the data file, the options, batch files) are read only when they are regular
// files, after following links, and only up to a size bound: a device, a FIFO or a directory
// in their place is refused with a message naming it, never read without end, and opening a
// FIFO never blocks.
inline constexpr std::uint64_t kMaxTableFileBytes = std::uint64_t{1} << 20;
inline constexpr std::uint64_t kMaxBatchFileBytes = std::uint64_t{256} << 20;

// Reads an open file in chunks and stops after its byte bound.
class FileInputBuffer : public std::streambuf {
  public:
    FileInputBuffer(int descriptor, std::uint64_t maxBytes);
    ~FileInputBuffer() override;
    FileInputBuffer(const FileInputBuffer&) = delete;
    FileInputBuffer& operator=(const FileInputBuffer&) = delete;

    // True when the file held more than the bound (it grew after it was opened).
    bool exceededBound() const { return m_exceeded; }
    // True when a read failed (a disk error); the data ends there.
    bool readFailed() const { return m_failed; }

  protected:
    int_type underflow() override;

  private:
    int m_descriptor;
    std::uint64_t m_remaining;
    bool m_exceeded = false;
    bool m_failed = false;
    char m_chunk[1 << 16];
};

struct OpenedFile {
    Status status;          // kFile with the reason ("a FIFO, not a regular file")
    bool notFound = false;  // the file does not exist (some callers use defaults then)
    std::unique_ptr<FileInputBuffer> buffer;
};

// What may stand at a path named for reading.
enum class InputFile {
    kRegular,  // a regular file only: what the window reads, and every table
    // also a FIFO, a pipe or a character device, read as it comes, as cat reads it (opening a
    // FIFO waits for its writer): a batch file named on carvex-batch's command line, where the
    // user chose it (<(generate-records), /dev/stdin)
    kRegularOrStream,
};

// Opens `path` for reading when it is a regular file of at most maxBytes (or, where `kind`
// allows, a stream).
OpenedFile OpenRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes,
                           InputFile kind = InputFile::kRegular);

struct FileContents {
    Status status;
    bool notFound = false;
    std::string bytes;
};

// The whole of a regular file of at most maxBytes.
FileContents ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes);

}  // namespace carvex
