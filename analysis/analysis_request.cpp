#include "analysis/analysis_request.h"

#include <optional>

#include "core/text/messages.h"
#include "core/text/number_text.h"
#include "core/text/range_messages.h"
#include "core/text/words.h"

namespace carvex {
namespace {

// What an untouched range searches: 0 to 1 mole per mole in steps of 0.05; for an inert
// residue, 0 to 10 % of the sample in steps of 0.1 %.
struct RangeDefaults {
    double end;
    double step;
};
constexpr RangeDefaults kAmountDefaults{1.0, 0.05};
constexpr RangeDefaults kResidueDefaults{10.0, 0.1};

constexpr const RangeDefaults& DefaultsFor(bool residue) {
    return residue ? kResidueDefaults : kAmountDefaults;
}

// The fields as the pages name them (their accessible names), for the refusals.
constexpr const auto& kComponentFields = kComponentFieldNames;
constexpr std::array<std::array<const char*, 3>, 3> kRangeFields = {
    {{"SOLVENT 1 INIT", "SOLVENT 1 END", "SOLVENT 1 STEP"},
     {"SOLVENT 2 INIT", "SOLVENT 2 END", "SOLVENT 2 STEP"},
     {"Water INIT", "Water END", "Water STEP"}}};

// Reads the fields of a request one after the other and keeps the first refusal.
class FieldReader {
  public:
    // The field's number; 0 for an empty field or one that is refused.
    double number(const std::string& text, const std::string& field, InputField at) {
        const TypedNumber read = ReadTypedNumber(text);
        if (read.kind == TypedNumber::Kind::kNotANumber) {
            refuse(messages::NotANumber(field, text), at);
        }
        return read.value;
    }

    // An amount of a component: a ratio or a search range's INIT, END or STEP.
    double amount(const std::string& text, const std::string& field, InputField at) {
        const double value = number(text, field, at);
        if (value < 0.0) {
            refuse(messages::NegativeAmount(field, text), at);
        }
        return value;
    }

    // An inert residue's amount, a percentage of the sample: the sample must keep something.
    void residuePercent(double value, const std::string& text, const std::string& field,
                        InputField at) {
        if (!(value < 100.0)) {
            refuse(messages::ResidueNotBelowAll(field, text), at);
        }
    }

    // The ratios of a residue chosen in both lists, which a calculation adds up.
    void residueRatios(double sum, InputField at) {
        if (!(sum < 100.0)) {
            refuse(messages::ResiduesTogetherNotBelowAll(FormatFewestDecimals(sum, 6)), at);
        }
    }

    FoundValues found(const PageInputs& inputs, std::string_view othersField) {
        FoundReading reading =
            ReadFoundValues(inputs.foundText, inputs.otherFoundText, othersField);
        if (reading.refusal) {
            refuse(std::move(*reading.refusal), {InputField::Kind::kFound, reading.fieldAt, 0});
        }
        return reading.values;
    }

    Status status() const {
        return m_refusal ? Status{FailureKind::kNumber, *m_refusal} : Status{};
    }
    InputField fieldAtFault() const { return m_field; }

  private:
    // The first refusal is the one said.
    void refuse(Message refusal, InputField at) {
        if (!m_refusal) {
            m_refusal = std::move(refusal);
            m_field = at;
        }
    }

