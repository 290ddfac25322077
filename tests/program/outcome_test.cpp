/*
 * Checks how finished runs become what the user sees and what the result history keeps.
 * ConcludeGo, ConcludeBatch and ConcludeBatches put the report texts in front of
 * ProgramState::results, set resultsUnsaved, and return messages, a message box and the field at
 * fault. WorkingCopy, SaveResults, the option toggles and StartGo are each checked alone. Messages
 * are compared by their English text, and each table instance is named by its case through
 * CaseName.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "program/batch_outcome.h"
#include "program/go_outcome.h"
#include "program/go_run.h"
#include "program/option_toggles.h"
#include "program/saved_results.h"
#include "program/working_copy.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// This is one report block that ends in a blank line. Its size is used as a history limit in
// OldestDropped, where it leaves room for exactly this block.
const std::string kBlock = "mol: CH4 \r\nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\r\n\r\n";

// Turning messages into plain strings lets whole lists be compared with EXPECT_EQ, and a mismatch
// prints readable text.
std::vector<std::string> English(const std::vector<Message>& messages) {
    std::vector<std::string> texts;
    for (const Message& message : messages) {
        texts.push_back(message.English());
    }
    return texts;
}

// The tables fill run in the order status, report texts, notes said before the reports.
struct GoCase {
    const char* name;
    RunOutcome run;
    // This is handed to ConcludeGo. When it is true, the water-ratio notice is added after the
    // run's own notes.
    bool waterIgnored;
    // This is the byte limit given to the ResultHistory constructor.
    std::size_t limit;
    // These are the expected English texts of outcome.said, in order.
    std::vector<std::string> said;
    std::string results;  // after, with "earlier\r\n\r\n" before
    // This is the expected value of resultsUnsaved after ConcludeGo.
    bool unsaved;
};

class ConcludeGoTest : public ::testing::TestWithParam<GoCase> {};

TEST_P(ConcludeGoTest, AddsTheReportsAndSaysWhatTheUserShouldKnow) {
    const GoCase& c = GetParam();
    ProgramState state;
    // The history starts with one earlier block, so each case shows whether its reports go in
    // front of that block, push it out, or leave it alone.
    state.results = ResultHistory(c.limit);
    state.results.prepend("earlier\r\n\r\n");
    const GoOutcome outcome = ConcludeGo(c.run, c.waterIgnored, state);
    EXPECT_EQ(English(outcome.said), c.said);
    EXPECT_EQ(state.results.text(), c.results);
    // Appending the earlier block to added must give the expected history. Where the expected
    // history has lost that block, the block is appended on both sides. In OldestDropped, expected
    // is kBlock, so the check becomes added + earlier == kBlock + earlier, which makes added
    // exactly kBlock. In Refused, added must be empty.
    EXPECT_EQ(outcome.results.added + "earlier\r\n\r\n",
              c.results + (c.results.ends_with("earlier\r\n\r\n") ? "" : "earlier\r\n\r\n"));
    EXPECT_EQ(state.resultsUnsaved, c.unsaved);
    // The outcome is ok exactly when the run's status is ok.
    EXPECT_EQ(outcome.status.ok(), c.run.status.ok());
    // Only a refused search range asks to be answered in a message box, with its refusal.
    const bool rangeRefused = c.run.status.kind() == FailureKind::kSearchRange;
    // ASSERT stops the test here, so the dereference below runs only when a message box exists.
    ASSERT_EQ(outcome.messageBox.has_value(), rangeRefused);
    if (rangeRefused) {
        EXPECT_EQ(outcome.messageBox->English(), c.run.status.message().English());
    }
}

// This formula refusal is shared by the two Refused cases.
const Status kNoCarbon{FailureKind::kFormula,
                       Message::Verbatim("NO2 holds no carbon or hydrogen.")};

// In OldestDropped the limit equals kBlock's size, so adding kBlock drops the earlier block and
// that drop is reported. In SearchRangeRefused nothing is said because the refusal goes to the
// message box. Refused cases and NothingNear leave the history as it was and not unsaved.
INSTANTIATE_TEST_SUITE_P(
    Table, ConcludeGoTest,
    ::testing::Values(
        GoCase{"Reported", {{}, {kBlock}, {}}, false, 1000, {}, kBlock + "earlier\r\n\r\n", true},
        GoCase{"WarningsAndWaterNotUsed",
               {{}, {kBlock}, {Message::Verbatim("Read as CH4.")}},
               true,
               1000,
               {"Read as CH4.", "The water ratio is not used: Water is not checked."},
               kBlock + "earlier\r\n\r\n",
               true},
        GoCase{"OldestDropped",
               {{}, {kBlock}, {}},
               false,
               kBlock.size(),
               {"1 block of the oldest results was dropped to keep the results within 64 MiB."},
               kBlock,
               true},
        GoCase{"Refused",
               {kNoCarbon, {}, {}},
               false,
               1000,
               {"NO2 holds no carbon or hydrogen."},
               "earlier\r\n\r\n",
               false},
        // How the formula was read, then why it was refused: the reading explains the refusal.
        GoCase{"RefusedWithTheReading",
               {kNoCarbon, {}, {Message::Verbatim("NO.2 read as NO*2.")}},
               false,
               1000,
               {"NO.2 read as NO*2.", "NO2 holds no carbon or hydrogen."},
               "earlier\r\n\r\n",
               false},
        // A refused search range has a message box of its own.
        GoCase{"SearchRangeRefused",
               {{FailureKind::kSearchRange, Message::Verbatim("too many")}, {}, {}},
               false,
               1000,
               {},
               "earlier\r\n\r\n",
               false},
        GoCase{"NothingNear",
               {{}, {}, {}},
               false,
               1000,
               {"No amounts within the ranges come near the found values."},
               "earlier\r\n\r\n",
               false}),
    testing::CaseName{});

// The total "2 records" is recordsRun plus recordsNotRun (1 + 1). The four cancelled records get a
// separate line and are not part of that total. The noted record adds the "searched otherwise"
// line with the first note's line number.
TEST(ConcludeBatchTest, PutsTheBatchInFrontAndSumsItUp) {
    ProgramState state;
    state.results.prepend("earlier\r\n\r\n");
    BatchRun run;
    run.texts = kBlock;
    run.summary.recordsRun = 1;
    run.summary.recordsNotRun = 1;
    run.summary.firstNotRunLine = 3;
    run.summary.firstNotRunReason = Message::Verbatim("Xe is not in the element table.");
    run.summary.notRun = {Message::Verbatim("line 3: Xe is not in the element table.")};
    run.summary.recordsCancelled = 4;
    run.summary.notedRecords = 1;
    run.summary.firstNotedLine = 2;
    run.summary.firstNote = Message::Verbatim("Water STEP 0 stands for the default step.");
    const BatchOutcome outcome = ConcludeBatch(run, "compounds.txt", state);
    EXPECT_EQ(state.results.text(), kBlock + "earlier\r\n\r\n");
    EXPECT_EQ(outcome.results.added, kBlock);
    // Any batch text added to the history marks it unsaved.
    EXPECT_TRUE(state.resultsUnsaved);
    // A non-empty not-run list is offered to the user as well as summed up.
    EXPECT_TRUE(outcome.offersNotRun);
    EXPECT_EQ(English(outcome.notRun),
              std::vector<std::string>{"line 3: Xe is not in the element table."});
    EXPECT_EQ(English(outcome.said),
              (std::vector<std::string>{"2 records: 1 run, 1 not run; first: line 3: Xe is not in "
                                        "the element table.",
                                        "The ranges of 1 record were searched otherwise than "
                                        "written: line 2: Water STEP 0 stands for the default "
                                        "step.",
                                        "Cancelled: 4 records not run."}));
}

// Files handed over together: one summary of all records, the first not run with its file, each
// file's notices under its name, the files a cancel stopped named, the last file's texts on top.
TEST(ConcludeBatchTest, FilesHandedOverTogetherAreSummedUpAsOne) {
    // ConcludeBatches adds the records of all runs together, so the summary counts 1 + 2 run and 1
    // not run, giving 4 records.
    ProgramState state;
    std::vector<FileRun> runs(3);
    runs[0].name = "a.txt";
    runs[0].run.texts = "first\r\n\r\n";
    runs[0].run.summary.recordsRun = 1;
    // The record with water ignored gives a notice for a.txt that names its first line.
    runs[0].run.summary.waterIgnoredRecords = 1;
    runs[0].run.summary.firstWaterIgnoredLine = 2;
    runs[1].name = "b.txt";
    runs[1].run.texts = "second\r\n\r\n";
    runs[1].run.summary.recordsRun = 2;
    runs[1].run.summary.recordsNotRun = 1;
    runs[1].run.summary.firstNotRunLine = 4;
    runs[1].run.summary.firstNotRunReason = Message::Verbatim("Xe is not in the element table.");
    runs[1].run.summary.notRun = {Message::Verbatim("line 4: Xe is not in the element table.")};
    // The cancel count is reported under b.txt's name, apart from the totals.
    runs[1].run.summary.recordsCancelled = 3;
    runs[2].name = "c.txt";
    // c.txt has only a cancelled status and no texts. It still counts among the "3 files" and its
    // message carries its name.
    runs[2].run.status = {FailureKind::kCancelled, Message::Verbatim("Cancelled.")};
    // The runs are moved in, so the vector is not used after this call.
    const BatchOutcome outcome = ConcludeBatches(std::move(runs), state);
    // Each run's texts go in front of those before it, so b's text sits above a's. c adds nothing.
    EXPECT_EQ(state.results.text(), "second\r\n\r\nfirst\r\n\r\n");
    EXPECT_EQ(English(outcome.said),
              (std::vector<std::string>{
                  "3 files: 4 records: 3 run, 1 not run; first: b.txt: line 4: Xe is not in the "
                  "element table.",
                  "a.txt: Water is off: the water given in 1 record was not used (line 2).",
                  "b.txt: Cancelled: 3 records not run.", "c.txt: Cancelled."}));
    // The not-run entry of b.txt is prefixed with its file name.
    EXPECT_EQ(English(outcome.notRun),
              std::vector<std::string>{"b.txt: line 4: Xe is not in the element table."});
    EXPECT_TRUE(outcome.offersNotRun);
}

// A run whose file could not be opened adds nothing to the history and leaves resultsUnsaved
// false. The user gets one message that joins the file name and the reason.
TEST(ConcludeBatchTest, AFileThatCannotBeOpenedChangesNothing) {
    ProgramState state;
    BatchRun run;
    run.status = {FailureKind::kFile, Message::Verbatim("No such file or directory")};
    const BatchOutcome outcome = ConcludeBatch(run, "gone.txt", state);
    EXPECT_TRUE(state.results.empty());
    EXPECT_FALSE(state.resultsUnsaved);
    EXPECT_FALSE(outcome.offersNotRun);
    EXPECT_EQ(English(outcome.said),
              std::vector<std::string>{"Cannot open gone.txt: No such file or directory"});
}

// WorkingCopy copies the inputs but gives an empty history that keeps the original's limit of 100.
// The original's history is left as it was.
TEST(WorkingCopyTest, CopiesEverythingButTheResults) {
    ProgramState state;
    state.results = ResultHistory(100);
    state.results.prepend(kBlock);
    state.inputs.formulaInput = "CH4";
    const ProgramState copy = WorkingCopy(state);
    EXPECT_EQ(copy.inputs.formulaInput, "CH4");
    EXPECT_TRUE(copy.results.empty());
    EXPECT_EQ(copy.results.limit(), 100U);
    EXPECT_EQ(state.results.text(), kBlock);
}

// The file is read back in binary, so the "\r\n" line ends must arrive exactly as written. The
// second path sits under a folder that does not exist, so saving fails.
TEST(SaveResultsTest, WritesTheTextOrNamesTheFileAndTheReason) {
    const testing::TempFolder folder;
    ResultHistory results;
    results.prepend(kBlock);
    const std::filesystem::path path = folder.path() / "results.txt";
    ASSERT_TRUE(SaveResults(path, results).ok());
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kBlock);
    const std::filesystem::path gone = folder.path() / "gone" / "results.txt";
    const Status failed = SaveResults(gone, results);
    ASSERT_FALSE(failed.ok());
    // The failure message has the fixed prefix, then the path, then the system's reason.
    EXPECT_EQ(failed.message().English(),
              "The results were not saved: " + gone.string() + ": No such file or directory");
}

// field points at the int member of Options that the toggle changes. from is the value stored
// before the toggle, on is what IsOn reports for it, and to is the value after Toggle.
struct ToggleCase {
    const char* name;
    OptionToggle option;
    int Options::*field;
    int from;
    bool on;
    int to;
};

void PrintTo(const ToggleCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionTogglesTest : public ::testing::TestWithParam<ToggleCase> {};

// Each option item turns its option over as its check mark shows it; a settings file's odd
// value counts as what the mark shows, so a choice of the item always changes the mark.
TEST_P(OptionTogglesTest, TurnTheOptionOverAsTheMenuShowsIt) {
    const ToggleCase& c = GetParam();
    Options options;
    // The value is written through the member pointer, so one test body covers every option.
    options.*c.field = c.from;
    // Streaming c.from makes a failure show which stored value was being tested.
    EXPECT_EQ(IsOn(options, c.option), c.on) << c.from;
    Toggle(options, c.option);
    EXPECT_EQ(options.*c.field, c.to) << c.from;
    // Whatever value was stored first, the mark must flip after a toggle.
    EXPECT_EQ(IsOn(options, c.option), !c.on) << c.from;
}

// In these cases, kCalcThirds, kMinimizeErrorSum, kIgnoreCase and kWaterOnAtStart read 1 as on,
// while 0, 2 and -1 read as off and toggle to 1. kShowBestThree is the other way round: it reads 1
// as off and toggles to 3, while 3, 2 and 0 read as on and toggle to 1.
const ToggleCase kToggleCases[] = {
    {"CalcThirdsOn", OptionToggle::kCalcThirds, &Options::calcThirds, 1, true, 0},
    {"CalcThirdsOff", OptionToggle::kCalcThirds, &Options::calcThirds, 0, false, 1},
    {"MinimizeErrorSumTwoIsOff", OptionToggle::kMinimizeErrorSum, &Options::minimizeErrorSum, 2,
     false, 1},
    {"IgnoreCaseMinusOneIsOff", OptionToggle::kIgnoreCase, &Options::ignoreCase, -1, false, 1},
    {"WaterOnAtStartOn", OptionToggle::kWaterOnAtStart, &Options::waterOnAtStart, 1, true, 0},
    {"ShowBestThreeOn", OptionToggle::kShowBestThree, &Options::showBestThree, 3, true, 1},
    {"ShowBestThreeOff", OptionToggle::kShowBestThree, &Options::showBestThree, 1, false, 3},
    {"ShowBestThreeTwoIsOn", OptionToggle::kShowBestThree, &Options::showBestThree, 2, true, 1},
    {"ShowBestThreeZeroIsOn", OptionToggle::kShowBestThree, &Options::showBestThree, 0, true, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, OptionTogglesTest, ::testing::ValuesIn(kToggleCases),
                         testing::CaseName{});

// A GO on the recorded inputs: a refused field stops it before any search, naming the field;
// else the run works on copies, so a table changed meanwhile does not reach it.
TEST(StartGoTest, RefusesWithTheFieldOrRunsOnCopies) {
    ProgramState state = testing::WholeWeightState();
    state.inputs.formulaInput = "CH4";
    state.inputs.foundText = {"75", "25", "0"};
    // Range row 2 holds the water texts and column 1 its END. The fault is reported as
    // InputField{kRange, 2, 1}.
    state.inputs.rangeText[2] = {"0", "-1", ""};
    state.inputs.estimationWater = true;
    const GoStart refused = StartGo(state, AnalysisMode::kEstimation);
    EXPECT_FALSE(refused.run.has_value());
    EXPECT_EQ(refused.status.message().English(), "Water END: \"-1\" is negative.");
    EXPECT_TRUE((refused.fieldAtFault == InputField{InputField::Kind::kRange, 2, 1}));

    // With empty water texts StartGo accepts, and the run is prepared.
    state.inputs.rangeText[2] = {"", "", ""};
    const GoStart started = StartGo(state, AnalysisMode::kEstimation);
    ASSERT_TRUE(started.run.has_value());
    // The element table is cleared only after StartGo. Reports and candidates still appear, which
    // shows the run holds copies of what it needs.
    state.elements.elements.clear();  // as a table edit during the search would
    const GoRun::Done done = started.run->run({});
    ASSERT_TRUE(done.outcome.status.ok());
    ASSERT_FALSE(done.outcome.reports.empty());
    EXPECT_TRUE(done.outcome.reports.front().starts_with("mol: CH4 "));
    EXPECT_FALSE(done.result.candidates.empty());
}

// A formula without carbon and hydrogen puts the cursor in the formula.
TEST(StartGoTest, ARefusedFormulaIsTheFieldAtFault) {
    ProgramState state = testing::WholeWeightState();
    state.inputs.formulaInput = "NO2";
    // StartGo does not refuse NO2. The refusal comes from the run's outcome, and ConcludeGo turns
    // its kFormula kind into the formula field at index 0, 0.
    const GoStart started = StartGo(state, AnalysisMode::kCalculation);
    ASSERT_TRUE(started.run.has_value());
    const GoOutcome outcome = ConcludeGo(started.run->run({}).outcome, false, state);
    EXPECT_EQ(outcome.status.kind(), FailureKind::kFormula);
    EXPECT_TRUE((outcome.fieldAtFault == InputField{InputField::Kind::kFormula, 0, 0}));
}

}  // namespace
}  // namespace carvex
