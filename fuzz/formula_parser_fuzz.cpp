// The formula parser on any bytes, under both letter-case settings.
#include <cmath>

#include "core/formula_parser.h"
#include "fuzz/fuzz_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace carvex;
    static const ProgramState state = fuzz::SmallProgramState(0);
    for (const int ignoreCase : {0, 1}) {
        Composition composition;
        std::string text(fuzz::Text(data, size));
        ParseFormula(composition, state.elements, text, ignoreCase);
        for (const double count : composition.counts) {
            fuzz::Check(!(count < 0.0), "counts are never negative");
        }
    }
    return 0;
}
