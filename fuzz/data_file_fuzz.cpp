// The data file reader, then the writer and a second read: a file that loads must load back to
// the same tables (weights to six decimals), and a failed load must leave the tables alone.
#include <sstream>

#include "core/data_file.h"
#include "fuzz/fuzz_tables.h"

namespace {

std::tm Stamp() {
    std::tm time{};
    time.tm_year = 126;
    time.tm_mday = 1;
    return time;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace carvex;
    const bool ignoreCase = size > 0 && (data[0] & 1) != 0;
    std::istringstream in(std::string(fuzz::Text(data, size)));
    ElementTable elements;
    elements.elements = {{"X", 6, 1.0}};
    SolventTable solvents;
    const Status first = ReadDataStream(in, elements, solvents, ignoreCase);
    if (!first.ok()) {
        fuzz::Check(elements.elements.size() == 1 && elements.elements[0].symbol == "X",
                    "a failed load leaves the tables alone");
        return 0;
    }
    const std::string written = FormatDataFile(elements, solvents, Stamp());
    std::istringstream again(written);
    ElementTable elements2;
    SolventTable solvents2;
    fuzz::Check(ReadDataStream(again, elements2, solvents2, ignoreCase).ok(),
                "a written file loads");
    fuzz::Check(FormatDataFile(elements2, solvents2, Stamp()) == written,
                "the round trip gives the same tables");
    fuzz::Check(solvents2.solvents.size() == solvents.solvents.size(), "every solvent comes back");
    for (std::size_t i = 0; i < solvents.solvents.size(); ++i) {
        fuzz::Check(solvents.solvents[i].counts == solvents2.solvents[i].counts,
                    "solvent counts are those of the same formulas");
    }
    return 0;
}
