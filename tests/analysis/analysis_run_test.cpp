/*
 * Tests the whole path of a GO, from the texts of a page to the reports it prints. PageRun pairs a
 * fresh ProgramState with one page's PageInputs. Its request reads them with ReadRequest as a page
 * run, analyse passes that request to Analyse with the state's elements, solvents, options and
 * search limits, and run builds the reports from the same request and result. Each test sets
 * inputs and options on a PageRun, then checks the status, the failure kind and message, the
 * joined report text or the warnings; the parameterised suites do the same from a table of cases.
 */
#include "analysis/analysis_run.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/solvent_search.h"
#include "core/chemistry/formula_parser.h"
#include "core/text/number_text.h"
#include "tests/support/case_name.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// Row indices into state.solvents.solvents; they are also assigned directly to the solvent choices
// of the inputs.
constexpr int kMeOH = 1;
constexpr int kMeCN = 2;

// Whole weights (C 12, H 1, N 14, O 16, Cl 35.5), solvents none, MeOH, MeCN, CHCl3, and the
// inputs of one page.
struct PageRun {
    // Each PageRun builds its own state, so a test may change options or limits without touching
    // any other test.
    ProgramState state = testing::WholeWeightState();
    PageInputs inputs;

    // The found values of CH4 with `meoh` MeOH and `water` H2O, as the page would hold them.
    void setFound(double meoh, double water) {
        // Builds the compound the page would have measured: CH4 with MeOH as its first solvent,
        // mixed with `meoh` MeOH, no second solvent and `water` H2O, the amounts taking the slots
        // in that order.
        Compound compound;
        compound.counts = ParseFormula("CH4", state.elements, false).counts;
        compound.solvents[0].counts = state.solvents.solvents[kMeOH].counts;
        const MixturePercentages c = ComputeMixture(compound, state.elements, {meoh, 0, water});
        // Seventeen decimals carry the calculated percentages at full precision, so the candidate
        // at exactly these amounts scores no error; for 0.5 MeOH this gives C 18/32 = 56.25 and H
        // 6/32 = 18.75.
        inputs.foundText = {FormatFixed(c.calculated[kCarbon], 17),
                            FormatFixed(c.calculated[kHydrogen], 17),
                            FormatFixed(c.calculated[kNitrogen], 17)};
    }

    // A refused reading fails the test, but the request it holds is still returned, so the calling
    // test goes on.
    AnalysisRequest request(AnalysisMode mode) const {
        RequestReading reading = ReadRequest(inputs, mode, RunOrigin::kPage);
        EXPECT_TRUE(reading.status.ok()) << reading.status.message();
        return std::move(reading.request);
    }
    AnalysisResult analyse(AnalysisMode mode = AnalysisMode::kEstimation) const {
        return Analyse(request(mode), state.elements, state.solvents, state.options,
                       state.searchLimits);
    }
    // What a GO comes to: the analysis and its reports.
    RunOutcome run(AnalysisMode mode = AnalysisMode::kEstimation) const {
        // The reports are built from the very request the analysis saw, so they quote the same
        // formula text and choices.
        const AnalysisRequest asked = request(mode);
        const AnalysisResult result =
            Analyse(asked, state.elements, state.solvents, state.options, state.searchLimits);
        // BuildReports is called whatever the status, and the result's warnings are passed through
        // unchanged.
        return {result.status, BuildReports(asked, result, state.options), result.warnings};
    }
};

// Joins with no separator, because each report already ends in its own CRLF lines.
std::string Joined(const std::vector<std::string>& reports) {
    std::string text;
    for (const std::string& report : reports) {
        text += report;
    }
    return text;
}

