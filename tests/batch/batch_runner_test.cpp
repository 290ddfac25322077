#include "batch/batch_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/text/batch_messages.h"
#include "tests/support/batch_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// "CH4 C, 75.00 ..." for a calculation record of methane, so records can be counted.
const std::string kMethane = "mol: CH4 \r\nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\r\n\r\n";
const std::string kEthane = "mol: C2H6 \r\nC2H6 C, 80.00 H, 20.00 N, 0.00  MW,   30.00.\r\n\r\n";

struct BatchHarness {
    ProgramState state = testing::WholeWeightState();
    std::vector<BatchRecordEvent> events;
    BatchSummary summary;

    // Runs the batch and puts its texts in front of the results, as the window does.
    void batch(const std::string& text, const WorkControl& control = {}) {
        std::istringstream in(text);
        BatchRun run = RunBatchStream(
            in, state, [this](const BatchRecordEvent& e) { events.push_back(e); }, control);
        run.summary.droppedBlocks += state.results.prepend(run.texts).droppedBlocks;
        summary = run.summary;
    }
};

struct CountCase {
    const char* name;
    const char* text;
    std::string result;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class RunBatchCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(RunBatchCountTest, RunsExactlyTheCountedRecordsThatExist) {
    const CountCase& c = GetParam();
    BatchHarness run;
    run.state.results.replace("old");
    run.batch(c.text);
    EXPECT_EQ(run.state.results.text(), c.result + "old") << c.name;
}

const CountCase kCountCases[] = {
    {"CountBelowLines", "2\n0 CH4\n0 C2H6\n0 CH4\n", kMethane + kEthane},
    {"TitleAfterCount", "3 compounds\n0 CH4\n0 C2H6\n0 CH4\n", kMethane + kEthane + kMethane},
    {"FewerLinesThanCount", "5\n0 CH4\n0 C2H6", kMethane + kEthane},
    {"EmptyLineRepeatsPrevious", "3\n0 CH4\n\n0 C2H6\n", kMethane + kMethane + kEthane},
    {"CrLfLines", "2\r\n0 CH4\r\n0 C2H6\r\n", kMethane + kEthane},
    // Old Mac files end their lines with CR alone; they run like any other.
    {"CrLines", "2\r0 CH4\r0 C2H6\r", kMethane + kEthane},
    {"MixedLineEnds", "3\r\n0 CH4\r0 C2H6\n0 CH4", kMethane + kEthane + kMethane},
    {"EmptyCrLineRepeatsPrevious", "3\r0 CH4\r\r0 C2H6\r", kMethane + kMethane + kEthane},
    {"TabsAndBlanks", "1\n \t0\t\tCH4  \n", kMethane},
    {"SignedCount", "+1\n0 CH4\n", kMethane},
    {"ZeroCount", "0\n0 CH4\n", ""},
    {"NegativeCount", "-2\n0 CH4\n", ""},
    {"CountNotANumber", "two\n0 CH4\n", ""},
    {"EmptyFirstLine", "\n0 CH4\n", ""},
    {"EmptyFile", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Table, RunBatchCountTest, ::testing::ValuesIn(kCountCases),
                         testing::CaseName{});

TEST(RunBatchTest, ReportsEveryRecordWithItsLineNumber) {
    BatchHarness run;
    run.batch("4\n0 CH4\n0 NO2\n7 CH4\n1 CH4 75 25 0 MeOH 0 1 -1\n");
    ASSERT_EQ(run.events.size(), 4u);
    EXPECT_EQ(run.events[0].lineNumber, 2);
    EXPECT_TRUE(run.events[0].status.ok());
    EXPECT_EQ(run.events[0].text, kMethane);
    const std::pair<FailureKind, const char*> refusals[] = {
        {FailureKind::kFormula, "NO2 holds no carbon or hydrogen."},
        {FailureKind::kMode,
         "The mode must be 0 (calculation), 1 (CHN estimation), 2 (CHNS estimation) or 3 "
         "(estimation from found values named as C=60.12)."},
        {FailureKind::kSearchRange, "The STEP of solvent 1 must be a number greater than 0."}};
    for (std::size_t i = 0; i < std::size(refusals); ++i) {
        const BatchRecordEvent& event = run.events[i + 1];
        ASSERT_FALSE(event.status.ok()) << event.lineNumber;
        EXPECT_EQ(event.status.kind(), refusals[i].first);
        EXPECT_EQ(event.status.message(), refusals[i].second);
        EXPECT_EQ(event.text, "");
    }
    EXPECT_EQ(run.events[3].lineNumber, 5);
    EXPECT_EQ(run.state.results.text(), kMethane);
}

// A cancel stops the batch before its next record; the records done keep their texts and the
// summary counts the records left.
TEST(RunBatchTest, ReportsProgressByRecordsAndStopsWhenCancelled) {
    BatchHarness run;
    std::atomic<bool> cancel = false;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    WorkControl control{&cancel, [&](std::uint64_t done, std::uint64_t total) {
                            progress.emplace_back(done, total);
                            cancel = done == 2;
                        }};
    run.batch("5\n0 CH4\n0 C2H6\n0 CH4\n0 CH4\n0 CH4\n", control);
    EXPECT_EQ(progress,
              (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 5}, {1, 5}, {2, 5}}));
    EXPECT_EQ(run.summary.recordsRun, 2);
    EXPECT_EQ(run.summary.recordsCancelled, 3);
    EXPECT_EQ(run.events.size(), 2u);
    EXPECT_EQ(run.state.results.text(), kMethane + kEthane);
}

