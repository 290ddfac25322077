#include "program/go_outcome.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/chemistry/formula_parser.h"
#include "core/text/batch_messages.h"
#include "core/text/messages.h"
#include "program/run_notes.h"

namespace carvex {
namespace {

// The field a refused formula is in: a solvent list's formula that does not read while the
// compound's does, else FORMULA.
InputField FormulaFieldAtFault(const ProgramState& state) {
    const bool ignoreCase = state.options.ignoresCase();
    const auto unreadable = [&](std::string_view formula) {
        return ParseFormula(formula, state.elements, ignoreCase).refusal.has_value();
    };
    if (!unreadable(state.inputs.formulaInput)) {
        const std::array<const SolventChoice*, 2> choices = {&state.inputs.solvent1Choice,
                                                             &state.inputs.solvent2Choice};
        for (std::size_t k = 0; k < choices.size(); ++k) {
            if (choices[k]->kind == SolventChoice::Kind::kFormula &&
                unreadable(choices[k]->formula)) {
                return {InputField::Kind::kSolvent, static_cast<int>(k), 0};
            }
        }
    }
    return {InputField::Kind::kFormula, 0, 0};
}

}  // namespace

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
        outcome.fieldAtFault = FormulaFieldAtFault(state);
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
