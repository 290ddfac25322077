#include "cli/batch_command.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>

#include "analysis/fit_explanation_text.h"
#include "batch/batch_runner.h"
#include "cli/check_command.h"
#include "cli/json_record.h"
#include "cli/progress_line.h"
#include "core/files/data_file.h"
#include "core/files/fit_settings.h"
#include "core/files/settings_file.h"
#include "core/text/batch_messages.h"
#include "core/text/line_ends.h"
#include "core/text/utf8_path.h"
#include "core/text/words.h"
#include "core/text/work_control.h"
#include "program/run_notes.h"

namespace carvex {
namespace {

constexpr const char* kProgram = "carvex-batch: ";

// One line on standard error, after the program's name, with the control characters that a
// file name or a quoted file line may hold escaped: they reach a terminal.
template <class... Pieces>
void Say(std::ostream& err, const Pieces&... pieces) {
    std::ostringstream line;
    (line << ... << pieces);
    err << kProgram << EscapeControls(line.str()) << "\n";
}

// A file named on the command line must be there: run on the defaults instead, a typo in a
// script would switch the journal, tolerance or options of every record without a word.
bool NamedFileIsThere(bool named, const std::filesystem::path& file, const char* option,
                      std::ostream& err) {
    std::error_code error;
    if (!named || std::filesystem::exists(file, error)) {
        return true;
    }
    Say(err, "cannot open ", Utf8FromPath(file), " (", option,
        "): ", std::generic_category().message(error ? error.value() : ENOENT));
    return false;
}

}  // namespace

namespace {

// Reads the options, the fit settings and the tables the command names into `state`; false
// after saying on `err` why they could not be read. Results under other options or tables than
// the ones asked for would be silently different.
bool LoadState(const BatchCommand& command, ProgramState& state, std::ostream& err) {
    if (!NamedFileIsThere(command.settingsNamed, command.settingsFile, "--settings", err) ||
        !NamedFileIsThere(command.fitSettingsNamed, command.fitSettingsFile, "--fit-settings",
                          err)) {
        return false;
    }
    const SettingsReading settings = ReadSettingsFile(command.settingsFile);
    if (!settings.status.ok()) {
        Say(err, settings.status.message());
        return false;
    }
    state.options = settings.options;
    const FitSettingsReading fitSettings = ReadFitSettingsFile(command.fitSettingsFile);
    if (!fitSettings.status.ok()) {
        Say(err, fitSettings.status.message());
        return false;
    }
    for (const Message& problem : fitSettings.problems) {
        Say(err, Utf8FromPath(command.fitSettingsFile), ": ", problem);
    }
    state.fit = fitSettings.settings;
    state.fit.tolerance = command.tolerance ? command.tolerance : state.fit.tolerance;
    state.fit.journal = command.journal.value_or(state.fit.journal);
    if (command.scatter) {
        std::copy(command.scatter->begin(), command.scatter->end(), state.fit.scatter.begin());
    }
    DataFileReading loaded = ReadDataFile(command.dataFile, state.options.ignoresCase());
    if (!loaded.status.ok()) {
        // A second line names the file and the reason already.
        std::istringstream lines(loaded.status.message().English());
        bool first = true;
        for (std::string line; std::getline(lines, line); first = false) {
            if (first) {
                Say(err, Utf8FromPath(command.dataFile), ": ", line);
            } else {
                Say(err, line);
            }
        }
        return false;
    }
    state.elements = std::move(loaded.elements);
    state.solvents = std::move(loaded.solvents);
    for (const Message& entry :
         UnreadableEntries(state.elements, state.solvents, state.options.ignoresCase())) {
        Say(err, Utf8FromPath(command.dataFile), ": ", entry);
    }
    state.results = ResultHistory(0);  // every text goes to standard output as it comes
    state.inputs.estimationWater =
        command.estimationWater.value_or(state.options.checksWaterAtStart());
    state.inputs.calculationWater = command.calculationWater;
    state.inputs.weightText = command.weight;
    state.inputs.unitChoice = command.weightInMoles ? 1 : kUnitGrams;
    return true;
}

// carvex-batch's run over its files: each record's texts (or JSON, with the explanations when
// asked) to standard output as it comes, what a record or a file tells the user to standard
// error. Results that cannot be written stop the run at once: going on would only lose more.
class BatchCommandRun {
  public:
    BatchCommandRun(const BatchCommand& command, const ProgramState& state, std::ostream& out,
                    std::ostream& err)
        : m_command(command),
          m_state(state),
          m_out(out),
          m_err(err),
          m_progress(err, command.showProgress) {}

    // The exit code.
    int run(std::istream& standardInput);

  private:
    void runFile(const std::string& file, std::istream& standardInput);
    std::optional<FitExplanation> explain(const BatchRecordEvent& event) const;
    void write(const std::string& file, const BatchRecordEvent& event);
    // A file without its count, or shorter than its count, says so: the records it promised
    // did not run; and water given while Water is off.
    void sayCountProblems(const std::string& file, const BatchSummary& summary);
    void checkOutput();