    std::optional<Message> m_refusal;
    InputField m_field;
};

// An untouched range searches the defaults; the rules apply one after the other. Stored batch
// files rely on them, so they stay; where they change a field the user typed, RangeNotes says
// so.
void ApplyRangeDefaults(SolventRange& range, const RangeDefaults& defaults) {
    if (range.init == 0.0 && range.end == 0.0) {
        range.end = defaults.end;
    }
    if (range.end < range.init) {
        range.end = range.init;
    }
    if (range.step == 0.0) {
        range.step = defaults.step;
    }
}

// What the defaults made of the fields typed for one component (`fields`: "SOLVENT 1"): an END
// of 0 after an INIT of 0 searches 0 to 1 (a residue: 0 to 10 %), an END below the INIT searches
// the INIT alone, a STEP of 0 searches in steps of 0.05 (a residue: 0.1 %). A field left empty
// stands for its default and says nothing.
std::vector<Message> RangeNotes(const SolventRange& typed, const std::array<std::string, 3>& texts,
                                std::string_view fields, bool residue) {
    const std::string_view init = TrimSpacesAndTabs(texts[kRangeInit]);
    const std::string_view end = TrimSpacesAndTabs(texts[kRangeEnd]);
    const std::string_view step = TrimSpacesAndTabs(texts[kRangeStep]);
    std::vector<Message> notes;
    if (!end.empty() && typed.init == 0.0 && typed.end == 0.0) {
        notes.push_back(residue ? messages::ResidueEndZeroSearchesDefault(fields, end)
                                : messages::EndZeroSearchesDefault(fields, end));
    } else if (!end.empty() && typed.end < typed.init) {
        notes.push_back(messages::EndBelowInit(fields, end, init));
    }
    if (!step.empty() && typed.step == 0.0) {
        notes.push_back(residue ? messages::ResidueStepZeroSearchesDefault(fields, step)
                                : messages::StepZeroSearchesDefault(fields, step));
    }
    return notes;
}

}  // namespace

std::array<std::string, 3> EmptyRangeFieldMeaning(std::string_view initText, bool residue) {
    SolventRange range;
    const TypedNumber init = ReadTypedNumber(initText);
    range.init = init.value;
    ApplyRangeDefaults(range, DefaultsFor(residue));
    const bool amount = init.kind != TypedNumber::Kind::kNotANumber && init.value >= 0.0;
    return {FormatFewestDecimals(0.0, 0), amount ? FormatFewestDecimals(range.end, 6) : "",
            FormatFewestDecimals(range.step, 6)};
}

namespace {

bool HoldsResidue(const PageInputs& inputs, std::size_t slot) {
    return (slot == 0 ? inputs.solvent1Choice : inputs.solvent2Choice).residue();
}

void ReadCalculationInputs(const PageInputs& inputs, FieldReader& fields,
                           AnalysisRequest& request) {
    for (std::size_t k = 0; k < request.amounts.size(); ++k) {
        const InputField at{InputField::Kind::kRatio, static_cast<int>(k), 0};
        request.amounts[k] = fields.amount(inputs.ratioText[k], kComponentFields[k], at);
        if (k < 2 && HoldsResidue(inputs, k)) {
            fields.residuePercent(request.amounts[k], inputs.ratioText[k], kComponentFields[k], at);
        }
    }
    if (!inputs.calculationWater) {
        request.waterIgnored = request.amounts[kSearchWater] != 0.0;
        request.amounts[kSearchWater] = 0.0;
    } else {
        request.waterInUse = request.amounts[kSearchWater] != 0.0;
    }
    // A negative weight would convert to nothing without a word.
    request.weight = fields.amount(inputs.weightText, "WEIGHT", {InputField::Kind::kWeight, 0, 0});
}

void ReadEstimationInputs(const PageInputs& inputs, RunOrigin origin, FieldReader& fields,
                          AnalysisRequest& request) {
    // A batch record names each element in a field of its own.
    request.found = fields.found(inputs, origin == RunOrigin::kBatch ? "FOUND" : kOtherFoundField);
    SearchRanges& ranges = request.ranges;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        std::array<double, 3> values{};
        for (std::size_t part = 0; part < values.size(); ++part) {
            const std::string field = kRangeFields[k][part];
            const InputField at{InputField::Kind::kRange, static_cast<int>(k),
                                static_cast<int>(part)};
            // A STEP of 0 or less has its own refusal with the search limits.
            values[part] = part == kRangeStep ? fields.number(inputs.rangeText[k][part], field, at)
                                              : fields.amount(inputs.rangeText[k][part], field, at);
        }
        ranges[k] = {values[kRangeInit], values[kRangeEnd], values[kRangeStep]};
    }
    // A batch record searches water only when it gives a water range (and the box is checked).
    const SolventRange& water = ranges[kSearchWater];
    const bool recordGivesWater =
        origin == RunOrigin::kBatch && water.init + 2.0 * water.end != 0.0;
    request.waterInUse =
        inputs.estimationWater && (origin != RunOrigin::kBatch || recordGivesWater);
    request.waterIgnored = !inputs.estimationWater && recordGivesWater;
    // Only the components that take part are searched, and only theirs are said.
    const bool twice =
        !inputs.solvent1Choice.none() && inputs.solvent1Choice == inputs.solvent2Choice;
    const std::array<bool, 3> searched = {
        !inputs.solvent1Choice.none(), !inputs.solvent2Choice.none() && !twice, request.waterInUse};
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        const bool residue = k < 2 && HoldsResidue(inputs, k);
        if (searched[k]) {
            for (Message& note :
                 RangeNotes(ranges[k], inputs.rangeText[k], kComponentFields[k], residue)) {
                request.notes.push_back(std::move(note));
            }
        }
        ApplyRangeDefaults(ranges[k], DefaultsFor(residue));
        if (residue) {
            // The grid takes amounts up to a hair past END (kEndMargin): none may reach 100.
            for (const int part : {kRangeInit, kRangeEnd}) {
                const std::size_t p = static_cast<std::size_t>(part);
                fields.residuePercent(
                    part == kRangeInit ? ranges[k].init : ranges[k].end + kEndMargin,
                    inputs.rangeText[k][p], kRangeFields[k][p],
                    {InputField::Kind::kRange, static_cast<int>(k), part});
            }
        }
    }
    if (twice) {
        request.notes.push_back(messages::SolventChosenTwice());
    }
}

