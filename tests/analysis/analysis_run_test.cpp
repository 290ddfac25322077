#include "analysis/analysis_run.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/analyze_composition.h"
#include "analysis/solvent_search.h"
#include "core/number_text.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

constexpr int kMeOH = 1;
constexpr int kMeCN = 2;

// Found values of a mixture, written as the page would hold them.
void SetFound(ProgramState& state, const char* formula, double meoh, double water) {
    Composition c;
    std::string text = formula;
    AnalyzeComposition(c, state.elements, state.solvents, text, {}, 0, state.options, state.best);
    c.slots[0].counts = state.solvents.solvents[kMeOH].counts;
    ComputeComposition(c, state.elements, meoh, 0, water);
    state.inputs.foundText = {FormatFixed(c.calcC, 17), FormatFixed(c.calcH, 17),
                              FormatFixed(c.calcN, 17)};
}

std::size_t CountOf(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

TEST(AnalysisRunTest, UntouchedRangeSearchesZeroToOneInSteps) {
    ProgramState state = testing::WholeWeightState();
    state.inputs.formulaInput = "CH4";
    state.inputs.solvent1Choice = kMeOH;
    const double grid = BuildAmountList({0, 1, 0.05}, false)[12];  // 0.6 by accumulation
    SetFound(state, "CH4", grid, 0);
    const AnalysisOutcome outcome = AnalysisRun(state, kModeEstimation, kOriginPage);
    ASSERT_TRUE(outcome.result.ok()) << outcome.result.message;
    EXPECT_EQ(state.composition.slots[0].amount, grid);
    EXPECT_EQ(state.composition.solventsInUse, 1);
    EXPECT_EQ(state.best.count, 1);  // the last recomputation searched the single candidate
    EXPECT_EQ(CountOf(state.resultText, "0.00% error."), 1u);
    EXPECT_EQ(state.resultText.rfind("mol: CH4 solv1:MeOH \r\nAnal. (CH4*0.60MeOH) C, H, N.", 0),
              0u);
}

TEST(AnalysisRunTest, EndBelowInitTriesInitOnly) {
    ProgramState state = testing::WholeWeightState();
    state.options.showBestThree = 3;
    state.inputs.formulaInput = "CH4";
    state.inputs.solvent1Choice = kMeOH;
    state.inputs.rangeText[0] = {"0.5", "0.2", ""};
    SetFound(state, "CH4", 0, 0);
    ASSERT_TRUE(AnalysisRun(state, kModeEstimation, kOriginPage).result.ok());
    EXPECT_EQ(state.composition.slots[0].amount, 0.5);
    EXPECT_EQ(CountOf(state.resultText, "% error."), 1u);  // one candidate, one text
}

TEST(AnalysisRunTest, ZeroRangeWithAStepSearchesZeroToOneInThatStep) {
    ProgramState state = testing::WholeWeightState();
    state.options.calcThirds = 0;
    state.inputs.formulaInput = "CH4";
    state.inputs.solvent1Choice = kMeOH;
    state.inputs.rangeText[0] = {"0", "0", "0.1"};
    const double top = BuildAmountList({0, 1, 0.1}, false).back();
    SetFound(state, "CH4", 3, 0);  // beyond the range: the largest amount is best
    ASSERT_TRUE(AnalysisRun(state, kModeEstimation, kOriginPage).result.ok());
    EXPECT_EQ(state.composition.slots[0].amount, top);
    EXPECT_EQ(BuildAmountList({0, 1, 0.1}, false).size(), 11u);
}

TEST(AnalysisRunTest, SolventTwoAloneTakesSlotOneWithItsRange) {
    ProgramState state = testing::WholeWeightState();
    state.inputs.formulaInput = "CH4";
    state.inputs.solvent2Choice = kMeOH;
    state.inputs.rangeText[0] = {"0", "0.25", "0.25"};  // ignored: solvent 1 is none
    state.inputs.rangeText[1] = {"1", "2", "0.5"};
    SetFound(state, "CH4", 1.5, 0);
    ASSERT_TRUE(AnalysisRun(state, kModeEstimation, kOriginPage).result.ok());
    EXPECT_EQ(state.composition.solventsInUse, 1);
    EXPECT_EQ(state.composition.slots[0].solventIndex, kMeOH);
    EXPECT_EQ(state.composition.slots[0].amount, 1.5);
    EXPECT_EQ(state.resultText.rfind("mol: CH4 solv1:MeOH \r\nAnal. (CH4*1.50MeOH) C, H, N.", 0),
              0u);
}

TEST(AnalysisRunTest, SameSolventTwiceCountsOnceWithTheRatiosAdded) {
    ProgramState state = testing::WholeWeightState();
    state.inputs.formulaInput = "CH4";
    state.inputs.solvent1Choice = kMeOH;
    state.inputs.solvent2Choice = kMeOH;
    state.inputs.ratioText = {"0.5", "0.25", ""};
    ASSERT_TRUE(AnalysisRun(state, kModeCalculation, kOriginPage).result.ok());
    // CH4 + 0.75 CH4O: C 21, H 7, O 12, MW 40.
    EXPECT_EQ(state.resultText,
              "mol: CH4 solv1:MeOH \r\nCH4*0.75MeOH C, 52.50 H, 17.50 N, 0.00  MW,   40.00.\r\n"
              "\r\n");
}

TEST(AnalysisRunTest, UncheckedWaterBoxSwitchesWaterOffWhateverTheRange) {
    for (const int origin : {kOriginPage, kOriginBatch}) {
        ProgramState state = testing::WholeWeightState();
        state.inputs.formulaInput = "CH4";
        state.inputs.rangeText[2] = {"0", "2", "0.5"};
        SetFound(state, "CH4", 0, 1);
        ASSERT_TRUE(AnalysisRun(state, kModeEstimation, origin).result.ok());
        EXPECT_FALSE(state.waterInUse);
        EXPECT_EQ(state.composition.slots[2].amount, 0);
    }
}

TEST(AnalysisRunTest, BatchSearchesWaterOnlyWhenTheRecordGivesARange) {
    ProgramState state = testing::WholeWeightState();
    state.inputs.estimationWater = 1;
    state.inputs.formulaInput = "CH4";
    SetFound(state, "CH4", 0, 1);
    ASSERT_TRUE(AnalysisRun(state, kModeEstimation, kOriginBatch).result.ok());
    EXPECT_FALSE(state.waterInUse);  // no water range in the record
    state.inputs.formulaInput = "CH4";
    ASSERT_TRUE(AnalysisRun(state, kModeEstimation, kOriginPage).result.ok());
    EXPECT_TRUE(state.waterInUse);  // the page searches the default range
    EXPECT_EQ(state.composition.slots[2].amount, BuildAmountList({0, 1, 0.05}, false)[20]);
    state.inputs.formulaInput = "CH4";
    state.inputs.rangeText[2] = {"0", "1", "0.5"};
    ASSERT_TRUE(AnalysisRun(state, kModeEstimation, kOriginBatch).result.ok());
    EXPECT_TRUE(state.waterInUse);
    EXPECT_EQ(state.composition.slots[2].amount, 1);
}

TEST(AnalysisRunTest, CalculationWaterBoxDecidesWhetherTheRatioCounts) {
    struct Case {
        int box;
        const char* ratio;
        const char* text;
    };
    const Case cases[] = {
        {0, "1", "mol: CH4 \r\nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\r\n\r\n"},
        {1, "", "mol: CH4 solv:H2O \r\nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\r\n\r\n"},
        {1, "1",
         "mol: CH4 solv:H2O \r\nCH4*1.00H2O C, 35.29 H, 17.65 N, 0.00  MW,   34.00.\r\n\r\n"},
    };
    for (const Case& c : cases) {
        ProgramState state = testing::WholeWeightState();
        state.inputs.formulaInput = "CH4";
        state.inputs.calculationWater = c.box;
        state.inputs.ratioText[2] = c.ratio;
        ASSERT_TRUE(AnalysisRun(state, kModeCalculation, kOriginPage).result.ok());
        EXPECT_EQ(state.resultText, c.text);
    }
}

#define ONE_MEOH                                                                                \
    "Anal. (CH4*1.00MeOH) N. C: cacld, 50.00; found, 56.25, H: cacld, 16.67; found, 18.75.\r\n" \
    "6.25% error.\r\n\r\n"
#define NO_MEOH                                                                        \
    "Anal. (CH4) N. C: cacld, 75.00; found, 56.25, H: cacld, 25.00; found, 18.75.\r\n" \
    "18.75% error.\r\n\r\n"

TEST(AnalysisRunTest, BestThreeStandNewestFirstWithTheBestOnTop) {
    ProgramState state = testing::WholeWeightState();
    state.options.reportStyle = 2;
    state.options.calcThirds = 0;
    state.inputs.formulaInput = "CH4";
    state.inputs.solvent1Choice = kMeOH;
    state.inputs.rangeText[0] = {"0", "1", "0.5"};
    SetFound(state, "CH4", 0.5, 0);
    state.resultText = "earlier\r\n";
    ASSERT_TRUE(AnalysisRun(state, kModeEstimation, kOriginPage).result.ok());
    // CH4 + 0.5 MeOH (C 18, H 6, MW 32) is exact; with 1 MeOH (C 24, H 8, MW 48) C is off by
    // 6.25, with none (C 12, H 4, MW 16) by 18.75.
    EXPECT_EQ(state.resultText,
              "Anal. (CH4*0.50MeOH) C, H, N.\r\n0.00% error.\r\n\r\n" ONE_MEOH NO_MEOH
              "earlier\r\n");
    EXPECT_EQ(state.resultsUnsaved, 1);

    ProgramState batch = testing::WholeWeightState();
    batch.options = state.options;
    batch.inputs = state.inputs;
    batch.inputs.formulaInput = "CH4";
    batch.composition.slots[0].solventIndex = kMeOH;
    const AnalysisOutcome outcome = AnalysisRun(batch, kModeEstimation, kOriginBatch);
    // A batch appends: worst first, best last, and the page's results stay as they were.
    EXPECT_EQ(batch.batchText,
              NO_MEOH ONE_MEOH "Anal. (CH4*0.50MeOH) C, H, N.\r\n0.00% error.\r\n\r\n");
    EXPECT_EQ(outcome.text, batch.batchText);
    EXPECT_EQ(batch.resultText, "");

    state.options.showBestThree = 1;
    state.resultText.clear();
    state.inputs.formulaInput = "CH4";
    ASSERT_TRUE(AnalysisRun(state, kModeEstimation, kOriginPage).result.ok());
    EXPECT_EQ(state.resultText, "Anal. (CH4*0.50MeOH) C, H, N.\r\n0.00% error.\r\n\r\n");
}

TEST(AnalysisRunTest, RunsThatReportNothingLeaveTheResultsAlone) {
    struct Case {
        const char* name;
        const char* formula;
        const char* found;
        const char* step;
        int mode;
        int code;
    };
    const Case cases[] = {
        {"AbsurdFoundValues", "CH4", "2000", "", kModeEstimation, 0},
        {"NoCarbonNorHydrogen", "NaCl", "40", "", kModeEstimation, kFormulaRefused},
        {"EmptyFormula", "", "40", "", kModeCalculation, kFormulaRefused},
        {"NegativeStep", "CH4", "40", "-0.05", kModeEstimation, kSearchRefused},
        {"UnknownMode", "CH4", "40", "", 7, kModeRefused},
    };
    for (const Case& c : cases) {
        ProgramState state = testing::WholeWeightState();
        state.resultText = "earlier";
        state.inputs.formulaInput = c.formula;
        state.inputs.foundText[0] = c.found;
        state.inputs.solvent1Choice = kMeCN;
        state.inputs.rangeText[0][2] = c.step;
        const AnalysisOutcome outcome = AnalysisRun(state, c.mode, kOriginPage);
        EXPECT_EQ(outcome.result.code, c.code) << c.name;
        EXPECT_EQ(outcome.result.code == kSearchRefused || outcome.result.code == kModeRefused,
                  !outcome.result.message.empty())
            << c.name;
        EXPECT_EQ(state.resultText, "earlier") << c.name;
        EXPECT_EQ(outcome.text, "") << c.name;
        EXPECT_EQ(state.resultsUnsaved, 0) << c.name;
    }
}

TEST(AnalysisRunTest, TheStatesSearchLimitsApply) {
    ProgramState state = testing::WholeWeightState();
    state.searchLimits.maxCandidates = 100;
    state.inputs.formulaInput = "CH4";
    state.inputs.solvent1Choice = kMeOH;
    state.inputs.estimationWater = 1;  // 23 x 23 candidates with the default ranges
    const AnalysisOutcome outcome = AnalysisRun(state, kModeEstimation, kOriginPage);
    EXPECT_EQ(outcome.result.code, kSearchRefused);
    EXPECT_EQ(outcome.result.message,
              "The ranges give 529 combinations to try; at most 100 can be tried.");
}

TEST(AnalysisRunTest, MolLineShowsTheFormulaAsTyped) {
    ProgramState state = testing::WholeWeightState();
    state.inputs.formulaInput = "Me2";
    ASSERT_TRUE(AnalysisRun(state, kModeCalculation, kOriginPage).result.ok());
    EXPECT_EQ(state.resultText,
              "mol: Me2 \r\nC2H6 C, 80.00 H, 20.00 N, 0.00  MW,   30.00.\r\n\r\n");
    EXPECT_EQ(state.inputs.formulaInput, "(CH3)2");
}

TEST(AnalysisRunTest, ResultTextKeepsTheNewTextAndLosesTheOldestEnd) {
    ProgramState state = testing::WholeWeightState();
    std::string old;
    while (old.size() < 65530) {
        old += "\xc3\xa9";  // é: two bytes that must never be split
    }
    state.resultText = old;
    state.inputs.formulaInput = "CH4";
    ASSERT_TRUE(AnalysisRun(state, kModeCalculation, kOriginPage).result.ok());
    const std::string block = "mol: CH4 \r\nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\r\n\r\n";
    ASSERT_EQ(state.resultText.rfind(block, 0), 0u);
    EXPECT_LE(state.resultText.size(), 65535u);
    EXPECT_GE(state.resultText.size(), 65534u);
    EXPECT_EQ((state.resultText.size() - block.size()) % 2, 0u);
}

TEST(AnalysisRunTest, BatchTextStopsGrowingAtItsLimit) {
    ProgramState state = testing::WholeWeightState();
    state.batchText = std::string(65500, 'x');
    state.inputs.formulaInput = "CH4";
    ASSERT_TRUE(AnalysisRun(state, kModeCalculation, kOriginBatch).result.ok());
    EXPECT_EQ(state.batchText.size(), 65535u);
    EXPECT_EQ(state.batchText.substr(65500),
              std::string("mol: CH4 \r\nCH4 C, 75.00 H, 25.00 N, 0.").substr(0, 35));
}

}  // namespace
}  // namespace carvex
