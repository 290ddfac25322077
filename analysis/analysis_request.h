#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/found_values.h"
#include "analysis/page_inputs.h"
#include "analysis/solvent_range.h"
#include "core/text/message.h"
#include "core/text/status.h"

namespace carvex {

// The fields of the components, as messages name them: SOLVENT 1, SOLVENT 2 and Water.
inline constexpr std::array<const char*, 3> kComponentFieldNames = {"SOLVENT 1", "SOLVENT 2",
                                                                    "Water"};

enum class AnalysisMode {
    kCalculation,  // the mixture for given amounts
    kEstimation,   // the amounts that best explain the found values
};

// Where a run's inputs come from: a GO press, or a batch record, whose water takes part only
// when the record gives it a range.
enum class RunOrigin { kPage, kBatch };

// One analysis, every text read as a number and every choice settled.
struct AnalysisRequest {
    AnalysisMode mode = AnalysisMode::kEstimation;
    std::string formula;  // as typed
    // What fills solvent 1 and 2 (rows of the SolventTable, typed formulas, the inert residue);
    // solventsInUse says how many take part (a solvent chosen twice counts once, an empty
    // solvent 1 takes solvent 2's place).
    std::array<SolventChoice, 2> solvents{};
    int solventsInUse = 0;
    bool waterInUse = false;
    // The inputs give water (a batch record's water range, a water ratio) that takes no part
    // because Water is off: said, never silently dropped.
    bool waterIgnored = false;
    // CALCULATION: the amounts of solvent 1, solvent 2 and water per mole of compound (a
    // residue's: its percentage of the sample).
    std::array<double, 3> amounts{};
    // ESTIMATION: the found C, H, N and S (means of their replicates), which were determined
    // and how, and the searched ranges; a component that takes no part searches the single
    // amount 0.
    FoundValues found;
    SearchRanges ranges{};
    // What the report texts read besides the figures.
    bool calculationWaterChecked = false;
    double weight = 0.0;  // CALCULATION: a weight to convert; none when not above 0
    bool weightInMoles = false;
    // What the reading made of inputs typed otherwise than they are searched (an END below its
    // INIT, a STEP of 0, a solvent chosen twice): said wherever the run's results are.
    std::vector<Message> notes;
};

// The slot a component (kSearchSolvent1, kSearchSolvent2 or kSearchWater of a request) fills in
// `subset`, a request with only some of its components taking part: a solvent 2 that runs alone
// takes solvent 1's place.
inline int SlotIn(const AnalysisRequest& subset, int component) {
    return component == kSearchSolvent2 && subset.solventsInUse == 1 ? kSearchSolvent1 : component;
}

// The request, or why the inputs are not one (FailureKind::kNumber, naming the field).
struct RequestReading {
    Status status;
    AnalysisRequest request;
    InputField fieldAtFault;  // the field the refusal is about
};

// Converts the texts of the inputs with their defaults (an empty amount is 0, an untouched range
// searches 0 to 1 in steps of 0.05, the found values as ReadFoundValues reads them) and settles
// which solvents and whether water take part. A field that is not wholly a number is refused,
// and so is a found value outside 0 to 100, an estimation with fewer than two found values and,
// for a calculation, a weight that is not a number.
RequestReading ReadRequest(const PageInputs& inputs, AnalysisMode mode, RunOrigin origin);

// What an empty INIT, END and STEP field of a search range stands for, given the INIT typed:
// INIT 0 and STEP 0.05; END 1 while INIT is empty or 0, else INIT's amount (a single amount).
// For an inert residue STEP 0.1 and END 10 (percent of the sample). Nothing for an END after an
// INIT that is not an amount (the GO refuses it).
std::array<std::string, 3> EmptyRangeFieldMeaning(std::string_view initText, bool residue = false);

}  // namespace carvex
