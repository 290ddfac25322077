/*
 * Keeps a list of recent paths in a text file, one path a line. ReadRecentFiles turns the lines
 * into a capped list with no repeats, and WithRecentFile moves a path to the front.
 * WriteRecentFiles saves the list through WriteFileAtomically, leaving out paths that Listable
 * refuses.
 */
#include "core/files/recent_files.h"

#include <algorithm>

#include "core/files/atomic_file.h"
#include "core/files/regular_file.h"

namespace carvex {
namespace {

// Room for the most lines the list keeps, and a little more.
constexpr std::uint64_t kMaxRecentFileBytes = (kMaxRecentPathBytes + 2) * (kMaxRecentFiles + 2);

// Refuses empty or overlong paths and any byte below 0x20 or equal to 0x7F. Bytes from 0x80 up
// pass, so UTF-8 paths are kept.
bool Listable(const std::string& path) {
    return !path.empty() && path.size() <= kMaxRecentPathBytes &&
           std::none_of(path.begin(), path.end(), [](char c) {
               const auto byte = static_cast<unsigned char>(c);
               return byte < 0x20 || byte == 0x7F;
           });
}

}  // namespace

std::vector<std::string> ReadRecentFiles(const std::filesystem::path& file) {
    const FileContents contents = ReadRegularFile(file, kMaxRecentFileBytes);
    std::vector<std::string> files;
    // Any failure to read, including a missing file, gives an empty list.
    if (!contents.status.ok()) {
        return files;
    }
    std::size_t from = 0;
    // Reading stops once kMaxRecentFiles paths are kept; later lines are ignored.
    while (from < contents.bytes.size() && files.size() < kMaxRecentFiles) {
        std::size_t end = contents.bytes.find('\n', from);
        if (end == std::string::npos) {
            end = contents.bytes.size();
        }
        std::string line = contents.bytes.substr(from, end - from);
        // Drops the '\r' of a CRLF line ending, so it never counts as a control character.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (Listable(line) && std::find(files.begin(), files.end(), line) == files.end()) {
            files.push_back(std::move(line));
        }
        from = end + 1;
    }
    return files;
}

Status WriteRecentFiles(const std::filesystem::path& file, const std::vector<std::string>& files) {
    std::string text;
    for (const std::string& path : files) {
        if (Listable(path)) {
            text += path + "\n";
        }
    }
    return WriteFileAtomically(file, text);
}

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& latest) {
    // Removing every copy before inserting keeps latest once; the oldest entries fall off past
    // kMaxRecentFiles.
    std::erase(files, latest);
    files.insert(files.begin(), latest);
    if (files.size() > kMaxRecentFiles) {
        files.resize(kMaxRecentFiles);
    }
    return files;
}

}  // namespace carvex