// A file past the bound is refused before any record runs.
TEST(RunBatchTest, AFileLargerThanItsBoundRunsNothing) {
    const testing::TempFolder folder;
    const std::filesystem::path path = folder / "bound.txt";
    std::ofstream(path, std::ios::binary) << "2\n0 CH4\n0 C2H6\n";
    ProgramState state = testing::WholeWeightState();
    const BatchRun refused = RunBatchFile(path, state, {}, {}, 10);
    ASSERT_FALSE(refused.status.ok());
    EXPECT_EQ(refused.status.message(), "larger than 10 bytes");
    EXPECT_EQ(refused.summary.recordsRun, 0);
    EXPECT_EQ(refused.texts, "");
    const BatchRun within = RunBatchFile(path, state, {}, {}, 17);
    EXPECT_TRUE(within.status.ok());
    EXPECT_EQ(within.texts, kMethane + kEthane);
}

TEST(RunBatchTest, SolventNamesMatchExactlyAndTheLastMatchingRowWins) {
    BatchHarness run;
    // A second row named MeOH holding ethanol's formula tells the two rows apart.
    run.state.solvents = testing::MakeSolventTable(
        run.state.elements, {{"none", "00"}, {"MeOH", "CH4O"}, {"MeOH", "C2H6O"}});
    run.batch("2\n0 CH4 MeOH 1 none 0 0\n0 CH4 none 1\n");
    // CH4 + C2H6O: C 36, H 10, O 16, MW 62. "none" is no solvent.
    EXPECT_EQ(
        run.state.results.text(),
        "mol: CH4 solv1:MeOH \r\nCH4*1.00MeOH C, 58.06 H, 16.13 N, 0.00  MW,   62.00.\r\n\r\n" +
            kMethane);
}

struct RefusedRecordCase {
    const char* name;
    const char* line;
    const char* message;
};

void PrintTo(const RefusedRecordCase& c, std::ostream* os) {
    *os << c.name;
}

class RunBatchSolventNameTest : public ::testing::TestWithParam<RefusedRecordCase> {};

// A name the table does not hold would mean no solvent without a word: the anhydrous figures
// for a solvate. The record is refused, naming what the name may have meant.
TEST_P(RunBatchSolventNameTest, ASolventNameNotInTheTableIsRefusedWithTheNamesMeant) {
    const RefusedRecordCase& c = GetParam();
    BatchHarness run;
    run.state.solvents = testing::MakeSolventTable(
        run.state.elements,
        {{"none", "00"}, {"MeOH", "CH4O"}, {"CH2Cl2", "CH2[Cl]2"}, {"CHCl3", "CH[Cl]3"}});
    run.batch(std::string("1\n") + c.line + "\n");
    ASSERT_EQ(run.events.size(), 1u) << c.line;
    EXPECT_EQ(run.events[0].status.message(), c.message) << c.line;
    EXPECT_EQ(run.state.results.text(), "") << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunBatchSolventNameTest,
    ::testing::Values(
        RefusedRecordCase{"LowerCase", "0 CH4 meoh 1",
                          "meoh is not a solvent of the table (MeOH?)."},
        RefusedRecordCase{"FullNameAsSecondSolvent", "1 CH4 75 25 0 none 0 1 0.05 methanol",
                          "methanol is not a solvent of the table (MeOH?)."},
        RefusedRecordCase{"Abbreviation", "1 CH4 75 25 0 DCM",
                          "DCM is not a solvent of the table (CH2Cl2?)."},
        RefusedRecordCase{"LowerCaseFormula", "0 CH4 ch2cl2 1",
                          "ch2cl2 is not a solvent of the table (CH2Cl2?)."},
        RefusedRecordCase{"Water", "0 CH4 water 1",
                          "water is not a solvent of the table: water has fields of its own."},
        RefusedRecordCase{"WaterFormula", "0 CH4 H2O 1",
                          "H2O is not a solvent of the table: water has fields of its own."},
        RefusedRecordCase{"NothingClose", "0 CH4 Xylene 1",
                          "Xylene is not a solvent of the table."},
        RefusedRecordCase{"NeitherNameNorFormula", "0 CH4 CH2Xx 1",
                          "CH2Xx is not a solvent of the table."},
        // The sample must keep something besides its residue.
        RefusedRecordCase{"AllOfTheSampleResidue", "0 CH4 residue 100",
                          "SOLVENT 1: an inert residue is a percentage of the sample below 100; "
                          "\"100\" is not."},
        RefusedRecordCase{"ResidueRangePastTheSample", "1 CH4 75 25 0 residue 0 120 10",
                          "SOLVENT 1 END: an inert residue is a percentage of the sample below "
                          "100; \"120\" is not."}),
    testing::CaseName{});

