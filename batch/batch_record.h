#pragma once

#include <array>
#include <string>

#include "analysis/analysis_request.h"
#include "analysis/program_state.h"
#include "core/text/status.h"

namespace carvex {

// A CHNS estimation record has the found S after the found N: one field more than the others.
inline constexpr int kBatchFieldCount = 17;

// The record modes: a calculation, an estimation from found C, H and N, one from found C, H, N
// and S, and one from found values each named by its element (C=60.12 H=6.05 Cl=12.31).
inline constexpr int kCalculationRecord = 0;
inline constexpr int kChnRecord = 1;
inline constexpr int kChnsRecord = 2;
inline constexpr int kNamedRecord = 3;
// A mode 3 record holds its named found values, joined by ";", in the field of the found C of a
// CHN record; the found H and N fields stay empty and the fields after them are a CHN record's.
inline constexpr std::size_t kNamedFoundField = 2;

// The fields of one record: mode, formula, then the calculation or an estimation layout; a
// field that a line does not give keeps the previous record's value.
using BatchFields = std::array<std::string, kBatchFieldCount>;

// What a record asks for, or why it cannot run.
struct RecordReading {
    Status status;
    AnalysisRequest request;
    // Solvent names that are none of the table's, read as formulas: said with the results.
    std::vector<Message> formulaReadings;
};

// Reads the record as a request of batch origin, the weight, its unit and the Water boxes as the
// pages last recorded them. A found value written as - is not determined. Refused: a mode other
// than 0 to 3, a field that is not the number
// it must be, a solvent name that is not the table's, the residue's or a formula, and a formula
// split by blanks across fields, which a batch file cannot hold.
RecordReading ReadRecord(const BatchFields& fields, const ProgramState& state);

}  // namespace carvex
