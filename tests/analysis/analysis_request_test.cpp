#include "analysis/analysis_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/number_text.h"
#include "tests/support/case_name.h"

namespace carvex {

void PrintTo(const SolventRange& r, std::ostream* os) {
    *os << "{" << r.init << ", " << r.end << ", " << r.step << "}";
}

namespace {

// The request of inputs that read; a failure of the test otherwise.
AnalysisRequest ReadOk(const PageInputs& inputs, AnalysisMode mode, RunOrigin origin) {
    RequestReading reading = ReadRequest(inputs, mode, origin);
    EXPECT_TRUE(reading.status.ok()) << reading.status.message();
    return std::move(reading.request);
}

// Inputs whose found C and H let an estimation read: these tests are about the other fields.
PageInputs WithCAndHFound() {
    PageInputs inputs;
    inputs.foundText = {"60", "6", "", ""};
    return inputs;
}

constexpr SolventRange kNoComponent{0, 0, 1};
constexpr SolventRange kDefaultRange{0, 1, 0.05};

struct RangeCase {
    const char* name;
    std::array<std::string, 3> texts;  // INIT, END, STEP of solvent 1
    SolventRange expected;
    std::vector<std::string> notes;  // what the request says it made of what was typed
};

class RangeDefaultsTest : public ::testing::TestWithParam<RangeCase> {};

// The defaults apply one after the other: an untouched range searches 0 to 1, an END below INIT
// tries INIT alone, a missing STEP is 0.05. Where they change a field the user typed, the
// request says so, quoting it; a field left empty stands for its default and says nothing.
TEST_P(RangeDefaultsTest, ReadsTheRangeWithItsDefaultsAndSaysWhatItChanged) {
    const RangeCase& c = GetParam();
    PageInputs inputs = WithCAndHFound();
    inputs.formulaInput = "CH4";
    inputs.solvent1Choice = 1;
    inputs.rangeText[0] = c.texts;
    const AnalysisRequest request = ReadOk(inputs, AnalysisMode::kEstimation, RunOrigin::kPage);
    EXPECT_EQ(request.ranges[0], c.expected);
    EXPECT_EQ(EnglishTexts(request.notes), c.notes);
}

constexpr const char* kEndZero =
    "SOLVENT 1 END 0 with INIT 0 stands for the default range: 0 to 1 was searched.";
constexpr const char* kStepZero =
    "SOLVENT 1 STEP 0 stands for the default step: steps of 0.05 were searched.";

INSTANTIATE_TEST_SUITE_P(
    Table, RangeDefaultsTest,
    ::testing::Values(
        RangeCase{"Untouched", {"", "", ""}, kDefaultRange, {}},
        RangeCase{"ZeroToZeroWithAStep", {"0", "0", "0.1"}, {0, 1, 0.1}, {kEndZero}},
        RangeCase{"EndZeroAfterAnEmptyInit", {"", "0", ""}, kDefaultRange, {kEndZero}},
        RangeCase{"EverythingZero", {"0", " 0 ", "0"}, kDefaultRange, {kEndZero, kStepZero}},
        RangeCase{"InitZeroAndTheRestEmpty", {"0", "", ""}, kDefaultRange, {}},
        RangeCase{"EndBelowInit",
                  {"0.5", "0.2", ""},
                  {0.5, 0.5, 0.05},
                  {"SOLVENT 1 END 0.2 is below INIT 0.5: only 0.5 was searched."}},
        RangeCase{"EndZeroBelowInitAsTyped",
                  {"1,5", "0", ""},
                  {1.5, 1.5, 0.05},
                  {"SOLVENT 1 END 0 is below INIT 1,5: only 1,5 was searched."}},
        RangeCase{"InitAloneSearchesItself", {"1", "", ""}, {1, 1, 0.05}, {}},
        RangeCase{"StepZero",
                  {"0", "1", "0.0"},
                  kDefaultRange,
                  {"SOLVENT 1 STEP 0.0 stands for the default step: steps of 0.05 were "
                   "searched."}},
        RangeCase{"Given", {"0.25", "2", "0.25"}, {0.25, 2, 0.25}, {}},
        RangeCase{"BlanksAroundNumbers", {" 0.25 ", "\t2", "0,5"}, {0.25, 2, 0.5}, {}},
        RangeCase{"NegativeStepStays", {"0", "1", "-0.05"}, {0, 1, -0.05}, {}}),
    testing::CaseName{});

struct NotedComponentsCase {
    const char* name;
    RunOrigin origin;
    int choice1;
    int choice2;
    bool water;
    std::vector<std::string> notes;
};

class NotedComponentsTest : public ::testing::TestWithParam<NotedComponentsCase> {};

// Every range holds END 0.5 below INIT 1: only the components that take part are searched, and
// only theirs are said, under the fields the user typed them in; a solvent chosen twice is
// searched once, and that is said too.
TEST_P(NotedComponentsTest, SaysOnlyWhatTheSearchMadeOfTheComponentsThatTakePart) {
    const NotedComponentsCase& c = GetParam();
    PageInputs inputs = WithCAndHFound();
    inputs.solvent1Choice = c.choice1;
    inputs.solvent2Choice = c.choice2;
    inputs.estimationWater = c.water;
    inputs.rangeText.fill({"1", "0.5", "0.1"});
    const AnalysisRequest request = ReadOk(inputs, AnalysisMode::kEstimation, c.origin);
    EXPECT_EQ(EnglishTexts(request.notes), c.notes);
    // What the search made of them stays as it was: the INIT alone.
    for (std::size_t k = 0; k < 3; ++k) {
        if (request.ranges[k] != kNoComponent) {
            EXPECT_EQ(request.ranges[k], (SolventRange{1, 1, 0.1})) << k;
        }
    }
}

constexpr const char* kSolvent1Below = "SOLVENT 1 END 0.5 is below INIT 1: only 1 was searched.";
constexpr const char* kSolvent2Below = "SOLVENT 2 END 0.5 is below INIT 1: only 1 was searched.";
constexpr const char* kWaterBelow = "Water END 0.5 is below INIT 1: only 1 was searched.";
constexpr const char* kTwice =
    "SOLVENT 2 is the same solvent as SOLVENT 1: it was searched once, over the SOLVENT 1 range.";

INSTANTIATE_TEST_SUITE_P(
    Table, NotedComponentsTest,
    ::testing::Values(
        NotedComponentsCase{"NothingTakesPart", RunOrigin::kPage, 0, 0, false, {}},
        NotedComponentsCase{"TwoSolventsAndWater",
                            RunOrigin::kPage,
                            1,
                            2,
                            true,
                            {kSolvent1Below, kSolvent2Below, kWaterBelow}},
        NotedComponentsCase{
            "SolventTwoInTheFirstPlace", RunOrigin::kPage, 0, 2, false, {kSolvent2Below}},
        NotedComponentsCase{"ChosenTwice", RunOrigin::kPage, 2, 2, false, {kSolvent1Below, kTwice}},
        NotedComponentsCase{"BatchWater", RunOrigin::kBatch, 0, 0, true, {kWaterBelow}},
        NotedComponentsCase{"WaterOffInABatch", RunOrigin::kBatch, 1, 0, false, {kSolvent1Below}}),
    testing::CaseName{});

struct SolventCase {
    const char* name;
    int choice1;
    int choice2;
    std::array<int, 2> rows;
    int inUse;
    double amount1;  // CALCULATION: the ratio solvent 1 ends with (ratios 0.5 and 0.25 given)
};

class SettleSolventsTest : public ::testing::TestWithParam<SolventCase> {};

TEST_P(SettleSolventsTest, SettlesWhichSolventsTakePart) {
    const SolventCase& c = GetParam();
    PageInputs inputs = WithCAndHFound();
    inputs.solvent1Choice = c.choice1;
    inputs.solvent2Choice = c.choice2;
    inputs.ratioText = {"0.5", "0.25", ""};
    inputs.rangeText[0] = {"0", "0.5", "0.25"};
    inputs.rangeText[1] = {"1", "2", "0.5"};
    const AnalysisRequest calculation =
        ReadOk(inputs, AnalysisMode::kCalculation, RunOrigin::kPage);
    EXPECT_EQ(calculation.solvents[0], SolventChoice(c.rows[0]));
    EXPECT_EQ(calculation.solvents[1], SolventChoice(c.rows[1]));
    EXPECT_EQ(calculation.solventsInUse, c.inUse);
    EXPECT_EQ(calculation.amounts[0], c.amount1);

    const AnalysisRequest estimation = ReadOk(inputs, AnalysisMode::kEstimation, RunOrigin::kPage);
    EXPECT_EQ(estimation.solventsInUse, c.inUse);
    // The first solvent searches the range of the solvent it stands for; one not taking part
    // searches the single amount 0.
    const SolventRange first =
        c.choice1 != 0 ? SolventRange{0, 0.5, 0.25} : SolventRange{1, 2, 0.5};
    EXPECT_EQ(estimation.ranges[0], c.inUse >= 1 ? first : kNoComponent);
    if (c.inUse >= 1) {
        const SolventRange second = c.inUse == 2 ? SolventRange{1, 2, 0.5} : kNoComponent;
        EXPECT_EQ(estimation.ranges[1], second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettleSolventsTest,
    ::testing::Values(SolventCase{"None", 0, 0, {0, 0}, 0, 0.75},
                      SolventCase{"FirstOnly", 1, 0, {1, 0}, 1, 0.5},
                      SolventCase{"Both", 1, 2, {1, 2}, 2, 0.5},
                      SolventCase{"SecondTakesTheFirstPlace", 0, 2, {2, 2}, 1, 0.25},
                      SolventCase{"SameTwiceCountsOnceWithTheRatiosAdded", 2, 2, {2, 0}, 1, 0.75}),
    testing::CaseName{});

struct WaterCase {
    const char* name;
    AnalysisMode mode;
    RunOrigin origin;
    bool box;
    std::array<std::string, 3> range;  // the water range (ESTIMATION) or ratio (CALCULATION)
    bool inUse;
    SolventRange searched;
};

class WaterTest : public ::testing::TestWithParam<WaterCase> {};

TEST_P(WaterTest, WaterTakesPartAsTheBoxAndTheRecordSay) {
    const WaterCase& c = GetParam();
    PageInputs inputs = WithCAndHFound();
    inputs.estimationWater = c.box;
    inputs.calculationWater = c.box;
    inputs.rangeText[2] = c.range;
    inputs.ratioText[2] = c.range[0];
    const AnalysisRequest request = ReadOk(inputs, c.mode, c.origin);
    EXPECT_EQ(request.waterInUse, c.inUse);
    if (c.mode == AnalysisMode::kEstimation) {
        EXPECT_EQ(request.ranges[2], c.searched);
    } else {
        EXPECT_EQ(request.amounts[2], c.inUse ? 1.0 : 0.0);
    }
}

constexpr auto kE = AnalysisMode::kEstimation;
constexpr auto kC = AnalysisMode::kCalculation;
constexpr auto kPage = RunOrigin::kPage;
constexpr auto kBatch = RunOrigin::kBatch;

INSTANTIATE_TEST_SUITE_P(
    Table, WaterTest,
    ::testing::Values(
        WaterCase{"UncheckedPage", kE, kPage, false, {"0", "2", "0.5"}, false, kNoComponent},
        WaterCase{"UncheckedBatch", kE, kBatch, false, {"0", "2", "0.5"}, false, kNoComponent},
        WaterCase{"PageSearchesTheDefault", kE, kPage, true, {"", "", ""}, true, kDefaultRange},
        WaterCase{"BatchWithoutARange", kE, kBatch, true, {"", "", ""}, false, kNoComponent},
        WaterCase{"BatchWithARange", kE, kBatch, true, {"0", "1", "0.5"}, true, {0, 1, 0.5}},
        WaterCase{"CalculationUnchecked", kC, kPage, false, {"1", "", ""}, false, {}},
        WaterCase{"CalculationCheckedNoRatio", kC, kPage, true, {"", "", ""}, false, {}},
        WaterCase{"CalculationChecked", kC, kPage, true, {"1", "", ""}, true, {}}),
    testing::CaseName{});

TEST(ReadRequestTest, ReadsTheFoundValuesAndKeepsTheTextsTheReportsQuote) {
    PageInputs inputs = WithCAndHFound();
    inputs.formulaInput = "Me2";
    inputs.foundText = {"40.5", " 6", "1e1"};
    inputs.weightText = "2,5";
    inputs.unitChoice = 1;
    inputs.calculationWater = true;
    const AnalysisRequest request = ReadOk(inputs, AnalysisMode::kEstimation, kPage);
    EXPECT_EQ(request.formula, "Me2");
    EXPECT_EQ(request.found.mean, (AnalysedValues{40.5, 6, 10, 0}));
    EXPECT_EQ(request.found.determined, kChnDetermined);
    EXPECT_TRUE(request.weightInMoles);
    EXPECT_TRUE(request.calculationWaterChecked);
    EXPECT_EQ(ReadOk(inputs, AnalysisMode::kCalculation, kPage).weight, 2.5);
}

struct FieldCase {
    const char* name;
    AnalysisMode mode;
    const char* field;  // "found C", "solvent 1 init", "solvent 1 step", "water end",
                        // "water ratio" or "weight"
    const char* text;
    const char* refusal;
};

class FieldRefusalTest : public ::testing::TestWithParam<FieldCase> {};

// A field that is not wholly a number, or not one the field can hold, refuses the run and is
// named; the fields of the other mode are not read.
TEST_P(FieldRefusalTest, NamesTheFieldItCannotRead) {
    const FieldCase& c = GetParam();
    PageInputs inputs = WithCAndHFound();
    inputs.calculationWater = true;
    const std::string field = c.field;
    std::string& text = field == "found C"          ? inputs.foundText[0]
                        : field == "solvent 1 init" ? inputs.rangeText[0][0]
                        : field == "solvent 1 step" ? inputs.rangeText[0][2]
                        : field == "water end"      ? inputs.rangeText[2][1]
                        : field == "water ratio"    ? inputs.ratioText[2]
                                                    : inputs.weightText;
    text = c.text;
    const RequestReading reading = ReadRequest(inputs, c.mode, kPage);
    ASSERT_EQ(reading.status.ok(), c.refusal == nullptr) << c.text;
    if (c.refusal != nullptr) {
        EXPECT_EQ(reading.status.kind(), FailureKind::kNumber);
        EXPECT_EQ(reading.status.message(), c.refusal);
        // And which field, for the page to put the cursor there.
        using Kind = InputField::Kind;
        const InputField at = field == "found C"          ? InputField{Kind::kFound, 0, 0}
                              : field == "solvent 1 init" ? InputField{Kind::kRange, 0, 0}
                              : field == "solvent 1 step" ? InputField{Kind::kRange, 0, 2}
                              : field == "water end"      ? InputField{Kind::kRange, 2, 1}
                              : field == "water ratio"    ? InputField{Kind::kRatio, 2, 0}
                                                          : InputField{Kind::kWeight, 0, 0};
        EXPECT_TRUE(reading.fieldAtFault == at) << c.field;
    } else {
        EXPECT_TRUE(reading.fieldAtFault == InputField{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldRefusalTest,
    ::testing::Values(
        FieldCase{"TrailingLetters", kE, "found C", "58.1x", "FOUND C: \"58.1x\" is not a number."},
        FieldCase{"CommaAsThePoint", kE, "found C", "58,90", nullptr},
        FieldCase{"TwoCommas", kE, "found C", "5,8,9", "FOUND C: \"5,8,9\" is not a number."},
        FieldCase{"CommaAndPoint", kE, "found C", "1.058,9",
                  "FOUND C: \"1.058,9\" is not a number."},
        FieldCase{"AboveAHundred", kE, "found C", "494.0",
                  "FOUND C: \"494.0\" is not between 0 and 100."},
        FieldCase{"Negative", kE, "found C", "-1", "FOUND C: \"-1\" is not between 0 and 100."},
        FieldCase{"TooLargeToHold", kE, "solvent 1 step", "1e999",
                  "SOLVENT 1 STEP: \"1e999\" is not a number."},
        FieldCase{"NotANumber", kC, "water ratio", "one", "Water: \"one\" is not a number."},
        // A negative amount would print as *-0.10CHCl3.
        FieldCase{"NegativeInit", kE, "solvent 1 init", "-0.1",
                  "SOLVENT 1 INIT: \"-0.1\" is negative."},
        FieldCase{"NegativeEnd", kE, "water end", "-1", "Water END: \"-1\" is negative."},
        FieldCase{"NegativeRatio", kC, "water ratio", "-0.5", "Water: \"-0.5\" is negative."},
        FieldCase{"MinusZeroIsZero", kE, "solvent 1 init", "-0", nullptr},
        FieldCase{"WeightOfACalculation", kC, "weight", "0.5 g",
                  "WEIGHT: \"0.5 g\" is not a number."},
        FieldCase{"NegativeWeight", kC, "weight", "-5", "WEIGHT: \"-5\" is negative."},
        // An estimation reads no weight; a calculation no found values.
        FieldCase{"WeightOfAnEstimation", kE, "weight", "abc", nullptr},
        FieldCase{"FoundValueOfACalculation", kC, "found C", "abc", nullptr}),
    testing::CaseName{});

// What an empty range field stands for, as the page shows it: the same defaults a GO uses.
TEST(EmptyRangeFieldMeaningTest, FollowsTheInitTyped) {
    using Shown = std::array<std::string, 3>;
    EXPECT_EQ(EmptyRangeFieldMeaning(""), (Shown{"0", "1", "0.05"}));
    EXPECT_EQ(EmptyRangeFieldMeaning("0"), (Shown{"0", "1", "0.05"}));
    EXPECT_EQ(EmptyRangeFieldMeaning("0.5"), (Shown{"0", "0.5", "0.05"}));
    EXPECT_EQ(EmptyRangeFieldMeaning(" 2 "), (Shown{"0", "2", "0.05"}));
    // An INIT the GO refuses gives END no meaning.
    EXPECT_EQ(EmptyRangeFieldMeaning("abc"), (Shown{"0", "", "0.05"}));
    EXPECT_EQ(EmptyRangeFieldMeaning("-1"), (Shown{"0", "", "0.05"}));
    // An inert residue searches 0 to 10 % of the sample in steps of 0.1 %.
    EXPECT_EQ(EmptyRangeFieldMeaning("", true), (Shown{"0", "10", "0.1"}));
    EXPECT_EQ(EmptyRangeFieldMeaning("2", true), (Shown{"0", "2", "0.1"}));
    // And what it shows is what a GO searches.
    for (const bool residue : {false, true}) {
        for (const char* init : {"", "0", "0.5", "2"}) {
            PageInputs inputs = WithCAndHFound();
            inputs.formulaInput = "CH4";
            inputs.foundText = {"75", "25", "0"};
            inputs.solvent1Choice = residue ? SolventChoice::Residue() : SolventChoice(1);
            inputs.rangeText[0] = {init, "", ""};
            const RequestReading reading =
                ReadRequest(inputs, AnalysisMode::kEstimation, RunOrigin::kPage);
            ASSERT_TRUE(reading.status.ok()) << init;
            const std::array<std::string, 3> shown = EmptyRangeFieldMeaning(init, residue);
            EXPECT_EQ(FormatFewestDecimals(reading.request.ranges[0].end, 6), shown[1]) << init;
            EXPECT_EQ(FormatFewestDecimals(reading.request.ranges[0].step, 6), shown[2]) << init;
        }
    }
}

// A residue's range typed as zeros stands for the residue's defaults, and says so.
TEST(ReadRequestTest, AResiduesZerosStandForItsOwnDefaults) {
    PageInputs inputs = WithCAndHFound();
    inputs.solvent2Choice = SolventChoice::Residue();
    inputs.rangeText[1] = {"0", "0", "0"};
    const AnalysisRequest request = ReadOk(inputs, AnalysisMode::kEstimation, RunOrigin::kPage);
    // Solvent 2 alone takes solvent 1's place.
    EXPECT_EQ(request.ranges[0], (SolventRange{0, 10, 0.1}));
    EXPECT_EQ(EnglishTexts(request.notes),
              (std::vector<std::string>{
                  "SOLVENT 2 END 0 with INIT 0 stands for the residue's default range: 0 to 10 % "
                  "was searched.",
                  "SOLVENT 2 STEP 0 stands for the residue's default step: steps of 0.1 % were "
                  "searched."}));
}

struct ResidueAmountCase {
    const char* name;
    AnalysisMode mode;
    bool residueTwice;                 // the residue in both lists, else in SOLVENT 1 alone
    std::array<std::string, 3> texts;  // the ratios of the two lists, or INIT, END, STEP
    const char* refusal;               // nullptr: read
    InputField field;
};

void PrintTo(const ResidueAmountCase& c, std::ostream* os) {
    *os << c.name;
}

class ResidueAmountTest : public ::testing::TestWithParam<ResidueAmountCase> {};

// An inert residue is less than all of the sample: what a calculation adds up and every amount
// a search takes, up to the hair past END that its grid allows.
TEST_P(ResidueAmountTest, LeavesSomeOfTheSample) {
    const ResidueAmountCase& c = GetParam();
    PageInputs inputs = WithCAndHFound();
    inputs.solvent1Choice = SolventChoice::Residue();
    inputs.solvent2Choice = c.residueTwice ? SolventChoice::Residue() : SolventChoice();
    if (c.mode == AnalysisMode::kCalculation) {
        inputs.ratioText = {c.texts[0], c.texts[1], ""};
    } else {
        inputs.rangeText[0] = c.texts;
    }
    const RequestReading reading = ReadRequest(inputs, c.mode, RunOrigin::kPage);
    if (c.refusal == nullptr) {
        EXPECT_TRUE(reading.status.ok()) << reading.status.message();
        return;
    }
    EXPECT_EQ(reading.status.message(), c.refusal);
    EXPECT_EQ(reading.fieldAtFault, c.field);
}

constexpr auto kCalc = AnalysisMode::kCalculation;
constexpr auto kSearch = AnalysisMode::kEstimation;

INSTANTIATE_TEST_SUITE_P(
    Table, ResidueAmountTest,
    ::testing::Values(
        ResidueAmountCase{"AllOfTheSample",
                          kCalc,
                          false,
                          {"100", "", ""},
                          "SOLVENT 1: an inert residue is a percentage of the sample below 100; "
                          "\"100\" is not.",
                          {InputField::Kind::kRatio, 0, 0}},
        ResidueAmountCase{"ChosenTwiceAddsUp",
                          kCalc,
                          true,
                          {"60", "40", ""},
                          "SOLVENT 1 and SOLVENT 2 are both the inert residue, together 100 % of "
                          "the sample: give it once, below 100 %.",
                          {InputField::Kind::kRatio, 1, 0}},
        ResidueAmountCase{"ChosenTwiceWithinTheSample", kCalc, true, {"60", "30", ""}, nullptr, {}},
        ResidueAmountCase{"EndAHairBelowAll",
                          kSearch,
                          false,
                          {"0", "99.99999999995", "50"},
                          "SOLVENT 1 END: an inert residue is a percentage of the sample below "
                          "100; \"99.99999999995\" is not.",
                          {InputField::Kind::kRange, 0, kRangeEnd}},
        ResidueAmountCase{"InitAtAll",
                          kSearch,
                          false,
                          {"100", "", ""},
                          "SOLVENT 1 INIT: an inert residue is a percentage of the sample below "
                          "100; \"100\" is not.",
                          {InputField::Kind::kRange, 0, kRangeInit}},
        ResidueAmountCase{"EndBelowAll", kSearch, false, {"0", "99.9", "0.1"}, nullptr, {}}),
    testing::CaseName{});

}  // namespace
}  // namespace carvex
