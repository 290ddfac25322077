#include "analysis/analysis_request.h"

#include "core/number_text.h"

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

void ReadCalculationInputs(const PageInputs& inputs, AnalysisRequest& request) {
    for (std::size_t k = 0; k < request.amounts.size(); ++k) {
        request.amounts[k] = ParseNumber(inputs.ratioText[k]);
    }
    if (!inputs.calculationWater) {
        request.amounts[kSearchWater] = 0.0;
    } else {
        request.waterInUse = request.amounts[kSearchWater] != 0.0;
    }
}

void ReadEstimationInputs(const PageInputs& inputs, RunOrigin origin, AnalysisRequest& request) {
    SearchRanges& ranges = request.ranges;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        ranges[k] = ReadRange(inputs.rangeText[k]);
    }
    // A batch record searches water only when it gives a water range (and the box is checked).
    const SolventRange& water = ranges[kSearchWater];
    request.waterInUse = inputs.estimationWater &&
                         (origin != RunOrigin::kBatch || water.init + 2.0 * water.end != 0.0);
    for (SolventRange& range : ranges) {
        ApplyRangeDefaults(range);
    }
    for (std::size_t k = 0; k < request.found.size(); ++k) {
        request.found[k] = ParseNumber(inputs.foundText[k]);
    }
}

// Which of the two solvents take part; an empty solvent 1 takes solvent 2's place.
void SettleSolvents(AnalysisRequest& request) {
    int& first = request.solventRows[0];
    int& second = request.solventRows[1];
    double& firstAmount = request.amounts[kSearchSolvent1];
    double& secondAmount = request.amounts[kSearchSolvent2];
    SearchRanges& ranges = request.ranges;
    request.solventsInUse = second == 0 ? 1 : 2;
    if (first == second) {
        // A solvent chosen twice counts once, with the two ratios added.
        second = 0;
        request.solventsInUse = 1;
        firstAmount = firstAmount + secondAmount;
    }
    if (first == 0) {
        if (second != 0) {
            first = second;
            firstAmount = secondAmount;
            request.solventsInUse = 1;
            ranges[kSearchSolvent1] = ranges[kSearchSolvent2];
        } else {
            request.solventsInUse = 0;
            ranges[kSearchSolvent1] = kNoComponent;
        }
    }
    if (request.solventsInUse == 1) {
        ranges[kSearchSolvent2] = kNoComponent;
    }
}

}  // namespace

AnalysisRequest ReadRequest(const PageInputs& inputs, AnalysisMode mode, RunOrigin origin) {
    AnalysisRequest request;
    request.mode = mode;
    request.formula = inputs.formulaInput;
    request.solventRows = {inputs.solvent1Choice, inputs.solvent2Choice};
    request.calculationWaterChecked = inputs.calculationWater;
    request.weightText = inputs.weightText;
    request.weightInMoles = inputs.unitChoice != kUnitGrams;
    if (mode == AnalysisMode::kCalculation) {
        ReadCalculationInputs(inputs, request);
    } else {
        ReadEstimationInputs(inputs, origin, request);
    }
    SettleSolvents(request);
    if (!request.waterInUse) {
        request.ranges[kSearchWater] = kNoComponent;
    }
    return request;
}

}  // namespace carvex
