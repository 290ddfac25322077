#include "cli/program_directory.h"

#include <system_error>

namespace carvex {

std::filesystem::path ProgramDirectory(const char* argv0) {
    std::error_code error;
#if defined(__linux__)
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
#endif
    // Elsewhere the path the program was started with, made absolute, stands in for it.
    if (argv0 == nullptr || *argv0 == '\0') {
        return {};
    }
    const std::filesystem::path started = std::filesystem::absolute(argv0, error);
    return error ? std::filesystem::path() : started.parent_path();
}

}  // namespace carvex
