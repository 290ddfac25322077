#pragma once

#include <filesystem>

#include "core/text/message.h"
#include "core/text/result_history.h"
#include "core/text/status.h"

namespace carvex {

// Writes the results to `path` as a text file; on failure the status names the file and the
// reason ("The results were not saved: /home/ana/r.txt: the file is read-only"), and an
// existing file there is intact.
Status SaveResults(const std::filesystem::path& path, const ResultHistory& results);

}  // namespace carvex
