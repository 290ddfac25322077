#pragma once

#include <ctime>
#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "core/chemistry/element_table.h"
#include "core/chemistry/solvent_table.h"
#include "core/text/status.h"

namespace carvex {

// The messages a failed load shows (caption "Error!!").
inline constexpr const char* kDataFileIoError = "I/O Error CVX.dat";
inline constexpr const char* kTooManyElements = "Too much elements: MAX 118\n";
inline constexpr const char* kTooManyAbbreviations = "Too much Abbreviations: MAX 128\n";
inline constexpr const char* kTooManySolvents = "Too much additional solvents: MAX 64\n";

// Reads the reference data: whitespace-separated tokens, in order the element count and that
// many records (symbol, atomic number, atomic weight), the abbreviation count and records
// (name, formula), the solvent count and records (name, formula); whatever follows is ignored.
// Then works out every solvent's element counts under `ignoreCase`. On failure (kDataFile, with
// the message to show) there are no tables: a file that cannot be read, that ends early, a number
// that does not convert or a token longer than its field fails the whole load with "I/O Error
// CVX.dat" and, on a second line, the file, the line where reading stopped and what was wrong
// there ("/home/ana/cvx.dat: line 12: ..."), or why the file could not be read. A stream has no
// name; its line says where.
struct DataFileReading {
    Status status;
    ElementTable elements;  // empty unless the status is ok
    SolventTable solvents;
};
DataFileReading ReadDataFile(const std::filesystem::path& path, bool ignoreCase);
DataFileReading ReadDataStream(std::istream& in, bool ignoreCase);

// Parses each solvent's formula once and stores its counts, or why it cannot be read; row 0,
// no solvent, is never read. The formulas share one bound on the work of multiplying out their
// groups; false when it was reached (the solvents past it are refused), and a data file that
// reaches it is refused whole.
bool ComputeSolventCounts(const ElementTable& elements, SolventTable& solvents, bool ignoreCase);

// Why the abbreviations' formulas cannot be read, one message each (the first only, when
// `firstOnly`). A formula puts an abbreviation's formula in as it stands, without further
// substitution, so each is read with the element symbols only.
std::vector<Message> UnreadableAbbreviations(const std::vector<Abbreviation>& abbreviations,
                                             const ElementTable& elements, bool ignoreCase,
                                             bool firstOnly = false);

// The abbreviations and solvents whose formulas cannot be read, one message each. The tables
// still load: only a formula or a run that uses such an entry is refused.
std::vector<Message> UnreadableEntries(const ElementTable& elements, const SolventTable& solvents,
                                       bool ignoreCase);

// The file text WriteDataFile produces: tab-separated records, CR LF line ends, atomic weights
// with six decimals, an empty line, "modified " and the time of writing, and a final empty line.
std::string FormatDataFile(const ElementTable& elements, const SolventTable& solvents,
                           const std::tm& localTime);

// Replaces the data file with the tables, stamped with the current local time. The file is
// written beside the target and renamed over it, so a failure leaves the old file whole.
Status WriteDataFile(const std::filesystem::path& path, const ElementTable& elements,
                     const SolventTable& solvents);

}  // namespace carvex