// A typed formula takes a solvent's place; one that does not read refuses the run by name, and
// the residue's amount must leave some of the sample.
TEST(AnalysisRunTest, ATypedFormulaThatDoesNotReadRefusesTheRunByName) {
    PageRun r;
    r.inputs.formulaInput = "CH4";
    r.inputs.ratioText = {"0.5", "", ""};
    // A typed solvent formula stands in the place of a table row.
    r.inputs.solvent1Choice = SolventChoice::Formula("HCl");
    const RunOutcome read = r.run(AnalysisMode::kCalculation);
    ASSERT_TRUE(read.status.ok()) << read.status.message();
    // CH4 + 0.5 HCl, whole weights: 16 + 18.25.
    EXPECT_EQ(Joined(read.reports),
              "mol: CH4 solv1:HCl \r\nCH4*0.50HCl C, 35.04 H, 13.14 N, 0.00  MW,   34.25.\r\n\r\n");
    // A formula that does not parse passes ReadRequest and is refused by Analyse with kind
    // kFormula. rfind at 0 checks only that the message begins with the solvent as typed, so any
    // parser detail after the colon may vary.
    r.inputs.solvent1Choice = SolventChoice::Formula("HCk");
    const AnalysisResult refused = r.analyse(AnalysisMode::kCalculation);
    EXPECT_EQ(refused.status.kind(), FailureKind::kFormula);
    EXPECT_EQ(refused.status.message().English().rfind(
                  "The formula of the solvent HCk cannot be read: ", 0),
              0u)
        << refused.status.message();
    // A residue at 100 % is refused earlier, when the request is read, and that refusal names the
    // ratio field of SOLVENT 1.
    r.inputs.solvent1Choice = SolventChoice::Residue();
    r.inputs.ratioText = {"100", "", ""};
    const RequestReading all = ReadRequest(r.inputs, AnalysisMode::kCalculation, RunOrigin::kPage);
    EXPECT_EQ(all.status.message(),
              "SOLVENT 1: an inert residue is a percentage of the sample below 100; \"100\" is "
              "not.");
    EXPECT_EQ(all.fieldAtFault, (InputField{InputField::Kind::kRatio, 0, 0}));
}

TEST(AnalysisRunTest, UntouchedRangeFindsTheGridAmount) {
    PageRun r;
    r.inputs.formulaInput = "CH4";
    r.inputs.solvent1Choice = kMeOH;
    // The value is taken from the list itself rather than written as 0.6, so the found values
    // match that grid point exactly and largestError is 0.
    const double grid = BuildAmountList({0, 1, 0.05}, false)[12];  // 0.6 by accumulation
    r.setFound(grid, 0);
    const AnalysisResult result = r.analyse();
    ASSERT_TRUE(result.status.ok()) << result.status.message();
    // Three candidates are kept here, and the best is the exact grid amount.
    ASSERT_EQ(result.candidates.size(), 3u);
    EXPECT_EQ(result.candidates[0].amounts[0], grid);
    EXPECT_EQ(result.candidates[0].largestError, 0);
    const std::vector<std::string> reports =
        BuildReports(r.request(AnalysisMode::kEstimation), result, r.state.options);
    EXPECT_EQ(reports[0].rfind("mol: CH4 solv1:MeOH \r\nAnal. (CH4*0.60MeOH) C, H, N.", 0), 0u);
}

// Report texts in reportStyle 2: a candidate whose C, H and N all match lists them all; otherwise
// only the matching elements are listed, and each element that is off gets calcd and found.
#define HALF_MEOH "Anal. (CH4*0.50MeOH) C, H, N.\r\n0.00% error.\r\n\r\n"
#define ONE_MEOH                                                                                \
    "Anal. (CH4*1.00MeOH) N. C: calcd, 50.00; found, 56.25, H: calcd, 16.67; found, 18.75.\r\n" \
    "6.25% error.\r\n\r\n"
#define NO_MEOH                                                                        \
    "Anal. (CH4) N. C: calcd, 75.00; found, 56.25, H: calcd, 25.00; found, 18.75.\r\n" \
    "18.75% error.\r\n\r\n"

TEST(AnalysisRunTest, ReportsTheKeptCandidatesBestFirst) {
    PageRun r;
    // With thirds off, the range 0 to 1 in steps of 0.5 tries exactly 0, 0.5 and 1, the three
    // reports expected below.
    r.state.options.reportStyle = 2;
    r.state.options.calcThirds = 0;
    r.inputs.formulaInput = "CH4";
    r.inputs.solvent1Choice = kMeOH;
    r.inputs.rangeText[0] = {"0", "1", "0.5"};
    r.setFound(0.5, 0);
    // CH4 + 0.5 MeOH (C 18, H 6, MW 32) is exact; with 1 MeOH (C 24, H 8, MW 48) C is off by
    // 6.25, with none (C 12, H 4, MW 16) by 18.75.
    EXPECT_EQ(Joined(r.run().reports), HALF_MEOH ONE_MEOH NO_MEOH);
    // 1 keeps only the best candidate.
    r.state.options.showBestThree = 1;
    EXPECT_EQ(Joined(r.run().reports), HALF_MEOH);
    // A settings file's 0 or 2 shows the best three, as the menu's check mark says.
    for (const int value : {0, 2, 7}) {
        r.state.options.showBestThree = value;
        EXPECT_EQ(Joined(r.run().reports), HALF_MEOH ONE_MEOH NO_MEOH) << value;
    }
}

