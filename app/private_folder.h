#pragma once

#include <filesystem>
#include <string>

namespace carvex {

// Whether a folder is the user's own: a real folder (no symbolic link), owned by the effective
// user, that no one else can read, write or enter. The lock and the local socket live only in
// such a folder: in a shared one another user could plant a lock that keeps the window from
// opening, or a socket that receives the names of the files opened.
bool IsPrivateFolder(const std::filesystem::path& folder);

// The folder for the lock and the socket: XDG_RUNTIME_DIR when it is private, or else
// carvex-<uid> in the temporary folder, made private when it does not exist. Empty when neither
// is private (another user made carvex-<uid> first): the window then runs as a copy of its own.
std::filesystem::path PrivateRuntimeFolder(const std::filesystem::path& runtimeDirectory,
                                           const std::filesystem::path& temporaryDirectory);

}  // namespace carvex