struct ComponentRecordCase {
    const char* name;
    const char* line;
    std::vector<std::string> warnings;
    std::string text;
};

void PrintTo(const ComponentRecordCase& c, std::ostream* os) {
    *os << c.name;
}

class RunBatchComponentTest : public ::testing::TestWithParam<ComponentRecordCase> {};

// Where a solvent stands a record may name a formula or the inert residue; a name of the table
// wins, and a formula read is said with the record, with the names it may have meant.
TEST_P(RunBatchComponentTest, ReadsAFormulaOrTheResidueWhereNoNameOfTheTableStands) {
    const ComponentRecordCase& c = GetParam();
    BatchHarness run;
    run.batch(std::string("1\n") + c.line + "\n");
    ASSERT_EQ(run.events.size(), 1u);
    ASSERT_TRUE(run.events[0].status.ok()) << run.events[0].status.message().English();
    EXPECT_EQ(EnglishTexts(run.events[0].warnings), c.warnings);
    EXPECT_EQ(run.state.results.text(), c.text);
}

// Whole weights: C 12, H 1, O 16, Cl 35.5.
INSTANTIATE_TEST_SUITE_P(
    Table, RunBatchComponentTest,
    ::testing::Values(
        // CH4 + CH4O: C2H8O, 48.
        ComponentRecordCase{
            "TheFormulaOfATableSolvent",
            "0 CH4 CH3OH 1",
            {"CH3OH is not a solvent of the table (MeOH?): read as the formula CH4O."},
            "mol: CH4 solv1:CH3OH \r\nCH4*1.00CH3OH C, 50.00 H, 16.67 N, 0.00  MW,   48.00."
            "\r\n\r\n"},
        // CH4 + CH2Cl3: 16 + 120.5.
        ComponentRecordCase{
            "ATypingSlipReadAsAFormulaNamesWhatItMayHaveMeant",
            "0 CH4 CH2Cl3 1",
            {"CH2Cl3 is not a solvent of the table (CHCl3?): read as the formula CH2Cl3."},
            "mol: CH4 solv1:CH2Cl3 \r\nCH4*1.00CH2Cl3 C, 17.58 H, 4.40 N, 0.00  MW,  136.50."
            "\r\n\r\n"},
        // CCl4 is two slips from CHCl3 but not of its elements: no slip. CH4 + CCl4: 16 + 154.
        ComponentRecordCase{
            "OtherElementsAreNoSlip",
            "0 CH4 CCl4 1",
            {"CCl4 is not a solvent of the table: read as the formula CCl4."},
            "mol: CH4 solv1:CCl4 \r\nCH4*1.00CCl4 C, 14.12 H, 2.35 N, 0.00  MW,  170.00.\r\n\r\n"},
        // CH4 + 0.5 HCl: 16 + 18.25.
        ComponentRecordCase{
            "ASalt",
            "0 CH4 HCl 0.5",
            {"HCl is not a solvent of the table: read as the formula HCl."},
            "mol: CH4 solv1:HCl \r\nCH4*0.50HCl C, 35.04 H, 13.14 N, 0.00  MW,   34.25.\r\n\r\n"},
        // An adduct keeps its multiplier on both parts: 0.5 (HCl + CH4O) = 34.25; C 18, H 6.5.
        ComponentRecordCase{
            "AnAdductInParentheses",
            "0 CH4 HCl.CH3OH 0.5",
            {"HCl.CH3OH is not a solvent of the table: read as the formula CH5OCl."},
            "mol: CH4 solv1:(HCl.CH3OH) \r\nCH4*0.50(HCl.CH3OH) C, 35.82 H, 12.94 N, 0.00  MW,  "
            " 50.25.\r\n\r\n"},
        // CH4 + CHCl3: 16 + 119.5.
        ComponentRecordCase{"ANameOfTheTableWins",
                            "0 CH4 CHCl3 1",
                            {},
                            "mol: CH4 solv1:CHCl3 \r\nCH4*1.00CHCl3 C, 17.71 H, 3.69 N, 0.00  "
                            "MW,  135.50.\r\n\r\n"},
        // 20 % of the sample does not burn: every percentage is 0.8 of CH4's, the sample that
        // holds one mole 20 g.
        ComponentRecordCase{"AResidue",
                            "0 CH4 Residue 20",
                            {},
                            "mol: CH4 solv1:residue \r\nCH4 + 20.00 % inert residue C, 60.00 H, "
                            "20.00 N, 0.00  MW,   20.00.\r\n\r\n"}),
    testing::CaseName{});