// Each kept candidate is reported with its own amounts: a grid value next to a third stays the
// grid value, and the third is reported once.
TEST(AnalysisRunTest, ACandidateNextToAThirdKeepsItsOwnAmount) {
    PageRun r;
    // Set positionally, so each value follows the member order of the options type.
    r.state.options = {0, 0, 2, 0, 1, 3};
    r.inputs.formulaInput = "CH4";
    // CH4 with 1/3 MeOH gives MW 16 + 32/3 = 26.67, C 16 / 26.67 = 60 % and H 5.33 / 26.67 = 20 %,
    // exactly these found values.
    r.inputs.foundText = {"60", "20", "0"};
    r.inputs.solvent1Choice = kMeOH;
    // This step puts grid points a hair from 1/3 and 2/3, so the third and the grid value near it
    // are both kept. Both score 0.00 % error, and each is reported with its own amount: 1/3 and
    // 0.33.
    r.inputs.rangeText[0] = {"0", "1", "0.333333333333"};
    const RunOutcome outcome = r.run();
    ASSERT_EQ(outcome.reports.size(), 3u);
    EXPECT_EQ(outcome.reports[0], "Anal. (CH4*1/3MeOH) C, H, N.\r\n0.00% error.\r\n\r\n");
    EXPECT_EQ(outcome.reports[1], "Anal. (CH4*0.33MeOH) C, H, N.\r\n0.00% error.\r\n\r\n");
    EXPECT_EQ(outcome.reports[2].rfind("Anal. (CH4*0.67MeOH) N.", 0), 0u) << outcome.reports[2];
}

// A candidate's figures are the evaluation at its amounts, whatever else the search tried; the
// compound holds the chosen solvents with their names and counts.
TEST(AnalysisRunTest, EveryCandidateIsTheEvaluationAtItsAmounts) {
    PageRun r;
    // Ranks by the sum of the errors; the final checks expect the scores to rise strictly down the
    // list.
    r.state.options.minimizeErrorSum = 1;
    r.inputs.formulaInput = "C10H12N2O";
    r.inputs.solvent1Choice = kMeCN;
    r.inputs.solvent2Choice = kMeOH;
    r.inputs.estimationWater = true;
    r.inputs.foundText = {"61.3", "7.4", "14.9"};
    const AnalysisResult result = r.analyse();
    ASSERT_EQ(result.candidates.size(), 3u);
    for (const Evaluation& candidate : result.candidates) {
        // Re-evaluating from the result's own compound shows that the stored figures are not left
        // over from some other amounts the search tried.
        const Evaluation direct = EvaluateCandidate(result.compound, r.state.elements,
                                                    candidate.amounts, r.state.options);
        EXPECT_EQ(direct.calculated.calculated[kCarbon], candidate.calculated.calculated[kCarbon]);
        EXPECT_EQ(direct.score, candidate.score);
        EXPECT_EQ(direct.largestError, candidate.largestError);
    }
    const std::array<const char*, 2> names = {"MeCN", "MeOH"};
    const std::array<int, 2> rows = {kMeCN, kMeOH};
    for (std::size_t k = 0; k < names.size(); ++k) {
        EXPECT_EQ(result.compound.solvents[k].name, names[k]);
        EXPECT_EQ(result.compound.solvents[k].counts,
                  r.state.solvents.solvents[static_cast<std::size_t>(rows[k])].counts);
    }
    // Only C, H and N were typed, so the fourth found value is read as 0.
    EXPECT_EQ(result.compound.found, (AnalysedValues{61.3, 7.4, 14.9, 0.0}));
    EXPECT_LT(result.candidates[0].score, result.candidates[1].score);
    EXPECT_LT(result.candidates[1].score, result.candidates[2].score);
}

// reported and refused are checked apart from each other, since a run may report without being
// refused. kind and message are compared only when a refusal is expected.
struct RefusalCase {
    const char* name;
    const char* formula;
    const char* found;
    const char* step;
    AnalysisMode mode;
    bool reported;
    bool refused;
    FailureKind kind;
    const char* message;
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, ReportsOnlyWhatItCanAndSaysWhyNot) {
    const RefusalCase& c = GetParam();
    PageRun r;
    r.inputs.formulaInput = c.formula;
    r.inputs.foundText[0] = c.found;
    // Found H is fixed at 0, and only found C varies from case to case.
    r.inputs.foundText[1] = "0";
    r.inputs.solvent1Choice = kMeCN;
    // Only the STEP of solvent 1 is set; INIT and END stay empty and take their defaults.
    r.inputs.rangeText[0][2] = c.step;
    const RunOutcome outcome = r.run(c.mode);
    EXPECT_EQ(!outcome.reports.empty(), c.reported);
    ASSERT_EQ(!outcome.status.ok(), c.refused);
    if (c.refused) {
        EXPECT_EQ(outcome.status.kind(), c.kind);
        EXPECT_EQ(outcome.status.message(), c.message);
    }
}

