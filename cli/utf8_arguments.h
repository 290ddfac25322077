#pragma once

#include <string>
#include <vector>

namespace carvex {

// The command-line arguments after the program name, as UTF-8 text. On Windows they are taken
// from the wide command line, so names outside the ANSI code page arrive whole.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace carvex
