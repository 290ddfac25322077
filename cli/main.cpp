// carvex-batch: runs Carvex 3 batch files from a shell with the program's own chemistry.
#include <iostream>

#include "cli/batch_command.h"
#include "cli/program_directory.h"
#include "cli/utf8_arguments.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const carvex::ParsedCommand parsed = carvex::ParseBatchCommand(
        carvex::Utf8Arguments(argc, argv), carvex::ProgramDirectory(argc > 0 ? argv[0] : nullptr));
    if (!parsed.status.ok()) {
        std::cerr << "carvex-batch: " << parsed.status.message() << "\n" << carvex::kBatchUsage;
        return 2;
    }
    if (parsed.command.help) {
        std::cout << carvex::kBatchUsage;
        return 0;
    }
    return carvex::RunBatchCommand(parsed.command, std::cin, std::cout, std::cerr);
}