// Short names for the failure kinds in the table below.
constexpr auto kFormula = FailureKind::kFormula;
constexpr auto kRange = FailureKind::kSearchRange;

INSTANTIATE_TEST_SUITE_P(
    Table, RefusalTest,
    ::testing::Values(
        RefusalCase{"FoundValuesFarFromAllCandidates", "CH4", "99", "", AnalysisMode::kEstimation,
                    true, false, kFormula, ""},
        RefusalCase{"NoCarbonNorHydrogen", "NO2", "40", "", AnalysisMode::kEstimation, false, true,
                    kFormula, "NO2 holds no carbon or hydrogen."},
        RefusalCase{"SymbolNotInTheTable", "NaCl", "40", "", AnalysisMode::kEstimation, false, true,
                    kFormula, "Na is not in the element table."},
        RefusalCase{"TextNotUnderstood", "CH4 MeOH", "40", "", AnalysisMode::kEstimation, false,
                    true, kFormula, "Not understood from \" MeOH\" on."},
        RefusalCase{"EmptyFormula", " ", "40", "", AnalysisMode::kCalculation, false, true,
                    kFormula, "No formula given."},
        RefusalCase{"NegativeStep", "CH4", "40", "-0.05", AnalysisMode::kEstimation, false, true,
                    kRange, "The STEP of solvent 1 must be a number greater than 0."},
        // What an analyser reports for an isotope follows no published convention.
        RefusalCase{"DeuteriumAgainstFoundHydrogen", "C6D6", "85", "", AnalysisMode::kEstimation,
                    false, true, kFormula,
                    "The estimation cannot compare found H: C6D6 holds D, and no published "
                    "convention says how analysers report it."},
        RefusalCase{"CarbonThirteenAgainstFoundCarbon", "[13C]H3OH", "37", "",
                    AnalysisMode::kEstimation, false, true, kFormula,
                    "The estimation cannot compare found C: [13C]H4O holds [13C], and no published "
                    "convention says how analysers report it."},
        RefusalCase{"HeavyWaterHoldsHydrogen", "D2O", "40", "", AnalysisMode::kCalculation, true,
                    false, kFormula, ""},
        // A calculation searches nothing, so its ranges are never checked.
        RefusalCase{"CalculationIgnoresTheRanges", "CH4", "40", "-0.05", AnalysisMode::kCalculation,
                    true, false, kFormula, ""}),
    testing::CaseName{});

TEST(AnalysisRunTest, TheSearchLimitsApply) {
    PageRun r;
    // The default range with the thirds gives 23 amounts, more than this limit of 10, so the
    // search is refused before it runs.
    r.state.searchLimits.maxAmountsPerComponent = 10;
    r.inputs.formulaInput = "CH4";
    r.inputs.foundText = {"75", "25", "", ""};
    r.inputs.solvent1Choice = kMeOH;  // 23 amounts with the default range and the thirds
    const RunOutcome outcome = r.run();
    ASSERT_FALSE(outcome.status.ok());
    EXPECT_EQ(outcome.status.kind(), FailureKind::kSearchRange);
    EXPECT_EQ(outcome.status.message(),
              "The range of solvent 1 gives more than 10 amounts; use a larger STEP.");
}

// A calculation counts deuterium in H at its own mass and says so.
TEST(AnalysisRunTest, ACalculationCountsAnIsotopeAtItsMassAndSaysSo) {
    PageRun r;
    r.inputs.formulaInput = "CD4";
    // A calculation accepts D, which an estimation comparing found H refuses; it returns its
    // warnings alongside the report.
    const RunOutcome outcome = r.run(AnalysisMode::kCalculation);
    ASSERT_TRUE(outcome.status.ok()) << outcome.status.message();
    // C 12 and D 4 x 2.014101778: MW 20.056407112, C 59.83 %, H 40.17 %.
    EXPECT_EQ(Joined(outcome.reports),
              "mol: CD4 \r\nCD4 C, 59.83 H, 40.17 N, 0.00  MW,   20.06.\r\n\r\n");
    EXPECT_EQ(EnglishTexts(outcome.warnings),
              (std::vector<std::string>{
                  "D read as deuterium (2H).",
                  "H counts D at its own mass (the mass fraction of the element); no published "
                  "convention says what analysers report for it."}));
}

