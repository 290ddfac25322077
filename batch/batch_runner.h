#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <string>

#include "analysis/program_state.h"
#include "core/operation_result.h"

namespace carvex {

// Result code of a record the runner does not run: its line or one of its fields is longer than
// the batch format allows.
inline constexpr int kRecordRefused = 4;

inline constexpr std::size_t kMaxBatchLineLength = 1023;  // with its line end
inline constexpr int kBatchFieldCount = 16;

// What became of one record: the run's result (0, or why nothing was produced) and its texts.
struct BatchRecordEvent {
    int lineNumber = 0;  // in the batch file; the count line is line 1
    OperationResult result;
    std::string text;
};
using BatchListener = std::function<void(const BatchRecordEvent&)>;

// Runs a batch: line 1 holds the record count N; each of the next N lines is one record of up
// to 16 whitespace-separated fields (mode, formula, then the estimation or calculation layout).
// A field that a line does not give keeps the previous record's value. Each record runs through
// AnalysisRun with the batch origin; the batch's texts, in file order, are then put in front of
// resultText. The listener hears of every record. Code 1 (with the reason) when the file
// cannot be opened; nothing is changed then.
OperationResult RunBatchFile(const std::filesystem::path& path, ProgramState& state,
                             const BatchListener& listener = {});
void RunBatchStream(std::istream& in, ProgramState& state, const BatchListener& listener = {});

}  // namespace carvex
