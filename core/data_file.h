#pragma once

#include <ctime>
#include <filesystem>
#include <istream>
#include <string>

#include "core/composition.h"
#include "core/element_table.h"
#include "core/operation_result.h"
#include "core/solvent_table.h"

namespace carvex {

// The messages a failed load shows (caption "Error!!").
inline constexpr const char* kDataFileIoError = "I/O Error CVX.dat";
inline constexpr const char* kTooManyElements = "Too much elements: MAX 30\n";
inline constexpr const char* kTooManyAbbreviations = "Too much Abbreviations: MAX 30\n";
inline constexpr const char* kTooManySolvents = "Too much additional solvents: MAX 32\n";

// Reads the reference data: whitespace-separated tokens, in order the element count and that
// many records (symbol, atomic number, atomic weight), the abbreviation count and records
// (name, formula), the solvent count and records (name, formula); whatever follows is ignored.
// Then works out every solvent's element counts with `scratch` under `ignoreCase`.
// On failure (code 1, with the message to show) the tables are left exactly as they were:
// a file that ends early, a number that does not convert or a token longer than its field
// fails the whole load with "I/O Error CVX.dat".
OperationResult ReadDataFile(const std::filesystem::path& path, ElementTable& elements,
                             SolventTable& solvents, Composition& scratch, int ignoreCase);
OperationResult ReadDataStream(std::istream& in, ElementTable& elements, SolventTable& solvents,
                               Composition& scratch, int ignoreCase);

// Parses each solvent's formula once and stores its counts, leaving the scratch counts zero.
void ComputeSolventCounts(const ElementTable& elements, SolventTable& solvents,
                          Composition& scratch, int ignoreCase);

// Start-up load: ReadDataFile, then clears the main Composition.
OperationResult LoadReferenceData(const std::filesystem::path& path, Composition& main,
                                  ElementTable& elements, SolventTable& solvents,
                                  Composition& scratch, int ignoreCase);

// The file text WriteDataFile produces: tab-separated records, CR LF line ends, atomic weights
// with six decimals, an empty line, "modified " and the time of writing, and a final empty line.
std::string FormatDataFile(const ElementTable& elements, const SolventTable& solvents,
                           const std::tm& localTime);

// Replaces the data file with the tables, stamped with the current local time. The file is
// written beside the target and renamed over it, so a failure (1) leaves the old file whole.
int WriteDataFile(const std::filesystem::path& path, const ElementTable& elements,
                  const SolventTable& solvents);

}  // namespace carvex