// A ratio or weight too large for a finite result is refused naming its field, never printed
// as nan, inf or 0.
struct NotFiniteCase {
    // unit 1 means moles, as the request test shows where unitChoice 1 sets weightInMoles.
    // kUnitGrams leaves the weight as typed.
    const char* name;
    std::array<std::string, 3> ratios;
    const char* weight;
    int unit;
    const char* message;
};

class NotFiniteTest : public ::testing::TestWithParam<NotFiniteCase> {};

TEST_P(NotFiniteTest, IsRefusedNamingTheField) {
    const NotFiniteCase& c = GetParam();
    PageRun r;
    r.inputs.formulaInput = "CH4";
    r.inputs.solvent1Choice = kMeOH;
    r.inputs.ratioText = c.ratios;
    // The water box is checked so that the water ratio is read at all.
    r.inputs.calculationWater = true;
    r.inputs.weightText = c.weight;
    r.inputs.unitChoice = c.unit;
    const RunOutcome outcome = r.run(AnalysisMode::kCalculation);
    ASSERT_FALSE(outcome.status.ok());
    EXPECT_EQ(outcome.status.message(), c.message);
    EXPECT_TRUE(outcome.reports.empty());
}

// The messages print the number as read (1e307 as 1e+307), not as it was typed.
INSTANTIATE_TEST_SUITE_P(
    Table, NotFiniteTest,
    ::testing::Values(NotFiniteCase{"SolventRatio",
                                    {"1e307", "", ""},
                                    "",
                                    kUnitGrams,
                                    "SOLVENT 1: 1e+307 is too large to give a finite result."},
                      NotFiniteCase{"WaterRatio",
                                    {"", "", "1e308"},
                                    "",
                                    kUnitGrams,
                                    "Water: 1e+308 is too large to give a finite result."},
                      NotFiniteCase{"MolesToGrams",
                                    {"", "", ""},
                                    "1e308",
                                    1,
                                    "WEIGHT: 1e+308 is too large to give a finite result."}),
    testing::CaseName{});

// ratios hold the two solvent ratios and the water ratio. The water ratio is read only when
// waterBox is set.
struct CalculationCase {
    const char* name;
    const char* formula;
    int solvent1;
    int solvent2;
    std::array<std::string, 3> ratios;
    bool waterBox;
    const char* text;
};

class CalculationTest : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(CalculationTest, ReportsTheMixture) {
    const CalculationCase& c = GetParam();
    PageRun r;
    r.inputs.formulaInput = c.formula;
    r.inputs.solvent1Choice = c.solvent1;
    r.inputs.solvent2Choice = c.solvent2;
    r.inputs.ratioText = c.ratios;
    r.inputs.calculationWater = c.waterBox;
    const RunOutcome outcome = r.run(AnalysisMode::kCalculation);
    ASSERT_TRUE(outcome.status.ok()) << outcome.status.message();
    EXPECT_EQ(Joined(outcome.reports), c.text);
}

// For every case the mol line names the chosen solvents and checked water, while the sentence adds
// only amounts above zero; with no water ratio, water is named but the formula stays CH4.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculationTest,
    ::testing::Values(
        // The mol line shows the formula as typed, the sentence the formula rebuilt.
        CalculationCase{"MolLineShowsTheFormulaAsTyped",
                        "Me2",
                        0,
                        0,
                        {},
                        false,
                        "mol: Me2 \r\nC2H6 C, 80.00 H, 20.00 N, 0.00  MW,   30.00.\r\n\r\n"},
        // CH4 + 0.75 CH4O: C 21, H 7, O 12, MW 40.
        CalculationCase{"SameSolventTwiceAddsTheRatios",
                        "CH4",
                        kMeOH,
                        kMeOH,
                        {"0.5", "0.25", ""},
                        false,
                        "mol: CH4 solv1:MeOH \r\nCH4*0.75MeOH C, 52.50 H, 17.50 N, 0.00  MW,   "
                        "40.00.\r\n\r\n"},
        CalculationCase{"UncheckedWaterIgnoresTheRatio",
                        "CH4",
                        0,
                        0,
                        {"", "", "1"},
                        false,
                        "mol: CH4 \r\nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\r\n\r\n"},
        CalculationCase{
            "CheckedWaterWithoutARatio",
            "CH4",
            0,
            0,
            {"", "", ""},
            true,
            "mol: CH4 solv:H2O \r\nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\r\n\r\n"},
        CalculationCase{"CheckedWater",
                        "CH4",
                        0,
                        0,
                        {"", "", "1"},
                        true,
                        "mol: CH4 solv:H2O \r\nCH4*1.00H2O C, 35.29 H, 17.65 N, 0.00  MW,   "
                        "34.00.\r\n\r\n"}),
    testing::CaseName{});

}  // namespace
}  // namespace carvex
