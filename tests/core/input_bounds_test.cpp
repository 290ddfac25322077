// Inputs far beyond what a chemist writes get their defined answer, without holding them whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch/batch_runner.h"
#include "core/data_file.h"
#include "core/formula_parser.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

namespace fs = std::filesystem;

// Fifty blocks of 1 << 20 = 1,048,576 spaces, each followed by CR, LF and tab, make about 50 MB
// with no printable character. The read must fail with code 1 and the data-file I/O message.
TEST(InputBoundsTest, ADataFileOfFiftyMegabytesOfWhiteSpaceIsAnIoError) {
    const fs::path path = fs::path(::testing::TempDir()) / "carvex-blank.dat";
    {
        // The stream lives in its own block so it is closed and flushed before ReadDataFile opens
        // the same path.
        std::ofstream out(path, std::ios::binary);
        const std::string block(1 << 20, ' ');
        for (int i = 0; i < 50; ++i) {
            out << block << "\r\n\t";
        }
    }
    ElementTable elements;
    SolventTable solvents;
    Composition scratch;
    const OperationResult result = ReadDataFile(path, elements, solvents, scratch, 0);
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.message, kDataFileIoError);
    fs::remove(path);
}

// After the line "2", the first record carries 1,048,576 digits, far past the 1023-character
// limit, so it is refused. The reader must still find "0 C2H6" as the next record. Exactly two
// events show that no extra record is built from the rest of the long line.
TEST(InputBoundsTest, AOneMegabyteBatchLineIsRefusedAndTheNextRecordRuns) {
    ProgramState state = testing::WholeWeightState();
    std::istringstream in("2\n0 CH4 " + std::string(1 << 20, '1') + "\n0 C2H6\n");
    std::vector<BatchRecordEvent> events;
    RunBatchStream(in, state, [&](const BatchRecordEvent& e) { events.push_back(e); });
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].result.code, kRecordRefused);
    EXPECT_EQ(events[0].result.message, "The line is longer than 1023 characters.");
    EXPECT_TRUE(events[1].result.ok());
}

// Only opening parentheses, nothing inside: the counts and the stored formula text must both stay
// empty.
TEST(InputBoundsTest, AFormulaOf255OpeningParenthesesCountsNothing) {
    const ElementTable elements = testing::SmallElementTable();
    Composition composition;
    std::string text(255, '(');
    ParseFormula(composition, elements, text, 0);
    EXPECT_EQ(composition.counts, ElementCounts{});
    EXPECT_EQ(composition.formulaText, "");
}

}  // namespace
}  // namespace carvex