TEST(RunBatchTest, SolventNamesReadAsFormulasAreCountedOnce) {
    BatchHarness run;
    run.batch("3\n0 CH4 MeOH 1\n0 CH4 HCl 1 CH3OH 1\n0 CH4 HCl 1\n");
    EXPECT_EQ(run.summary.formulaRecords, 2);
    EXPECT_EQ(FormulasReadNotice(run.summary),
              "Solvent names of 2 records were read as formulas; first: line 3: HCl is not a "
              "solvent of the table: read as the formula HCl.");
    BatchHarness quiet;
    quiet.batch("1\n0 CH4 MeOH 1\n");
    EXPECT_FALSE(FormulasReadNotice(quiet.summary).has_value());
}

// A byte-order mark some editors write before the count is no part of it.
TEST(RunBatchTest, AByteOrderMarkBeforeTheCountIsSkipped) {
    BatchHarness run;
    run.batch(
        "\xEF\xBB\xBF"
        "1\n0 CH4\n");
    EXPECT_EQ(run.summary.recordsRun, 1);
    EXPECT_FALSE(run.summary.noRecordCount);
}

class RunBatchSplitFormulaTest : public ::testing::TestWithParam<RefusedRecordCase> {};

// A blank inside the formula shifts every field after it; the record says so instead of naming
// a field that only the shift made wrong.
TEST_P(RunBatchSplitFormulaTest, AFormulaSplitByBlanksIsNamed) {
    const RefusedRecordCase& c = GetParam();
    BatchHarness run;
    run.batch(std::string("1\n") + c.line + "\n");
    ASSERT_EQ(run.events.size(), 1u) << c.line;
    EXPECT_EQ(run.events[0].status.message(), c.message) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunBatchSplitFormulaTest,
    ::testing::Values(
        RefusedRecordCase{"GroupAfterABlank", "1 C10H12N2O (H2O)0.5 58.1 6.2 13.2",
                          "A formula cannot hold blanks in a batch file: \"C10H12N2O "
                          "(H2O)0.5\"."},
        RefusedRecordCase{"BlanksAroundTheDot", "1 CH4 \xC2\xB7 H2O 75 25 0",
                          "A formula cannot hold blanks in a batch file: \"CH4 \xC2\xB7 H2O\"."},
        // After an adduct dot and its multiplier, a calculation record's next field goes on
        // with the formula even where a solvent name could stand.
        RefusedRecordCase{"AfterTheJoinerAndItsAmount", "0 C6H6*0.5 H2O none 0 none 0 0",
                          "A formula cannot hold blanks in a batch file: \"C6H6*0.5 H2O\"."},
        RefusedRecordCase{"AfterTheDot", "0 C6H6\xC2\xB7 H2O none 0 none 0 0",
                          "A formula cannot hold blanks in a batch file: \"C6H6\xC2\xB7 H2O\"."},
        RefusedRecordCase{"ANumberIsNoPartOfTheFormula", "1 CH4 75 x 0",
                          "FOUND H: \"x\" is not a number."}),
    testing::CaseName{});

// Water that a record gives while Water is off takes no part; the batch says so once.
TEST(RunBatchTest, WaterGivenWhileWaterIsOffIsSaidOnce) {
    BatchHarness run;
    run.state.inputs.estimationWater = false;
    run.state.inputs.calculationWater = false;
    run.batch(
        "4\n0 CH4 none 0 none 0 0\n1 CH4 75 25 0 none 0 0 0 none 0 0 0 0 1 0.25\n"
        "0 CH4 none 0 none 0 0.5\n1 CH4 75 25 0 none 0 0 0 none 0 0 0 0 0 0\n");
    EXPECT_EQ(run.summary.recordsRun, 4);
    EXPECT_EQ(WaterNotUsedNotice(run.summary),
              "Water is off: the water given in 2 records was not used (first: line 3).");
    BatchHarness on;
    on.state.inputs.estimationWater = true;
    on.state.inputs.calculationWater = true;
    on.batch("1\n0 CH4 none 0 none 0 0.5\n");
    EXPECT_FALSE(WaterNotUsedNotice(on.summary).has_value());
}

