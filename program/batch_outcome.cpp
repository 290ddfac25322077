#include "program/batch_outcome.h"

#include <optional>

#include "core/text/batch_messages.h"
#include "core/text/file_messages.h"
#include "core/text/messages.h"

namespace carvex {

namespace {

// What a file's run says besides its count of records: what the file held against its count,
// water not used, ranges searched otherwise than written, solvent names read as formulas, a
// cancel, results dropped.
std::vector<Message> Notices(const BatchSummary& summary) {
    std::vector<Message> notices = CountProblems(summary);
    if (std::optional<Message> water = WaterNotUsedNotice(summary)) {
        notices.push_back(std::move(*water));
    }
    if (std::optional<Message> noted = RangesNotedNotice(summary)) {
        notices.push_back(std::move(*noted));
    }
    if (std::optional<Message> formulas = FormulasReadNotice(summary)) {
        notices.push_back(std::move(*formulas));
    }
    if (summary.recordsCancelled > 0) {
        notices.push_back(messages::BatchCancelled(summary.recordsCancelled));
    }
    if (summary.droppedBlocks > 0) {
        notices.push_back(messages::OldestResultsDropped(summary.droppedBlocks));
    }
    return notices;
}

}  // namespace

BatchOutcome ConcludeBatch(BatchRun run, std::string_view fileName, ProgramState& state) {
    BatchOutcome outcome;
    outcome.results = state.results.prepend(run.texts);
    BatchSummary& summary = run.summary;
    summary.droppedBlocks += outcome.results.droppedBlocks;
    state.resultsUnsaved = state.resultsUnsaved || !outcome.results.added.empty();
    outcome.notRun = messages::RecordsNotRun(summary.notRun, summary.recordsNotRun);
    outcome.offersNotRun = summary.recordsNotRun > 0;
    if (!run.status.ok()) {
        outcome.said.push_back(messages::CannotOpen(fileName, run.status.message()));
        return outcome;
    }
    outcome.said.push_back(messages::BatchSummaryLine(summary.recordsRun, summary.recordsNotRun,
                                                      summary.firstNotRunLine,
                                                      summary.firstNotRunReason));
    for (Message& notice : Notices(summary)) {
        outcome.said.push_back(std::move(notice));
    }
    return outcome;
}

BatchOutcome ConcludeBatches(std::vector<FileRun> runs, ProgramState& state) {
    if (runs.size() == 1) {
        return ConcludeBatch(std::move(runs.front().run), runs.front().name, state);
    }
    BatchOutcome outcome;
    // Each file's texts in front of the one before: as if they had run one after another.
    std::string texts;
    for (const FileRun& file : runs) {
        texts.insert(0, file.run.texts);
    }
    outcome.results = state.results.prepend(texts);
    state.resultsUnsaved = state.resultsUnsaved || !outcome.results.added.empty();
    int run = 0;
    int notRun = 0;
    Message first;
    std::vector<Message> listed;
    std::vector<Message> notices;
    for (const FileRun& file : runs) {
        const BatchSummary& summary = file.run.summary;
        if (file.run.status.kind() == FailureKind::kCancelled) {
            notices.push_back(messages::InFile(file.name, file.run.status.message()));
            continue;
        }
        if (!file.run.status.ok()) {
            notices.push_back(messages::CannotOpen(file.name, file.run.status.message()));
            continue;
        }
        run += summary.recordsRun;
        if (summary.recordsNotRun > 0 && notRun == 0) {
            first = messages::InFile(
                file.name, messages::OnLine(summary.firstNotRunLine, summary.firstNotRunReason));
        }
        notRun += summary.recordsNotRun;
        for (const Message& line : messages::RecordsNotRun(summary.notRun, summary.recordsNotRun)) {
            listed.push_back(messages::InFile(file.name, line));
        }
        for (const Message& notice : Notices(summary)) {
            notices.push_back(messages::InFile(file.name, notice));
        }
    }
    outcome.said.push_back(
        messages::FilesSummaryLine(static_cast<int>(runs.size()), run, notRun, first));
    outcome.said.insert(outcome.said.end(), notices.begin(), notices.end());
    if (outcome.results.droppedBlocks > 0) {
        outcome.said.push_back(messages::OldestResultsDropped(outcome.results.droppedBlocks));
    }
    outcome.notRun = std::move(listed);
    outcome.offersNotRun = notRun > 0;
    return outcome;
}

}  // namespace carvex
