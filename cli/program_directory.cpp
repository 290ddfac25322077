#include "cli/program_directory.h"

#include <system_error>

#if defined(_WIN32)
#include <windows.h>

#include <vector>
#endif

namespace carvex {

std::filesystem::path ProgramDirectory(const char* argv0) {
    std::error_code error;
#if defined(__linux__)
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
#elif defined(_WIN32)
    // The wide module name: a folder outside the ANSI code page stays whole.
    std::vector<wchar_t> name(32768);
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length > 0 && length < name.size()) {
        return std::filesystem::path(std::wstring(name.data(), length)).parent_path();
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
