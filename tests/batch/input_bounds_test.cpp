// Inputs far beyond what a chemist writes get their defined answer, without holding them whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch/batch_runner.h"
#include "core/files/data_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

namespace fs = std::filesystem;

// One byte past the bound of 1 MiB is enough to show it.
TEST(InputBoundsTest, ADataFileOfWhiteSpaceOverItsBoundIsAnIoError) {
    const testing::TempFolder folder;
    const fs::path path = folder / "blank.dat";
    std::ofstream(path, std::ios::binary) << std::string((1 << 20) + 1, ' ');
    const Status result = ReadDataFile(path, false).status;
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.message(),
              std::string(kDataFileIoError) + "\n" + path.string() + ": larger than 1 MiB");
}

// Reading stops one byte past the limit: where the rest of the line ends, and the next record
// begins, no one can tell, and a stream that never sends a line end must not be read for ever.
TEST(InputBoundsTest, ALineTooLongIsRefusedAtTheLimitAndTheFileReadNoFurther) {
    ProgramState state = testing::WholeWeightState();
    for (const std::string& rest :
         {std::string(1 << 20, '1') + "\n0 C2H6\n0 CH4\n", std::string(1 << 20, '1')}) {
        std::istringstream in("3\n0 CH4 " + rest);
        std::vector<BatchRecordEvent> events;
        const BatchRun run =
            RunBatchStream(in, state, [&](const BatchRecordEvent& e) { events.push_back(e); });
        ASSERT_EQ(events.size(), 1u);
        ASSERT_FALSE(events[0].status.ok());
        EXPECT_EQ(events[0].status.kind(), FailureKind::kRecord);
        EXPECT_EQ(events[0].status.message(), "The line is longer than 1023 characters.");
        EXPECT_LT(in.tellg(), std::streampos(1100));
        EXPECT_EQ(EnglishTexts(CountProblems(run.summary)),
                  std::vector<std::string>{"The file was read no further than line 2, which is "
                                           "too long: 2 records did not run."});
    }
}

}  // namespace
}  // namespace carvex
