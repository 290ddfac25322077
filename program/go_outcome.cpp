#include "program/go_outcome.h"

#include <string>
#include <utility>

#include "core/messages.h"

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
    if (!run.status.ok()) {
        if (run.status.kind() != FailureKind::kSearchRange) {
            outcome.said.push_back(run.status.message());
        }
    } else if (reports.empty()) {
        outcome.said.push_back(messages::NoAmountComesNear());
    } else {
        outcome.said = std::move(run.warnings);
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
