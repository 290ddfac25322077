/*
 * Splits the window's arguments into flags and files; words not starting with a dash, empty ones
 * and all after "--" become files, in order.
 */
#include "app/window_arguments.h"

namespace carvex {

WindowArguments ReadWindowArguments(const std::vector<std::string>& arguments) {
    WindowArguments read;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || argument.empty() || argument[0] != '-') {
            read.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            read.help = true;
        } else if (argument == "--version") {
            read.version = true;
        } else if (read.status.ok()) {
            // Only the first unknown option is kept; "-" alone counts as one, e.g. "-x -y" reports
            // -x.
            read.status = {FailureKind::kUsage, Message::Verbatim("unknown option " + argument)};
        }
    }
    return read;
}

}  // namespace carvex
