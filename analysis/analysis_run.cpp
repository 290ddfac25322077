#include "analysis/analysis_run.h"

#include <algorithm>
#include <array>

#include "analysis/analyze_composition.h"
#include "analysis/solvent_range.h"
#include "core/limits.h"
#include "core/number_text.h"
#include "core/text_limits.h"

namespace carvex {
namespace {

// The single amount 0: a component that takes no part.
constexpr SolventRange kNoComponent{0.0, 0.0, 1.0};
constexpr double kDefaultStep = 0.05;

SolventRange ReadRange(const std::array<std::string, 3>& texts) {
    return {ParseNumber(texts[kRangeInit]), ParseNumber(texts[kRangeEnd]),
            ParseNumber(texts[kRangeStep])};
}

// An untouched range searches 0 to 1 in steps of 0.05; the rules apply one after the other.
void ApplyRangeDefaults(SolventRange& range) {
    if (range.init == 0.0 && range.end == 0.0) {
        range.end = 1.0;
    }
    if (range.end < range.init) {
        range.end = range.init;
    }
    if (range.step == 0.0) {
        range.step = kDefaultStep;
    }
}

void ReadCalculationInputs(ProgramState& state) {
    Composition& c = state.composition;
    for (int k = 0; k < 3; ++k) {
        c.slots[static_cast<std::size_t>(k)].amount =
            ParseNumber(state.inputs.ratioText[static_cast<std::size_t>(k)]);
    }
    if (state.inputs.calculationWater == 0) {
        c.slots[kWaterSlot].amount = 0.0;
    } else {
        state.waterInUse = c.slots[kWaterSlot].amount != 0.0;
    }
    state.best.count = 1;
}

void ReadEstimationInputs(ProgramState& state, int origin, SearchRanges& ranges) {
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        ranges[k] = ReadRange(state.inputs.rangeText[k]);
    }
    // A batch record searches water only when it gives a water range (and the box is checked).
    const SolventRange& water = ranges[kSearchWater];
    state.waterInUse = state.inputs.estimationWater == 1 &&
                       (origin != kOriginBatch || water.init + 2.0 * water.end != 0.0);
    for (SolventRange& range : ranges) {
        ApplyRangeDefaults(range);
    }
    Composition& c = state.composition;
    c.foundC = ParseNumber(state.inputs.foundText[kFoundC]);
    c.foundH = ParseNumber(state.inputs.foundText[kFoundH]);
    c.foundN = ParseNumber(state.inputs.foundText[kFoundN]);
}

// Which of the two solvent slots take part; an empty solvent 1 takes solvent 2's place.
void SettleSolvents(Composition& c, SearchRanges& ranges) {
    SolventSlot& first = c.slots[kSolvent1Slot];
    SolventSlot& second = c.slots[kSolvent2Slot];
    c.solventsInUse = second.solventIndex == 0 ? 1 : 2;
    if (first.solventIndex == second.solventIndex) {
        // A solvent chosen twice counts once, with the two ratios added.
        second.solventIndex = 0;
        c.solventsInUse = 1;
        first.amount = first.amount + second.amount;
    }
    if (first.solventIndex == 0) {
        if (second.solventIndex != 0) {
            first.solventIndex = second.solventIndex;
            first.amount = second.amount;
            c.solventsInUse = 1;
            ranges[kSearchSolvent1] = ranges[kSearchSolvent2];
        } else {
            c.solventsInUse = 0;
            ranges[kSearchSolvent1] = kNoComponent;
        }
    }
    if (c.solventsInUse == 1) {
        ranges[kSearchSolvent2] = kNoComponent;
    }
}

ReportContext ContextOf(const ProgramState& state, int mode, const std::string& typedFormula) {
    ReportContext context;
    context.mode = mode;
    context.typedFormula = typedFormula;
    context.waterInUse = state.waterInUse;
    context.calculationWater = state.inputs.calculationWater;
    context.solventNames = state.solventNames;
    context.reportStyle = state.options.reportStyle;
    context.weightText = state.inputs.weightText;
    context.unitChoice = state.inputs.unitChoice;
    return context;
}

void NameSolventSlots(ProgramState& state) {
    Composition& c = state.composition;
    for (int k = 0; k < c.solventsInUse && k < 2; ++k) {
        SolventSlot& slot = c.slots[static_cast<std::size_t>(k)];
        const bool known = slot.solventIndex >= 0 &&
                           static_cast<std::size_t>(slot.solventIndex) < state.solventNames.size();
        slot.solventName =
            known ? state.solventNames[static_cast<std::size_t>(slot.solventIndex)] : std::string();
    }
}

}  // namespace

AnalysisOutcome AnalysisRun(ProgramState& state, int mode, int origin) {
    if (mode != kModeEstimation && mode != kModeCalculation) {
        // The ranges of such a run would never be set: refuse it rather than search with them.
        return {{kModeRefused, "The mode must be 0 (calculation) or 1 (estimation)."}, {}};
    }
    Composition& c = state.composition;
    ClearComposition(c);
    const std::string typedFormula = state.inputs.formulaInput;
    state.waterInUse = false;
    if (origin == kOriginPage) {
        c.slots[kSolvent1Slot].solventIndex = state.inputs.solvent1Choice;
        c.slots[kSolvent2Slot].solventIndex = state.inputs.solvent2Choice;
    }
    SearchRanges ranges{};
    if (mode == kModeCalculation) {
        ReadCalculationInputs(state);
    } else {
        ReadEstimationInputs(state, origin, ranges);
    }
    SettleSolvents(c, ranges);
    if (!state.waterInUse) {
        ranges[kSearchWater] = kNoComponent;
    }

    AnalysisOutcome outcome;
    outcome.result =
        AnalyzeComposition(c, state.elements, state.solvents, state.inputs.formulaInput, ranges,
                           mode, state.options, state.best, state.searchLimits);
    if (!outcome.result.ok()) {
        return outcome;
    }

    // Each recomputation below searches again and so resets the best list: copy it first.
    const int kept = std::min(state.best.count, kMaxBestCandidates);
    const std::array<BestEntry, kMaxBestCandidates> candidates = state.best.entries;
    for (int k = kept - 1; k >= 0; --k) {
        for (std::size_t component = 0; component < ranges.size(); ++component) {
            const double amount = candidates[static_cast<std::size_t>(k)].amounts[component];
            ranges[component].init = amount;
            ranges[component].end = amount;
        }
        ClearComposition(c);
        std::string formula = state.inputs.formulaInput;
        AnalyzeComposition(c, state.elements, state.solvents, formula, ranges, mode, state.options,
                           state.best, state.searchLimits);
        NameSolventSlots(state);
        const std::string text = BuildReportText(c, ContextOf(state, mode, typedFormula));
        if (origin == kOriginBatch) {
            AppendWithinLimit(state.batchText, text, kMaxResultTextLength);
        } else {
            PrependWithinLimit(state.resultText, text, kMaxResultTextLength);
        }
        outcome.text += text;
        state.resultsUnsaved = 1;
    }
    return outcome;
}

}  // namespace carvex
