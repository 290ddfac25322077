/*
 * Runs batch files from the test data folder through RunBatchFile and compares the whole text
 * produced, byte for byte, with a stored expected file. Before each run, the GoldenCase sets the
 * report style, the thirds and best-list options, the Water boxes of the estimation and
 * calculation pages, the weight text and the unit choice.
 */
#include <gtest/gtest.h>

#include "batch/batch_runner.h"
#include "tests/support/batch_fixture.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

// A batch file, the options and page states it runs under, and the text it must give. The
// expected texts were worked out by hand from whole atomic weights.
struct GoldenCase {
    const char* name;
    const char* batch;
    Options options;
    int estimationWater;
    int calculationWater;
    const char* weight;
    int unit;
    const char* expected;
};

// Declared constexpr so the case table can build its options inline; every other option keeps its
// default.
constexpr Options Settings(int reportStyle, int calcThirds, int showBestThree) {
    Options options;
    options.reportStyle = reportStyle;
    options.calcThirds = calcThirds;
    options.showBestThree = showBestThree;
    return options;
}

class BatchGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(BatchGoldenTest, GivesTheExpectedTextByteForByte) {
    const GoldenCase& g = GetParam();
    ProgramState state = testing::LoadWholeWeightBatchState(g.options);
    // Four solvent rows show that the data file was read; without it every text would differ.
    ASSERT_EQ(state.solvents.solvents.size(), 4u) << "the whole-weights data file did not load";
    state.inputs.estimationWater = g.estimationWater;
    state.inputs.calculationWater = g.calculationWater;
    state.inputs.weightText = g.weight;
    state.inputs.unitChoice = g.unit;

    const BatchRun run = RunBatchFile(testing::BatchDataDirectory() / g.batch, state);
    ASSERT_TRUE(run.status.ok());

    const std::string expected = testing::ReadFileBytes(testing::BatchDataDirectory() / g.expected);
    // An empty expected file would otherwise let a run that produced nothing pass.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(run.texts, expected);
}

// Unit 0 is grams and 1 is moles, as the case names show. Styles 0 and 9 must give the same file
// as style 5.
INSTANTIATE_TEST_SUITE_P(
    Files, BatchGoldenTest,
    ::testing::Values(
        GoldenCase{"Estimation", "estimation.txt", Settings(1, 1, 1), 1, 0, "", 0,
                   "estimation.expected"},
        GoldenCase{"WaterOn", "water.txt", Settings(1, 1, 1), 1, 0, "", 0, "water-on.expected"},
        GoldenCase{"WaterOff", "water.txt", Settings(1, 1, 1), 0, 0, "", 0, "water-off.expected"},
        GoldenCase{"CalculationWithWaterInGrams", "calculation.txt", Settings(1, 1, 3), 0, 1, "12",
                   0, "calculation-water-grams.expected"},
        GoldenCase{"CalculationWithoutWaterInMoles", "calculation.txt", Settings(2, 1, 3), 1, 0,
                   "2", 1, "calculation-dry-moles.expected"},
        GoldenCase{"BestThreeAcsAndPharm", "styles.txt", Settings(4, 0, 3), 0, 0, "", 0,
                   "styles-acs-pharm-best-three.expected"},
        GoldenCase{"AllStyles", "styles.txt", Settings(1, 0, 1), 0, 0, "", 0,
                   "styles-all.expected"},
        GoldenCase{"AcsStyle", "styles.txt", Settings(2, 0, 1), 0, 0, "", 0, "styles-acs.expected"},
        GoldenCase{"PharmStyle", "styles.txt", Settings(3, 0, 1), 0, 0, "", 0,
                   "styles-pharm.expected"},
        GoldenCase{"ChemStyle", "styles.txt", Settings(5, 0, 1), 0, 0, "", 0,
                   "styles-chem.expected"},
        // A number no style knows reports as the menu shows it: the chemical society's style.
        GoldenCase{"UnknownStyleAsTheMenuShowsIt", "styles.txt", Settings(0, 0, 1), 0, 0, "", 0,
                   "styles-chem.expected"},
        GoldenCase{"LargeUnknownStyleAsTheMenuShowsIt", "styles.txt", Settings(9, 0, 1), 0, 0, "",
                   0, "styles-chem.expected"}),
    testing::CaseName{});

}  // namespace
}  // namespace carvex
