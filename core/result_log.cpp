#include "core/result_log.h"

#include <string>

#include "core/atomic_file.h"

namespace carvex {

Status WriteResultLog(const std::filesystem::path& path, std::string_view resultText) {
    std::string bytes(resultText);
    bytes += '\0';  // readers of the log take the text up to its terminating zero byte
    return WriteFileAtomically(path, bytes);
}

}  // namespace carvex
