#include "program/batch_outcome.h"

#include <optional>

#include "core/messages.h"

namespace carvex {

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
    for (Message& problem : CountProblems(summary)) {
        outcome.said.push_back(std::move(problem));
    }
    if (std::optional<Message> water = WaterNotUsedNotice(summary)) {
        outcome.said.push_back(std::move(*water));
    }
    if (std::optional<Message> noted = RangesNotedNotice(summary)) {
        outcome.said.push_back(std::move(*noted));
    }
    if (summary.recordsCancelled > 0) {
        outcome.said.push_back(messages::BatchCancelled(summary.recordsCancelled));
    }
    if (summary.droppedBlocks > 0) {
        outcome.said.push_back(messages::OldestResultsDropped(summary.droppedBlocks));
    }
    return outcome;
}

}  // namespace carvex
