// carvex-batch: runs Carvex 3 batch files from a shell with the program's own chemistry.
#include <iostream>
#include <string>
#include <vector>

#include "cli/batch_command.h"
#include "cli/program_directory.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string error;
    const auto command = carvex::ParseBatchCommand(
        arguments, carvex::ProgramDirectory(argc > 0 ? argv[0] : nullptr), error);
    if (!command) {
        std::cerr << "carvex-batch: " << error << "\n" << carvex::kBatchUsage;
        return 2;
    }
    if (command->help) {
        std::cout << carvex::kBatchUsage;
        return 0;
    }
    return carvex::RunBatchCommand(*command, std::cin, std::cout, std::cerr);
}