// Which of the two solvents take part; an empty solvent 1 takes solvent 2's place.
void SettleSolvents(AnalysisRequest& request) {
    SolventChoice& first = request.solvents[0];
    SolventChoice& second = request.solvents[1];
    double& firstAmount = request.amounts[kSearchSolvent1];
    double& secondAmount = request.amounts[kSearchSolvent2];
    SearchRanges& ranges = request.ranges;
    request.solventsInUse = second.none() ? 1 : 2;
    if (first == second) {
        // A solvent chosen twice counts once, with the two ratios added.
        second = {};
        request.solventsInUse = 1;
        firstAmount = firstAmount + secondAmount;
    }
    if (first.none()) {
        if (!second.none()) {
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

RequestReading ReadRequest(const PageInputs& inputs, AnalysisMode mode, RunOrigin origin) {
    AnalysisRequest request;
    FieldReader fields;
    request.mode = mode;
    request.formula = inputs.formulaInput;
    request.solvents = {inputs.solvent1Choice, inputs.solvent2Choice};
    request.calculationWaterChecked = inputs.calculationWater;
    request.weightInMoles = inputs.unitChoice != kUnitGrams;
    if (mode == AnalysisMode::kCalculation) {
        ReadCalculationInputs(inputs, fields, request);
    } else {
        ReadEstimationInputs(inputs, origin, fields, request);
    }
    const bool residueTwice = inputs.solvent1Choice.residue() && inputs.solvent2Choice.residue();
    SettleSolvents(request);
    if (mode == AnalysisMode::kCalculation && residueTwice) {
        fields.residueRatios(request.amounts[kSearchSolvent1],
                             {InputField::Kind::kRatio, kSearchSolvent2, 0});
    }
    if (!request.waterInUse) {
        request.ranges[kSearchWater] = kNoComponent;
    }
    return {fields.status(), std::move(request), fields.fieldAtFault()};
}

}  // namespace carvex
