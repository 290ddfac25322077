#include "batch/batch_runner.h"

#include <algorithm>
#include <array>
#include <deque>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/analysis_run.h"
#include "core/files/regular_file.h"
#include "core/text/batch_messages.h"
#include "core/text/file_messages.h"
#include "core/text/limits.h"
#include "core/text/messages.h"
#include "core/text/number_text.h"
#include "core/text/range_messages.h"
#include "core/text/text_limits.h"
#include "core/text/words.h"

namespace carvex {
namespace {

using Fields = BatchFields;

// Longest text of each field, by layout; a found value may hold replicates. The calculation
// layout uses fields 1 to 7; its unused fields keep the estimation sizes, since a later
// estimation record may take them over.
constexpr std::array<std::size_t, kBatchFieldCount> kChnFieldLengths = {
    31, 255, 23, 23, 23, 31, 15, 15, 15, 31, 15, 15, 15, 15, 15, 15, 15};
constexpr std::array<std::size_t, kBatchFieldCount> kChnsFieldLengths = {
    31, 255, 23, 23, 23, 23, 31, 15, 15, 15, 31, 15, 15, 15, 15, 15, 15};
constexpr std::array<std::size_t, kBatchFieldCount> kCalculationFieldLengths = {
    31, 255, 31, 15, 31, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};

struct BatchLine {
    std::string text;
    bool tooLong = false;  // reading stopped past kMaxBatchLineLength, before the line's end
};

// One line of at most kMaxBatchLineLength bytes with its line end. A longer line is read no
// further than one byte past the limit: a stream that never sends a line end must not keep the
// batch reading for ever. CR LF, LF and CR alone all end a line, so files from any system run.
std::optional<BatchLine> ReadLine(std::streambuf& buffer) {
    using Traits = std::streambuf::traits_type;
    if (Traits::eq_int_type(buffer.sgetc(), Traits::eof())) {
        return std::nullopt;
    }
    BatchLine line;
    std::size_t length = 0;
    for (int c = buffer.sbumpc(); !Traits::eq_int_type(c, Traits::eof()); c = buffer.sbumpc()) {
        ++length;
        if (c == '\n') {
            break;
        }
        if (c == '\r') {
            if (buffer.sgetc() == '\n') {
                buffer.sbumpc();
                ++length;
            }
            break;
        }
        if (line.text.size() == kMaxBatchLineLength) {
            line.tooLong = true;
            break;
        }
        line.text += Traits::to_char_type(c);
    }
    return line;
}

// A named found value: its symbol, "=" and a found field's text (Cl=12.31/12.40).
constexpr std::size_t kNamedFoundLength = 3 + kMaxFoundFieldLength;

// A record's fields as the line gives them, in the places of its layout; a mode 3 record's named
// found values (every field after the formula that holds "=") joined in kNamedFoundField.
struct LineFields {
    std::vector<std::string> given;
    std::optional<Message> refusal;
};

LineFields FieldsOf(const BatchLine& line, const Fields& previous) {
    LineFields read;
    if (line.tooLong) {
        read.refusal = messages::LineTooLong(kMaxBatchLineLength);
        return read;
    }
    // Named found values lengthen a line by up to one field for each analysed element.
    const std::vector<std::string_view> tokens =
        SplitWords(line.text, IsCBlankOrZero, kBatchFieldCount + kAnalysedElements);
    const std::string_view modeText = tokens.empty() ? std::string_view(previous[0]) : tokens[0];
    const int mode = ParseInteger(modeText);
    const auto& lengths = mode == kCalculationRecord ? kCalculationFieldLengths
                          : mode == kChnsRecord      ? kChnsFieldLengths
                                                     : kChnFieldLengths;
    // Each field of the line in its place; a refusal names the field as the line counts it.
    std::size_t next = 0;
    const auto take = [&](std::size_t upTo) {
        for (; next < tokens.size() && read.given.size() < upTo && !read.refusal; ++next) {
            if (tokens[next].size() > lengths[read.given.size()]) {
                read.refusal = messages::FieldTooLong(next + 1, lengths[read.given.size()]);
            }
            read.given.emplace_back(tokens[next]);
        }
    };
    take(kNamedFoundField);
    if (mode == kNamedRecord && next < tokens.size() && !read.refusal) {
        std::string named;
        for (; next < tokens.size() && tokens[next].find('=') != std::string_view::npos; ++next) {
            if (tokens[next].size() > kNamedFoundLength) {
                read.refusal = messages::FieldTooLong(next + 1, kNamedFoundLength);
                return read;
            }
            named += (named.empty() ? "" : ";") + std::string(tokens[next]);
        }
        if (named.empty()) {
            read.refusal = messages::NamedFoundExpected(tokens[next]);
            return read;
        }
        read.given.insert(read.given.end(), {named, "", ""});
    }
    take(kBatchFieldCount);
    return read;
}

// Runs one record whose fields passed the format checks.
BatchRecordEvent RunRecord(const Fields& fields, const ProgramState& state,
                           const WorkControl& control) {
    BatchRecordEvent event;
    RecordReading reading = ReadRecord(fields, state);
    if (!reading.status.ok()) {
        event.status = std::move(reading.status);
        return event;
    }
    // The batch reports progress by records; a record's own search only hears a cancel.
    const WorkControl searchControl{control.cancel, {}};
    event.result = Analyse(reading.request, state.elements, state.solvents, state.options,
                           state.searchLimits, searchControl);
    const std::vector<std::string> reports =
        BuildReports(reading.request, event.result, state.options);
    event.warnings = reading.formulaReadings;
    for (Message& warning : RunWarnings(reading.request, event.result)) {
        event.warnings.push_back(std::move(warning));
    }
    event.formulaReadings = std::move(reading.formulaReadings);
    event.request = std::move(reading.request);
    event.status = event.result.status;
    // A batch lists a record's candidates worst first and its best last.
    for (auto report = reports.rbegin(); report != reports.rend(); ++report) {
        event.text += *report;
    }
    return event;
}

// The texts of a batch in file order; past the limit the oldest records' texts go, whole.
class BatchTexts {
  public:
    explicit BatchTexts(std::size_t limit) : m_limit(limit) {}

