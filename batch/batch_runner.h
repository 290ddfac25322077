#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_request.h"
#include "analysis/analysis_run.h"
#include "analysis/program_state.h"
#include "batch/batch_record.h"
#include "core/files/regular_file.h"
#include "core/text/message.h"
#include "core/text/status.h"
#include "core/text/work_control.h"

namespace carvex {

inline constexpr std::size_t kMaxBatchLineLength = 1023;  // with its line end

// What became of one record: why nothing was produced (a line or field longer than the format
// allows, a mode that is not 0, 1 or 2, or the analysis's refusal), or its texts, worst
// candidate first.
struct BatchRecordEvent {
    int lineNumber = 0;  // in the batch file; the count line is line 1
    Status status;
    std::string text;
    std::vector<Message> warnings;  // what the user should hear of it (RunWarnings)
    // Solvent names read as formulas (RecordReading::formulaReadings), among the warnings too.
    std::vector<Message> formulaReadings;
    // The request the record was read as and what its analysis kept, when it could be read
    // (for explaining its fit, or writing it as data).
    std::optional<AnalysisRequest> request;
    AnalysisResult result;
};
using BatchListener = std::function<void(const BatchRecordEvent&)>;

inline constexpr std::size_t kMaxListedRecords = 1000;

// What a batch did, for the status line.
struct BatchSummary {
    int recordsRun = 0;
    int recordsNotRun = 0;
    int firstNotRunLine = 0;  // the line of the first record not run, with its reason
    Message firstNotRunReason;
    // "line 12: Na is not in the element table." for every record not run, the first
    // kMaxListedRecords of them.
    std::vector<Message> notRun;
    std::size_t droppedBlocks = 0;  // oldest result blocks dropped to stay within the limit
    int recordsCancelled = 0;       // records left when the user cancelled
    int recordsMissing = 0;         // records the count promised beyond the end of the file
    bool noRecordCount = false;     // the first line gives no count of 0 or more: nothing ran
    bool countIsZero = false;       // the first line gives 0 records: nothing ran either
    // The line of a record too long, after which the file was read no further, and the records
    // the count promised after it.
    int lineTooLongStopped = 0;
    int recordsNotRead = 0;
    // Records whose water takes no part because Water is off, and the first of them.
    int waterIgnoredRecords = 0;
    int firstWaterIgnoredLine = 0;
    // Records run whose ranges were searched otherwise than written (AnalysisRequest::notes),
    // and the first of them with its first note.
    int notedRecords = 0;
    int firstNotedLine = 0;
    Message firstNote;
    // Records run with a solvent name read as a formula, and the first of them with its reading.
    int formulaRecords = 0;
    int firstFormulaLine = 0;
    Message firstFormulaReading;
};

// What the file held against what its first line promised: no count, or fewer records than
// the count. Empty when the file kept its word.
std::vector<Message> CountProblems(const BatchSummary& summary);

// "Water is off: the water given in 3 records was not used (first: line 4)." once for a batch,
// when its records give water that the Water boxes leave out.
std::optional<Message> WaterNotUsedNotice(const BatchSummary& summary);

// "The ranges of 3 records were searched otherwise than written; first: line 4: Water STEP 0
// stands for the default step: steps of 0.05 were searched." once for a batch run in the
// window, which has no line for each record.
std::optional<Message> RangesNotedNotice(const BatchSummary& summary);
// "Solvent names of 2 records were read as formulas; first: line 4: ...", or nothing.
std::optional<Message> FormulasReadNotice(const BatchSummary& summary);

struct BatchRun {
    Status status;  // a file that cannot be opened, or that grew past its bound while read
    BatchSummary summary;
    // The records' texts in file order, for the caller to put in front of the results; past
    // the results' limit the oldest records' texts go, whole (counted in the summary).
    std::string texts;
};

// Runs a batch: line 1 holds the record count N; each of the next N lines is one record of up
// to 17 whitespace-separated fields (mode, formula, then the calculation, CHN or CHNS layout).
// A field that a line does not give keeps the previous record's value. Each record is read as a
// request of batch origin (weight, unit and Water boxes as the pages last recorded them) and
// analysed; the batch's texts, in file order, come back with the run, whole blocks of the oldest
// records' texts going past the state's result limit. The state is only read. The listener
// hears of every record. A file that cannot be opened fails with the reason.
// The control hears the records done of the count after each record, and a cancel stops the
// batch before the next record (or within a long search, whose record then counts as left);
// the texts of the records done are kept.
// A file larger than maxBytes (or not a regular file, unless `kind` allows a stream) is
// refused before anything runs.
BatchRun RunBatchFile(const std::filesystem::path& path, const ProgramState& state,
                      const BatchListener& listener = {}, const WorkControl& control = {},
                      std::uint64_t maxBytes = kMaxBatchFileBytes,
                      InputFile kind = InputFile::kRegular);
BatchRun RunBatchStream(std::istream& in, const ProgramState& state,
                        const BatchListener& listener = {}, const WorkControl& control = {});

}  // namespace carvex
