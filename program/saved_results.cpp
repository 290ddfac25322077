#include "program/saved_results.h"

#include "core/files/result_log.h"
#include "core/text/file_messages.h"

namespace carvex {

Status SaveResults(const std::filesystem::path& path, const ResultHistory& results) {
    Status written = WriteResultLog(path, results.text());
    if (written.ok()) {
        return written;
    }
    return {written.kind(), messages::ResultsNotSaved(written.message())};
}

}  // namespace carvex