    void add(std::string text) {
        m_size += text.size();
        m_records.push_back(std::move(text));
        while (m_size > m_limit && !m_records.empty()) {
            m_size -= m_records.front().size();
            m_dropped += CountBlocks(m_records.front());
            m_records.pop_front();
        }
    }

    std::string joined() const {
        std::string text;
        text.reserve(m_size);
        for (const std::string& record : m_records) {
            text += record;
        }
        return text;
    }

    std::size_t droppedBlocks() const { return m_dropped; }

  private:
    std::size_t m_limit;
    std::size_t m_size = 0;
    std::size_t m_dropped = 0;
    std::deque<std::string> m_records;
};

// Counts a record's outcome in the summary: run or not (the first reason and the first lines
// kept for the list), and water given while Water is off.
void Tally(const BatchRecordEvent& event, BatchSummary& summary) {
    if (event.request && event.request->waterIgnored && summary.waterIgnoredRecords++ == 0) {
        summary.firstWaterIgnoredLine = event.lineNumber;
    }
    if (event.status.ok()) {
        ++summary.recordsRun;
        if (event.request && !event.request->notes.empty() && summary.notedRecords++ == 0) {
            summary.firstNotedLine = event.lineNumber;
            summary.firstNote = event.request->notes.front();
        }
        if (!event.formulaReadings.empty() && summary.formulaRecords++ == 0) {
            summary.firstFormulaLine = event.lineNumber;
            summary.firstFormulaReading = event.formulaReadings.front();
        }
        return;
    }
    if (summary.recordsNotRun++ == 0) {
        summary.firstNotRunLine = event.lineNumber;
        summary.firstNotRunReason = event.status.message();
    }
    if (summary.notRun.size() < kMaxListedRecords) {
        summary.notRun.push_back(messages::OnLine(event.lineNumber, event.status.message()));
    }
}

// One record's line read and, when it is one, run; `fields` holds the record before it, whose
// values a shorter line keeps.
BatchRecordEvent RunLine(const BatchLine& line, Fields& fields, const ProgramState& state,
                         const WorkControl& control) {
    LineFields read = FieldsOf(line, fields);
    BatchRecordEvent event;
    if (read.refusal) {
        event.status = {FailureKind::kRecord, std::move(*read.refusal)};
        return event;
    }
    for (std::size_t i = 0; i < read.given.size(); ++i) {
        fields[i] = std::move(read.given[i]);
    }
    return RunRecord(fields, state, control);
}

}  // namespace

BatchRun RunBatchStream(std::istream& in, const ProgramState& state, const BatchListener& listener,
                        const WorkControl& control) {
    BatchRun run;
    BatchSummary& summary = run.summary;
    BatchTexts texts(state.results.limit());
    std::streambuf* buffer = in.rdbuf();
    // A read error (a disk failing mid-file) ends the batch like the end of the file.
    const auto next = [buffer]() -> std::optional<BatchLine> {
        try {
            return buffer == nullptr ? std::nullopt : ReadLine(*buffer);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    // A byte-order mark some editors write before the first line is no part of the count.
    if (buffer != nullptr && buffer->sgetc() == 0xEF) {
        for (const int byte : {0xEF, 0xBB, 0xBF}) {
            if (buffer->sgetc() != byte) {
                break;
            }
            buffer->sbumpc();
        }
    }
    const auto countLine = next();
    // An empty file (or /dev/null) gives no count either: nothing runs, and that is said.
    summary.noRecordCount = !countLine.has_value();
    if (countLine) {
        const std::vector<std::string_view> first = SplitWords(countLine->text, IsCBlankOrZero, 1);
        const IntegerScan scan = first.empty() ? IntegerScan{} : ScanInteger(first[0]);
        const int count = scan.value;
        summary.noRecordCount = !scan.found || count < 0 || countLine->tooLong;
        summary.countIsZero = scan.found && count == 0 && !countLine->tooLong;
        Fields fields;
        control.report(0, static_cast<std::uint64_t>(std::max(count, 0)));
        // Stops at the end of the file when it holds fewer records than its count says.
        for (int record = 0; record < count && !countLine->tooLong; ++record) {
            if (control.cancelled()) {
                summary.recordsCancelled = count - record;
                break;
            }
            const auto line = next();
            if (!line) {
                summary.recordsMissing = count - record;
                break;
            }
            BatchRecordEvent event = RunLine(*line, fields, state, control);
            if (!event.status.ok() && event.status.kind() == FailureKind::kCancelled) {
                summary.recordsCancelled = count - record;
                break;
            }
            if (!event.text.empty()) {
                texts.add(event.text);
            }
            event.lineNumber = record + 2;
            Tally(event, summary);
            if (listener) {
                listener(event);
            }
            control.report(static_cast<std::uint64_t>(record) + 1,
                           static_cast<std::uint64_t>(count));
            // Where the rest of a line too long begins no record can be told: the file is
            // read no further.
            if (line->tooLong) {
                summary.lineTooLongStopped = event.lineNumber;
                summary.recordsNotRead = count - record - 1;
                break;
            }
        }
    }
    summary.droppedBlocks = texts.droppedBlocks();
    run.texts = texts.joined();
    return run;
}

std::optional<Message> WaterNotUsedNotice(const BatchSummary& summary) {
    if (summary.waterIgnoredRecords == 0) {
        return std::nullopt;
    }
    return messages::WaterNotUsed(summary.waterIgnoredRecords, summary.firstWaterIgnoredLine);
}

std::optional<Message> RangesNotedNotice(const BatchSummary& summary) {
    if (summary.notedRecords == 0) {
        return std::nullopt;
    }
    return messages::RangesSearchedOtherwise(
        summary.notedRecords, messages::OnLine(summary.firstNotedLine, summary.firstNote));
}

std::optional<Message> FormulasReadNotice(const BatchSummary& summary) {
    if (summary.formulaRecords == 0) {
        return std::nullopt;
    }
    return messages::FormulasRead(
        summary.formulaRecords,
        messages::OnLine(summary.firstFormulaLine, summary.firstFormulaReading));
}

std::vector<Message> CountProblems(const BatchSummary& summary) {
    std::vector<Message> problems;
    if (summary.noRecordCount) {
        problems.push_back(messages::NoRecordCount());
    }
    if (summary.countIsZero) {
        problems.push_back(messages::NothingToRun());
    }
    if (summary.lineTooLongStopped > 0) {
        problems.push_back(
            messages::RestNotRead(summary.lineTooLongStopped, summary.recordsNotRead));
    }
    if (summary.recordsMissing > 0) {
        const int held = summary.recordsRun + summary.recordsNotRun;
        problems.push_back(messages::RecordsMissing(held, held + summary.recordsMissing));
    }
    return problems;
}

BatchRun RunBatchFile(const std::filesystem::path& path, const ProgramState& state,
                      const BatchListener& listener, const WorkControl& control,
                      std::uint64_t maxBytes, InputFile kind) {
    OpenedFile opened = OpenRegularFile(path, maxBytes, kind);
    if (!opened.buffer) {
        return {std::move(opened.status), {}, {}};
    }
    std::istream in(opened.buffer.get());
    BatchRun run = RunBatchStream(in, state, listener, control);
    if (opened.buffer->exceededBound()) {
        run.status = {FailureKind::kFile, messages::LargerThan(maxBytes)};
    }
    return run;
}

}  // namespace carvex
