// carvex-batch: runs Carvex 3 batch files from a shell with the program's own chemistry.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#if defined(_WIN32)
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

#include "cli/batch_command.h"
#include "cli/program_directory.h"
#include "cli/utf8_arguments.h"
#include "core/files/file_locations.h"

namespace {

// What carvex-batch says when a signal ends it, written by the handler itself: a handler may
// call only functions safe in it (write, _exit), so the texts are ready-made.
struct SignalText {
    int signal;
    const char* text;
};
constexpr SignalText kStopTexts[] = {
    {SIGINT,
     "carvex-batch: stopped by SIGINT: the records finished before it were written; the rest did "
     "not run\n"},
    {SIGTERM,
     "carvex-batch: stopped by SIGTERM: the records finished before it were written; the rest did "
     "not run\n"},
#if defined(SIGHUP)
    {SIGHUP,
     "carvex-batch: stopped by SIGHUP: the records finished before it were written; the rest did "
     "not run\n"},
#endif
};

// Every finished record was written when it was done, so the run can end at once, in whatever
// search or stalled read or write it is: it says so and ends with 128 and the signal's number,
// as a shell reports a signal.
extern "C" void StopOnSignal(int signal) {
    for (const SignalText& stop : kStopTexts) {
        if (stop.signal == signal) {
#if defined(_WIN32)
            _write(2, stop.text, static_cast<unsigned>(std::strlen(stop.text)));
#else
            const ssize_t written = write(STDERR_FILENO, stop.text, std::strlen(stop.text));
            static_cast<void>(written);
#endif
        }
    }
    _exit(128 + signal);
}

void StopOnSignals() {
    for (const SignalText& stop : kStopTexts) {
        std::signal(stop.signal, StopOnSignal);
    }
#if defined(SIGXFSZ)
    // Past a file-size limit a write then fails with its cause, which the run says, instead of
    // the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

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
    StopOnSignals();
    return carvex::RunBatchCommand(parsed.command, std::cin, std::cout, std::cerr);
}
