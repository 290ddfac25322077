#pragma once

#include <filesystem>
#include <string_view>

#include "core/text/status.h"

namespace carvex {

// Writes `bytes` to a new temporary file with a unique name beside the target, created
// exclusively (a link planted under that name is never followed), syncs it and renames it over
// the target, so the target is always either the old file or the new one, never a mix. A target
// that is a link is written through: the file it names is replaced in its own folder, and the
// link stays a link. A target that is not a regular file (a device, a FIFO, a folder) is
// refused, and so is one without any write permission. The new file keeps the permissions of
// the file it replaces (a new one gets the user's defaults). On any failure the old file is
// intact, no temporary file is left, and the status says what went wrong.
Status WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace carvex
