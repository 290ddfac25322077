// The formula parser on any bytes, under both letter-case settings.
#include <cmath>

#include "core/chemistry/formula_parser.h"
#include "fuzz/fuzz_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace carvex;
    static const ProgramState state = fuzz::SmallProgramState(false);
    for (const bool ignoreCase : {false, true}) {
        const ParsedFormula parsed =
            ParseFormula(fuzz::Text(data, size), state.elements, ignoreCase);
        for (const double count : parsed.counts) {
            fuzz::Check(!(count < 0.0), "counts are never negative");
        }
        fuzz::Check(!parsed.refusal || parsed.counts == ElementCounts{},
                    "a refused formula counts nothing");
    }
    return 0;
}
