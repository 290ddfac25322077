#include "batch/batch_record.h"

#include <optional>

#include "core/chemistry/formula_parser.h"
#include "core/chemistry/solvent_names.h"
#include "core/text/batch_messages.h"
#include "core/text/number_text.h"

namespace carvex {
namespace {

// Where a layout's fields stand (0-based): the solvent names, and the found values and the
// ranges of an estimation.
struct RecordLayout {
    std::size_t solvent1Name;
    std::size_t solvent2Name;
    std::size_t firstRange;  // solvent 1 INIT; solvent 2 and water follow, each after its name
};

RecordLayout LayoutOf(int mode) {
    if (mode == kCalculationRecord) {
        return {2, 4, 0};
    }
    // A CHNS record's found S after the found N moves every later field on by one.
    const std::size_t shift = mode == kChnsRecord ? 1 : 0;
    return {5 + shift, 9 + shift, 6 + shift};
}

// The inputs a record gives, put where the pages would have put theirs; the weight, its unit
// and the Water boxes stay as the pages last recorded them.
PageInputs RecordInputs(const BatchFields& fields, const PageInputs& pages, int mode) {
    PageInputs inputs = pages;
    inputs.formulaInput = fields[1];
    if (mode == kCalculationRecord) {
        inputs.ratioText = {fields[3], fields[5], fields[6]};
        return inputs;
    }
    if (mode == kNamedRecord) {
        inputs.foundText = {"-", "-", "-", "-"};
        inputs.otherFoundText = fields[kNamedFoundField];
    } else {
        // A CHN record determines no sulfur.
        inputs.foundText = {fields[2], fields[3], fields[4], mode == kChnsRecord ? fields[5] : "-"};
        inputs.otherFoundText.clear();
    }
    const std::size_t r = LayoutOf(mode).firstRange;
    inputs.rangeText[0] = {fields[r], fields[r + 1], fields[r + 2]};
    inputs.rangeText[1] = {fields[r + 4], fields[r + 5], fields[r + 6]};
    inputs.rangeText[2] = {fields[r + 7], fields[r + 8], fields[r + 9]};
    return inputs;
}

// A field that goes on with a formula: not a number, and beginning as a formula part does (a
// bracket, an adduct dot, or, where a number must stand, a capital; a calculation record names
// a solvent there, which begins with a letter).
bool GoesOnWithAFormula(const std::string& field, bool numberExpected) {
    if (field.empty() || ReadTypedNumber(field).kind != TypedNumber::Kind::kNotANumber) {
        return false;
    }
    const char c = field.front();
    return (numberExpected && c >= 'A' && c <= 'Z') || c == '(' || c == '[' || c == '*' ||
           c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

// A formula that ends in an adduct dot, or in one and its multiplier (C6H6*0.5), waits for a
// part: a capital after it goes on with the formula even where a solvent name could stand.
bool WaitsForAPart(std::string_view formula) {
    std::size_t end = formula.size();
    while (end > 0 &&
           ((formula[end - 1] >= '0' && formula[end - 1] <= '9') || formula[end - 1] == '.')) {
        --end;
    }
    return end > 0 &&
           (formula[end - 1] == '*' || static_cast<unsigned char>(formula[end - 1]) >= 0x80);
}

// A formula a blank split (C10H12N2O (H2O)0.5) shifts every field after it: the pieces, when
// the next one or two fields read on as the formula.
std::optional<std::string> SplitFormula(const BatchFields& fields, const ProgramState& state,
                                        bool estimation) {
    std::string joined = fields[1];
    std::string shown = fields[1];
    for (std::size_t next = 2;
         next <= 3 && GoesOnWithAFormula(fields[next], estimation || WaitsForAPart(joined));
         ++next) {
        joined += fields[next];
        shown += " " + fields[next];
        const ParsedFormula parsed =
            ParseFormula(joined, state.elements, state.options.ignoresCase());
        if (!parsed.refusal && parsed.counts != ElementCounts{}) {
            return shown;
        }
    }
    return std::nullopt;
}

}  // namespace

RecordReading ReadRecord(const BatchFields& fields, const ProgramState& state) {
    RecordReading reading;
    const int mode = ParseInteger(fields[0]);
    if (mode < kCalculationRecord || mode > kNamedRecord) {
        reading.status = {FailureKind::kMode, messages::ModeNotKnown()};
        return reading;
    }
    const bool estimation = mode != kCalculationRecord;
    const RecordLayout layout = LayoutOf(mode);
    PageInputs inputs = RecordInputs(fields, state.inputs, mode);
    const bool ignoreCase = state.options.ignoresCase();
    const ComponentLookup solvent1 =
        FindComponent(fields[layout.solvent1Name], state.solvents, state.elements, ignoreCase);
    const ComponentLookup solvent2 =
        FindComponent(fields[layout.solvent2Name], state.solvents, state.elements, ignoreCase);
    inputs.solvent1Choice = solvent1.choice;
    inputs.solvent2Choice = solvent2.choice;
    for (const ComponentLookup* solvent : {&solvent1, &solvent2}) {
        if (solvent->readAsFormula) {
            reading.formulaReadings.push_back(*solvent->readAsFormula);
        }
    }
    RequestReading request =
        ReadRequest(inputs, estimation ? AnalysisMode::kEstimation : AnalysisMode::kCalculation,
                    RunOrigin::kBatch);
    reading.request = std::move(request.request);
    if (request.status.ok() && !solvent1.refusal && !solvent2.refusal) {
        return reading;
    }
    if (const std::optional<std::string> split = SplitFormula(fields, state, estimation)) {
        reading.status = {FailureKind::kRecord, messages::FormulaSplitByBlanks(*split)};
    } else if (!request.status.ok()) {
        reading.status = std::move(request.status);
    } else {
        reading.status = {FailureKind::kRecord,
                          solvent1.refusal ? *solvent1.refusal : *solvent2.refusal};
    }
    return reading;
}

}  // namespace carvex