    const BatchCommand& m_command;
    ProgramState m_state;
    std::ostream& m_out;
    std::ostream& m_err;
    ProgressLine m_progress;
    SupportingTable m_table;                  // --table: the rows, written when every file has run
    std::atomic<bool> m_writeFailed = false;  // also the records' cancel flag
    int m_writeError = 0;
    int m_exitCode = 0;
};

void BatchCommandRun::checkOutput() {
    if (!m_writeFailed && !m_out) {
        m_writeError = errno;
        m_writeFailed = true;
    }
}

std::optional<FitExplanation> BatchCommandRun::explain(const BatchRecordEvent& event) const {
    if (!event.status.ok() || event.text.empty() || !event.request ||
        event.request->mode != AnalysisMode::kEstimation) {
        return std::nullopt;
    }
    FitExplanation fit =
        ExplainFit(*event.request, m_state.elements, m_state.solvents, m_state.options, m_state.fit,
                   m_state.searchLimits, WorkControl{&m_writeFailed, {}}, &event.result);
    return fit.status.ok() ? std::optional(std::move(fit)) : std::nullopt;
}

void BatchCommandRun::write(const std::string& file, const BatchRecordEvent& event) {
    errno = 0;
    const std::optional<FitExplanation> fit =
        m_command.explain || m_command.json || m_command.table ? explain(event) : std::nullopt;
    if (m_command.table) {
        if (fit && event.request) {
            const std::string line = std::to_string(event.lineNumber);
            m_table.add(m_command.files.size() > 1 ? file + ":" + line : line, *event.request, *fit,
                        m_state);
        } else if (event.status.ok() && event.request &&
                   event.request->mode == AnalysisMode::kCalculation) {
            Say(m_err, file, ":", event.lineNumber, ": ",
                "a calculation record has no found values: it is not in the table");
        }
    } else if (m_command.json) {
        m_out << JsonRecord(file, event, m_state, fit);
    } else {
        m_out << WithLineFeeds(event.text);
        if (m_command.explain && fit) {
            m_out << FitExplanationText(*fit);
        }
    }
    // A finished record goes out at once: a reader waiting on a pipe sees it, and a run
    // stopped later or cut by a signal loses none of it.
    m_out.flush();
    checkOutput();
    for (const RunNote& note : RunNotes(event.status, !event.text.empty(), event.warnings)) {
        m_progress.clear();
        Say(m_err, file, ":", event.lineNumber, ": ",
            note.kind == RunNote::Kind::kWarning ? "warning: " : "", note.text);
    }
}

void BatchCommandRun::sayCountProblems(const std::string& file, const BatchSummary& summary) {
    for (const Message& problem : CountProblems(summary)) {
        m_progress.clear();
        Say(m_err, file, ": ", problem);
    }
    // A file that ran nothing (a count of 0, an empty file, /dev/null) is no success to report;
    // CountProblems said why.
    if (summary.noRecordCount || summary.countIsZero) {
        m_exitCode = 1;
    }
    if (const std::optional<Message> water = WaterNotUsedNotice(summary)) {
        m_progress.clear();
        Say(m_err, file, ": warning: ", *water,
            " Give --estimation-water=1 or --calculation-water=1 to use it.");
    }
}

void BatchCommandRun::runFile(const std::string& file, std::istream& standardInput) {
    WorkControl control;
    control.cancel = &m_writeFailed;
    if (m_command.showProgress) {
        control.progress = [this, &file](std::uint64_t done, std::uint64_t total) {
            m_progress.show(messages::RecordsDone(file, done, total).English());
        };
    }
    const auto listener = [this, &file](const BatchRecordEvent& event) { write(file, event); };
    if (file == "-") {
        sayCountProblems(file, RunBatchStream(standardInput, m_state, listener, control).summary);
        return;
    }
    // A FIFO, a pipe or a device named here is the user's choice, read as it comes.
    const BatchRun run =
        RunBatchFile(PathFromUtf8(file), m_state, listener, control,
                     std::numeric_limits<std::uint64_t>::max(), InputFile::kRegularOrStream);
    if (run.status.ok()) {
        sayCountProblems(file, run.summary);
    }
    if (!run.status.ok()) {
        m_progress.clear();
        // The shell's wording: lower case after the program's name.
        Say(m_err, "cannot open ", file, ": ", run.status.message());
        m_exitCode = 1;
    }
}

int BatchCommandRun::run(std::istream& standardInput) {
    for (const std::string& file : m_command.files) {
        runFile(file, standardInput);
        if (m_writeFailed) {
            break;
        }
    }
    m_progress.clear();
    errno = 0;
    if (m_command.table && !m_writeFailed) {
        m_out << m_table.text(*m_command.table);
    }
    m_out.flush();
    checkOutput();
    if (m_writeFailed) {
        m_err << kProgram << "writing the results failed: "
              << (m_writeError != 0 ? std::generic_category().message(m_writeError)
                                    : std::string("the output was closed"))
              << "\n";
        return kExitWriteFailed;
    }
    return m_exitCode;
}

}  // namespace

int RunBatchCommand(const BatchCommand& command, std::istream& standardInput, std::ostream& out,
                    std::ostream& err) {
    ProgramState state;
    if (!LoadState(command, state, err)) {
        return 1;
    }
    if (command.check) {
        return RunCheckCommand(command, state, standardInput, out, err);
    }
    return BatchCommandRun(command, state, out, err).run(standardInput);
}

}  // namespace carvex
