#include "program/go_outcome.h"

#include <string>
#include <utility>

#include "core/text/batch_messages.h"
#include "core/text/messages.h"
#include "program/run_notes.h"

namespace carvex {

GoOutcome ConcludeGo(RunOutcome run, bool waterIgnored, ProgramState& state) {
    GoOutcome outcome;
    std::string reports;
    for (const std::string& report : run.reports) {
        reports += report;
    }
    if (!reports.empty()) {
        outcome.results = state.results.prepend(reports);
        state.resultsUnsaved = true;
    }
    // A refused search range has a message box of its own.
    const bool rangeRefused = run.status.kind() == FailureKind::kSearchRange;
    for (RunNote& note : RunNotes(run.status, !reports.empty(), run.warnings)) {
        if (!(rangeRefused && note.kind == RunNote::Kind::kRefusal)) {
            outcome.said.push_back(std::move(note.text));
        }
    }
    if (rangeRefused) {
        outcome.messageBox = run.status.message();
    }
    if (run.status.kind() == FailureKind::kFormula) {
        outcome.fieldAtFault = {InputField::Kind::kFormula, 0, 0};
    }
    if (run.status.ok() && !reports.empty()) {
        if (waterIgnored) {
            outcome.said.push_back(messages::WaterRatioNotUsed());
        }
        if (outcome.results.droppedBlocks > 0) {
            outcome.said.push_back(messages::OldestResultsDropped(outcome.results.droppedBlocks));
        }
    }
    outcome.status = std::move(run.status);
    return outcome;
}

}  // namespace carvex