// A record whose ranges the search reads otherwise than written (a STEP of 0, an END below its
// INIT, a solvent chosen twice) says so with its record; the batch counts them and names the
// first. A component that takes no part ("none 0 0 0", water 0 0 0) says nothing.
TEST(RunBatchTest, RangesSearchedOtherwiseThanWrittenAreSaid) {
    BatchHarness run;
    run.state.inputs.estimationWater = true;
    run.batch(
        "4\n1 CH4 75 25 0 none 0 0 0 none 0 0 0 0 0 0\n"
        "1 CH4 56.25 18.75 0 MeOH 0 1 0 none 0 0 0 0 0 0\n"
        "1 CH4 56.25 18.75 0 MeOH 0 1 0.25 MeOH 0 1 0.25 0 0 0\n"
        "1 CH4 75 25 0 none 0 0 0 none 0 0 0 1 0.5 0.5\n");
    ASSERT_EQ(run.events.size(), 4u);
    EXPECT_TRUE(run.events[0].warnings.empty());
    EXPECT_EQ(EnglishTexts(run.events[1].warnings),
              std::vector<std::string>{"SOLVENT 1 STEP 0 stands for the default step: steps of "
                                       "0.05 were searched."});
    EXPECT_EQ(EnglishTexts(run.events[2].warnings),
              std::vector<std::string>{"SOLVENT 2 is the same solvent as SOLVENT 1: it was "
                                       "searched once, over the SOLVENT 1 range."});
    EXPECT_EQ(EnglishTexts(run.events[3].warnings),
              std::vector<std::string>{"Water END 0.5 is below INIT 1: only 1 was searched."});
    EXPECT_EQ(run.summary.notedRecords, 3);
    EXPECT_EQ(RangesNotedNotice(run.summary),
              "The ranges of 3 records were searched otherwise than written; first: line 3: "
              "SOLVENT 1 STEP 0 stands for the default step: steps of 0.05 were searched.");
    // The texts are the search's as before: the defaults stand.
    EXPECT_NE(run.events[1].text.find("Anal. (CH4*0.50MeOH) C, H, N."), std::string::npos)
        << run.events[1].text;
    BatchHarness quiet;
    quiet.batch("1\n1 CH4 56.25 18.75 0 MeOH 0 1 0.05 none 0 0 0 0 0 0\n");
    EXPECT_FALSE(RangesNotedNotice(quiet.summary).has_value());
}

struct TooLongCase {
    const char* name;
    std::string line;
    const char* message;
};

void PrintTo(const TooLongCase& c, std::ostream* os) {
    *os << c.name;
}

class RunBatchTooLongTest : public ::testing::TestWithParam<TooLongCase> {};

TEST_P(RunBatchTooLongTest, RefusesRecordsWithTooLongFieldsOrLinesAndKeepsThePreviousFields) {
    const TooLongCase& c = GetParam();
    BatchHarness run;
    run.batch("3\n0 C2H6\n" + c.line + "\n\n");
    ASSERT_EQ(run.events.size(), 3u) << c.name;
    ASSERT_FALSE(run.events[1].status.ok()) << c.name;
    EXPECT_EQ(run.events[1].status.kind(), FailureKind::kRecord) << c.name;
    EXPECT_EQ(run.events[1].status.message(), c.message) << c.name;
    // The empty line after it repeats the record before the refused one.
    EXPECT_EQ(run.state.results.text(), kEthane + kEthane) << c.name;
}

const TooLongCase kTooLongCases[] = {
    {"Formula", "0 " + std::string(256, 'C'), "Field 2 is longer than 255 characters."},
    {"FoundValue", "1 CH4 " + std::string(24, '7') + " 25 0",
     "Field 3 is longer than 23 characters."},
    {"ChnsFoundSulfur", "2 CH4 75 25 0 " + std::string(24, '7'),
     "Field 6 is longer than 23 characters."},
    {"ChnsSolventName", "2 CH4 75 25 0 0 " + std::string(32, 'S'),
     "Field 7 is longer than 31 characters."},
    {"SolventName", "1 CH4 75 25 0 " + std::string(32, 'S'),
     "Field 6 is longer than 31 characters."},
    {"CalculationSolventName", "0 CH4 " + std::string(32, 'S'),
     "Field 3 is longer than 31 characters."},
    {"Mode", std::string(32, '0') + " CH4", "Field 1 is longer than 31 characters."},
};

