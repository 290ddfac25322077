// The data file reader, then the writer and a second read: a file that loads must load back to
// the same tables (weights to six decimals), and a failed load must leave the tables alone.
#include <sstream>

#include "core/files/data_file.h"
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
    const DataFileReading first = ReadDataStream(in, ignoreCase);
    if (!first.status.ok()) {
        fuzz::Check(first.elements.elements.empty() && first.solvents.solvents.empty(),
                    "a failed load gives no tables");
        return 0;
    }
    const ElementTable& elements = first.elements;
    const SolventTable& solvents = first.solvents;
    const std::string written = FormatDataFile(elements, solvents, Stamp());
    std::istringstream again(written);
    const DataFileReading second = ReadDataStream(again, ignoreCase);
    fuzz::Check(second.status.ok(), "a written file loads");
    const ElementTable& elements2 = second.elements;
    const SolventTable& solvents2 = second.solvents;
    fuzz::Check(FormatDataFile(elements2, solvents2, Stamp()) == written,
                "the round trip gives the same tables");
    fuzz::Check(solvents2.solvents.size() == solvents.solvents.size(), "every solvent comes back");
    for (std::size_t i = 0; i < solvents.solvents.size(); ++i) {
        fuzz::Check(solvents.solvents[i].counts == solvents2.solvents[i].counts,
                    "solvent counts are those of the same formulas");
    }
    return 0;
}
