#pragma once

#include <filesystem>

namespace carvex {

// The directory of the running program file, where cvx.dat and cvx.tmp live; empty when the
// system cannot tell.
std::filesystem::path ProgramDirectory(const char* argv0);

}  // namespace carvex
