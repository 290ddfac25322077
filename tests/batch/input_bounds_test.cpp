// Inputs far beyond what a chemist writes get their defined answer, without holding them whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch/batch_runner.h"
#include "core/data_file.h"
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

TEST(InputBoundsTest, AOneMegabyteBatchLineIsRefusedAndTheNextRecordRuns) {
    ProgramState state = testing::WholeWeightState();
    std::istringstream in("2\n0 CH4 " + std::string(1 << 20, '1') + "\n0 C2H6\n");
    std::vector<BatchRecordEvent> events;
    RunBatchStream(in, state, [&](const BatchRecordEvent& e) { events.push_back(e); });
    ASSERT_EQ(events.size(), 2u);
    ASSERT_FALSE(events[0].status.ok());
    EXPECT_EQ(events[0].status.kind(), FailureKind::kRecord);
    EXPECT_EQ(events[0].status.message(), "The line is longer than 1023 characters.");
    EXPECT_TRUE(events[1].status.ok());
}

}  // namespace
}  // namespace carvex