INSTANTIATE_TEST_SUITE_P(Table, RunBatchTooLongTest, ::testing::ValuesIn(kTooLongCases),
                         testing::CaseName{});

TEST(RunBatchTest, FieldsAtTheirLongestRun) {
    BatchHarness run;
    const std::string formula = "CH4" + std::string(252, '0');  // CH4000...: 255 characters
    run.state.solvents = testing::MakeSolventTable(
        run.state.elements, {{"none", "00"}, {std::string(31, 'S'), "CH4O"}});
    run.batch("2\n0 " + formula + "\n1 CH4 75.000000000000 25.000000000000 0 " +
              std::string(31, 'S') + "\n");
    ASSERT_EQ(run.events.size(), 2u);
    EXPECT_TRUE(run.events[0].status.ok()) << run.events[0].status.message();
    EXPECT_TRUE(run.events[1].status.ok()) << run.events[1].status.message();
    // A line of exactly 1023 bytes with its line feed is accepted.
    BatchHarness longest;
    const std::string line = "0 CH4" + std::string(1017, ' ');
    ASSERT_EQ(line.size() + 1, 1023u);
    longest.batch("1\n" + line + "\n");
    ASSERT_EQ(longest.events.size(), 1u);
    EXPECT_TRUE(longest.events[0].status.ok()) << longest.events[0].status.message();
}

struct NamedRecordCase {
    const char* name;
    std::string line;
    const char* said;  // the pharmaceutical sentence of the record, or its refusal
};

void PrintTo(const NamedRecordCase& c, std::ostream* os) {
    *os << c.name;
}

class RunBatchNamedRecordTest : public ::testing::TestWithParam<NamedRecordCase> {};

// A mode 3 record names each found value (C=24 Cl=70): any analysed element, in any order, the
// texts naming C, H and N first; what it cannot read is refused naming the field.
TEST_P(RunBatchNamedRecordTest, NamedRecordsGiveTheElementsDetermined) {
    const NamedRecordCase& c = GetParam();
    BatchHarness run;
    run.state.options.showBestThree = 1;
    run.batch("1\n" + c.line + "\n");
    ASSERT_EQ(run.events.size(), 1u) << c.name;
    const BatchRecordEvent& event = run.events[0];
    const std::string said = event.status.ok() ? event.text : event.status.message().English();
    EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
}

const NamedRecordCase kNamedRecordCases[] = {
    {"Chlorine", "3 CH3Cl C=23.76 H=5.94 Cl=70.30 MeOH 0 1 0.5",
     "Anal. Calcd for CH3Cl: C, 23.76; H, 5.94; Cl, 70.30. Found: C, 23.76; H, 5.94; Cl, "
     "70.30."},
    {"CarbonFirstWhateverTheOrder", "3 CH3Cl Cl=70.30 H=5.94 C=23.76 MeOH 0 1 0.5",
     "Anal. Calcd for CH3Cl: C, 23.76; H, 5.94; Cl, 70.30. Found: C, 23.76; H, 5.94; Cl, "
     "70.30."},
    {"ReplicatesAndNotDetermined", "3 CH3Cl C=23.76 H=- Cl=70.3/70.1 MeOH 0 1 0.5",
     "Anal. Calcd for CH3Cl: C, 23.76; Cl, 70.30. Found: C, 23.76; Cl, 70.20."},
    {"OnlyTheElementsNamed", "3 CH3Cl H=5.94 Cl=70.30 MeOH 0 1 0.5",
     "Anal. Calcd for CH3Cl: H, 5.94; Cl, 70.30. Found: H, 5.94; Cl, 70.30."},
    {"NotCompared", "3 CH3Cl C=24 Zn=5 MeOH 0 1 0.5",
     "FOUND: Zn is not an element an analysis compares (C, H, N, S, O, F, Cl, Br, I, P)."},
    {"Twice", "3 CH3Cl C=24 C=25 MeOH 0 1 0.5", "FOUND: C is given twice."},
    {"NotNamed", "3 CH3Cl 24 6 70 MeOH 0 1 0.5",
     "A mode 3 record names each found value after the formula, as C=60.12 H=6.05 "
     "Cl=12.31; \"24\" names none."},
    {"NotANumber", "3 CH3Cl C=24 Cl=7O MeOH 0 1 0.5", "FOUND Cl: \"7O\" is not a number."},
    {"TooFew", "3 CH3Cl Cl=70.30 MeOH 0 1 0.5",
     "Give at least two found values (C, H, N, S or other elements); an element not "
     "determined is left empty (in a batch file, written as -)."},
    {"NamedFieldTooLong", "3 CH3Cl C=" + std::string(25, '7'),
     "Field 3 is longer than 26 characters."},
    // A field after the named ones is counted as the line gives it.
    {"SolventNameTooLong", "3 CH3Cl C=23.76 H=5.94 Cl=70.30 " + std::string(32, 'S'),
     "Field 6 is longer than 31 characters."},
};

