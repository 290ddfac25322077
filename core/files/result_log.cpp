/*
 * Hands the result text unchanged to WriteFileAtomically, which replaces the file whole.
 */
#include "core/files/result_log.h"

#include <string>

#include "core/files/atomic_file.h"

namespace carvex {

Status WriteResultLog(const std::filesystem::path& path, std::string_view resultText) {
    return WriteFileAtomically(path, std::string(resultText));
}

}  // namespace carvex
