#include "app/result_log.h"

#include <string>

#include "core/atomic_file.h"

namespace carvex {

bool WriteResultLog(const std::filesystem::path& path, std::string_view resultText) {
    std::string bytes(resultText);
    bytes += '\0';  // the log has always ended in the text's terminator
    return WriteFileAtomically(path, bytes);
}

}  // namespace carvex