INSTANTIATE_TEST_SUITE_P(Table, RunBatchNamedRecordTest, ::testing::ValuesIn(kNamedRecordCases),
                         testing::CaseName{});

// A CHNS record has the found S after the found N; with S written as -, it is the CHN record.
// Replicates read as their mean; a found value written as - is left out of every text.
TEST(RunBatchTest, ChnsRecordsCarrySulfurAfterNitrogen) {
    BatchHarness run;
    run.state.elements.elements.push_back({"S", 16, 32.0});
    UpdateSpecialIndexes(run.state.elements);
    run.state.options.showBestThree = 1;
    run.batch(
        "4\n1 CH4 75 25 0 MeOH 0 1 0.5\n2 CH4 75 25 0 - MeOH 0 1 0.5\n"
        "2 CH4S 25.1/24.9 8.33 - 66.67 MeOH 0 1 0.5\n2 CH4S - - - 66.67 MeOH 0 1 0.5\n");
    ASSERT_EQ(run.events.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(run.events[i].status.ok()) << run.events[i].status.message();
    }
    EXPECT_EQ(run.events[1].text, run.events[0].text);
    // CH4S with whole weights: C 12 of 48, H 4, S 32.
    EXPECT_EQ(run.events[2].text,
              "mol: CH4S solv1:MeOH \r\n"
              "Anal. (CH4S) C, H, S.\r\n"
              "Anal. Calcd for CH4S: C, 25.00; H, 8.33; S, 66.67. Found: C, 25.00; H, 8.33; S, "
              "66.67.\r\n"
              "Found: C, 25.00; H, 8.33; S, 66.67%. Calcd for CH4S: C, 25.00; H, 8.33; S, "
              "66.67%.\r\n"
              "0.00% error.\r\n\r\n");
    ASSERT_FALSE(run.events[3].status.ok());
    EXPECT_EQ(run.events[3].status.message(),
              "Give at least two found values (C, H, N, S or other elements); an element not "
              "determined is left empty (in a batch file, written as -).");
}

// Found by fuzzing: a zero byte inside a record reached the report.
TEST(RunBatchTest, AZeroByteSeparatesFieldsAndNeverReachesAReport) {
    BatchHarness run;
    using namespace std::string_literals;
    run.batch("2\n0 CH4\0none\n"s + "0\0C2H6\n"s);
    EXPECT_EQ(run.state.results.text(), kMethane + kEthane);
    BatchHarness fuzzed;
    fuzzed.batch("1\n" +
                 testing::ReadFileBytes(std::filesystem::path(CARVEX_TEST_DATA_DIR) / "fuzz" /
                                        "report-zero-byte") +
                 "\n");
    EXPECT_EQ(fuzzed.state.results.text().find('\0'), std::string::npos);
}

TEST(RunBatchTest, ASecondBatchStandsInFrontOfTheFirst) {
    BatchHarness run;
    run.batch("1\n0 CH4\n");
    run.batch("1\n0 C2H6\n");
    EXPECT_EQ(run.state.results.text(), kEthane + kMethane);
}

// Past the limit whole blocks of the oldest results go, first the earlier results, then the
// batch's first records; every record runs, and the summary counts what went.
TEST(RunBatchTest, PastTheLimitTheOldestBlocksGoWhole) {
    BatchHarness run;
    run.state.results = ResultHistory(5 * kMethane.size() + 10);
    run.state.results.replace("an earlier block\r\n\r\n");
    std::string batch = "8\n";
    for (int i = 0; i < 8; ++i) {
        batch += "0 CH4\n";
    }
    run.batch(batch);
    EXPECT_EQ(run.summary.recordsRun, 8);
    EXPECT_EQ(run.summary.droppedBlocks, 4u);  // three records and the earlier block
    std::string five;
    for (int i = 0; i < 5; ++i) {
        five += kMethane;
    }
    EXPECT_EQ(run.state.results.text(), five);
}

