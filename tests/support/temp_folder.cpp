#include "tests/support/temp_folder.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

namespace carvex::testing {
namespace {

std::filesystem::path TestTempRoot() {
    // GoogleTest's TempDir, without pulling GoogleTest into the benchmarks that share this
    // library: TEST_TMPDIR, then TMPDIR, then the system's.
    for (const char* variable : {"TEST_TMPDIR", "TMPDIR"}) {
        if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') {
            return value;
        }
    }
    return std::filesystem::temp_directory_path();
}

long ProcessId() {
#if defined(_WIN32)
    return _getpid();
#else
    return static_cast<long>(getpid());
#endif
}

}  // namespace

TempFolder::TempFolder() {
    static std::atomic<unsigned> made{0};
    const auto clock = std::chrono::steady_clock::now().time_since_epoch().count() & 0xFFFFFF;
    for (;;) {
        const std::filesystem::path candidate =
            TestTempRoot() / ("carvex-" + std::to_string(ProcessId()) + "-" +
                              std::to_string(made++) + "-" + std::to_string(clock));
        std::error_code error;
        // create_directory fails on a name that exists: the folder is ours alone.
        if (std::filesystem::create_directory(candidate, error)) {
            m_path = candidate;
            return;
        }
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace carvex::testing
