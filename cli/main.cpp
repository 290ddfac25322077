// carvex-batch: runs Carvex 3 batch files from a shell with the program's own chemistry.
#include <csignal>
#include <cstdio>
#include <iostream>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "cli/batch_command.h"
#include "cli/program_directory.h"
#include "cli/utf8_arguments.h"
#include "core/file_locations.h"

namespace {

bool StandardErrorIsATerminal() {
#if defined(_WIN32)
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

}  // namespace

int main(int argc, char** argv) {
#if defined(SIGPIPE)
    // A reader that went away (`carvex-batch big.txt | head`) ends the program at once, as it
    // does every filter, even when the parent ignored the signal.
    std::signal(SIGPIPE, SIG_DFL);
#endif
    std::ios::sync_with_stdio(false);
    carvex::ParsedCommand parsed = carvex::ParseBatchCommand(
        carvex::Utf8Arguments(argc, argv),
        carvex::LocateFiles(carvex::ProgramDirectory(argc > 0 ? argv[0] : nullptr),
                            carvex::ProcessEnvironment()));
    if (!parsed.status.ok()) {
        std::cerr << "carvex-batch: " << parsed.status.message() << "\n" << carvex::kBatchUsage;
        return 2;
    }
    if (parsed.command.help) {
        std::cout << carvex::kBatchUsage;
        return 0;
    }
    parsed.command.showProgress =
        parsed.command.progress == carvex::ProgressChoice::kShown ||
        (parsed.command.progress == carvex::ProgressChoice::kWhenTerminal &&
         StandardErrorIsATerminal());
    return carvex::RunBatchCommand(parsed.command, std::cin, std::cout, std::cerr);
}