TEST(RunBatchTest, TheSummaryCountsTheRecordsAndNamesTheFirstNotRun) {
    BatchHarness run;
    run.batch("4\n0 CH4\n0 NO2\n7 CH4\n0 C2H6\n");
    const BatchSummary& summary = run.summary;
    EXPECT_EQ(summary.recordsRun, 2);
    EXPECT_EQ(summary.recordsNotRun, 2);
    EXPECT_EQ(summary.firstNotRunLine, 3);
    EXPECT_EQ(summary.firstNotRunReason, "NO2 holds no carbon or hydrogen.");
    EXPECT_EQ(summary.droppedBlocks, 0u);
    EXPECT_EQ(summary.recordsMissing, 0);
}

struct SummaryCountCase {
    const char* name;
    const char* text;
    int run;
    int notRun;
    int missing;
    bool noCount;
};

void PrintTo(const SummaryCountCase& c, std::ostream* os) {
    *os << c.name;
}

class RunBatchSummaryCountTest : public ::testing::TestWithParam<SummaryCountCase> {};

// What a file held against what its first line promised: a file that ends before its count
// runs what it holds and counts the rest; a first line without a count of 0 or more runs
// nothing, and the summary says why.
TEST_P(RunBatchSummaryCountTest, TheSummaryComparesTheFileWithItsCount) {
    const SummaryCountCase& c = GetParam();
    BatchHarness run;
    run.batch(c.text);
    const BatchSummary& summary = run.summary;
    EXPECT_EQ(summary.recordsRun, c.run) << c.text;
    EXPECT_EQ(summary.recordsNotRun, c.notRun) << c.text;
    EXPECT_EQ(summary.recordsMissing, c.missing) << c.text;
    EXPECT_EQ(summary.noRecordCount, c.noCount) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunBatchSummaryCountTest,
    ::testing::Values(
        SummaryCountCase{"EndsBeforeItsCount", "5\n0 CH4\n0 NO2\n", 1, 1, 3, false},
        SummaryCountCase{"CommasAfterTheCount", "1,,,,\n0 CH4\n", 1, 0, 0, false},
        SummaryCountCase{"RecordReadAsACountOfZero", "0 CH4\n", 0, 0, 0, false},
        SummaryCountCase{"EmptyFile", "", 0, 0, 0, true},  // an empty file gives no count either
        SummaryCountCase{"RecordWithoutACount", "C6H6 75 25 0\n0 CH4\n", 0, 0, 0, true},
        SummaryCountCase{"EmptyFirstLine", "\n0 CH4\n", 0, 0, 0, true},
        SummaryCountCase{"NegativeCount", "-2\n0 CH4\n0 CH4\n", 0, 0, 0, true}),
    testing::CaseName{});

TEST(RunBatchTest, TheMissingRecordsAreSaidWithTheCount) {
    EXPECT_EQ(messages::RecordsMissing(2, 5), "The file ends after 2 of its 5 records.");
}

// Records are requests of their own: what the pages recorded stays for their next GO, and the
// pages' weight, unit and Water boxes apply to the records.
TEST(RunBatchTest, RecordsLeaveThePageInputsAsTheyWere) {
    BatchHarness run;
    run.state.inputs.formulaInput = "C2H6";
    run.state.inputs.weightText = "16";
    run.state.inputs.calculationWater = true;
    const PageInputs before = run.state.inputs;
    run.batch("2\n1 CH4 75 25 0 MeOH 0 1 0.25\n0 CH4 none 0 none 0 0\n");
    EXPECT_EQ(run.state.inputs.formulaInput, before.formulaInput);
    EXPECT_EQ(run.state.inputs.foundText, before.foundText);
    EXPECT_EQ(run.state.inputs.rangeText, before.rangeText);
    EXPECT_EQ(run.events[1].text,
              "mol: CH4 solv:H2O \r\nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\r\n"
              "16.00 g ==> 1.00 mol.\r\n\r\n");
}

TEST(RunBatchFileTest, AFileThatCannotBeOpenedRunsNothing) {
    for (const char* name : {"no-such-batch.txt", ""}) {
        const ProgramState state = testing::WholeWeightState();
        const BatchRun run = RunBatchFile(
            name[0] != '\0' ? testing::BatchDataDirectory() / name : testing::BatchDataDirectory(),
            state);
        ASSERT_FALSE(run.status.ok()) << name;
        EXPECT_EQ(run.status.kind(), FailureKind::kFile) << name;
        EXPECT_FALSE(run.status.message().empty()) << name;
        EXPECT_EQ(run.texts, "") << name;
        EXPECT_EQ(run.summary.recordsRun, 0) << name;
    }
}

}  // namespace
}  // namespace carvex
