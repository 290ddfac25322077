#include "core/text/result_history.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/text/text_limits.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

// A block as a report writes it: its lines, then the empty line that ends it.
std::string Block(const std::string& name) {
    return "mol: " + name + "\r\n" + name + " C, 75.00\r\n\r\n";
}

TEST(ResultHistoryTest, KeepsTheNewestFirstAndSaysWhatEachAdditionDid) {
    ResultHistory results(3 * Block("CH4").size());
    EXPECT_EQ(results.prepend(Block("CH4")).added, Block("CH4"));
    results.prepend(Block("C2H6"));
    EXPECT_EQ(results.text(), Block("C2H6") + Block("CH4"));
    // Past the limit the oldest blocks go whole, and the change names them.
    const ResultChange change = results.prepend(Block("C3H8") + Block("C4H10"));
    EXPECT_EQ(change.added, Block("C3H8") + Block("C4H10"));
    EXPECT_EQ(change.dropped, Block("C2H6") + Block("CH4"));
    EXPECT_EQ(change.droppedBlocks, 2U);
    EXPECT_EQ(results.text(), Block("C3H8") + Block("C4H10"));
    EXPECT_EQ(results.size(), results.text().size());
}

TEST(ResultHistoryTest, ABlockLongerThanTheLimitIsCutOnACharacterBoundary) {
    ResultHistory results(5);
    results.prepend("old");
    const ResultChange change = results.prepend("ab\xC2\xB0\xC2\xB0xyz");  // "ab°°xyz"
    EXPECT_EQ(results.text(), "ab\xC2\xB0");
    EXPECT_EQ(change.added, "ab\xC2\xB0");
    EXPECT_EQ(change.dropped, "old");
    EXPECT_EQ(change.droppedBlocks, 1U);
    // A limit of 0 keeps nothing, as the command-line tool wants.
    ResultHistory none(0);
    EXPECT_EQ(none.prepend(Block("CH4")).droppedBlocks, 1U);
    EXPECT_TRUE(none.empty());
}

TEST(ResultHistoryTest, ReplaceTakesTheUsersTextWithinTheLimit) {
    ResultHistory results(8);
    results.prepend(Block("CH4").substr(0, 8));
    results.replace("my own note\r\n");
    EXPECT_EQ(results.text(), "my own n");
    results.prepend("new\r\n\r\n");
    EXPECT_EQ(results.text(), "new\r\n\r\n");
}

TEST(ResultHistoryTest, TheNewestPartWithinABoundEndsAtABlockEnd) {
    ResultHistory results;
    results.prepend(Block("CH4"));
    results.prepend(Block("C2H6"));
    const std::size_t newest = Block("C2H6").size();
    EXPECT_EQ(results.newestLength(results.size()), results.size());
    EXPECT_EQ(results.newestLength(results.size() - 1), newest);
    EXPECT_EQ(results.slice(0, newest), Block("C2H6"));
    EXPECT_EQ(results.slice(newest, results.size()), Block("CH4"));
    // Within the newest block alone it is cut as the limit cuts: after "mol: C".
    EXPECT_EQ(results.newestLength(6), 6U);
}

TEST(ResultHistoryTest, ReplaceNewestKeepsTheOlderResults) {
    ResultHistory results(40);
    results.prepend(Block("CH4"));  // 27 bytes
    results.prepend("ab\r\n\r\n");
    results.replaceNewest(2, "typed");
    EXPECT_EQ(results.text(), "typed\r\n\r\n" + Block("CH4"));
    // Across pieces, and past the limit the oldest blocks go as with any addition.
    results.replaceNewest(9 + 5, "x\r\n\r\n" + Block("C2H6"));
    EXPECT_EQ(results.text(), "x\r\n\r\n" + Block("C2H6"));
    results.replaceNewest(100, "");
    EXPECT_TRUE(results.empty());
}

struct BlockCase {
    const char* name;
    std::string target;
    std::string text;
    std::size_t limit;
    std::string result;
    std::size_t dropped;
};

class BlockLimitTest : public ::testing::TestWithParam<BlockCase> {};

// Results are blocks ending in an empty line: they go whole, the oldest first.
TEST_P(BlockLimitTest, DropsWholeBlocksFromTheEnd) {
    const BlockCase& c = GetParam();
    ResultHistory results(c.limit);
    results.replace(c.target);
    EXPECT_EQ(results.prepend(c.text).droppedBlocks, c.dropped);
    EXPECT_EQ(results.text(), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BlockLimitTest,
    ::testing::Values(BlockCase{"Fits", "B\r\n\r\n", "A\r\n\r\n", 10, "A\r\n\r\nB\r\n\r\n", 0},
                      BlockCase{"OldestBlockGoes", "B\r\n\r\nC\r\n\r\n", "A\r\n\r\n", 12,
                                "A\r\n\r\nB\r\n\r\n", 1},
                      BlockCase{"NeverHalfABlock", "Bbbb\r\n\r\n", "A\r\n\r\n", 9, "A\r\n\r\n", 1},
                      // Text the user typed after the last block goes as one more block.
                      BlockCase{"TypedTextAtTheEnd", "B\r\n\r\ntyped", "A\r\n\r\n", 10,
                                "A\r\n\r\nB\r\n\r\n", 1},
                      // A single block longer than the limit is cut, on a character boundary.
                      BlockCase{"OneHugeBlock", "", "\xc3\xa9\xc3\xa9\r\n\r\n", 3, "\xc3\xa9", 1},
                      // Nor between the two bytes of a line end.
                      BlockCase{"NeverHalfALineEnd", "", "ab\r\ncd", 3, "ab", 1}),
    testing::CaseName{});

// The rule on one whole string: the new text in front, then past the limit everything after
// the last block end within it, or else after the last whole character (a line end counting
// as one) within it.
std::size_t PrependToWholeString(std::string& target, const std::string& text, std::size_t limit) {
    std::string combined = text + target;
    if (combined.size() <= limit) {
        target = combined;
        return 0;
    }
    std::size_t keep = combined.rfind(kBlockEnd, limit - kBlockEnd.size());
    if (keep != std::string::npos) {
        keep += kBlockEnd.size();
    } else {
        keep = CutAtCharacterBoundary(combined, limit).size();
        if (keep > 0 && combined[keep - 1] == '\r' && combined[keep] == '\n') {
            --keep;
        }
    }
    target = combined.substr(0, keep);
    return CountBlocks(combined.substr(keep));
}

// Against the whole-string rule: for random texts of blocks, block ends across pieces and
// characters of several bytes, every addition keeps exactly the same text and drops the same
// blocks.
TEST(ResultHistoryTest, AgreesWithTheWholeStringRule) {
    std::mt19937 random(20261213);
    const std::vector<std::string> parts = {"\r\n",         "\r\n\r\n",      "x",  "\xC2\xB0",
                                            "\xE2\x80\xA2", "mol: C6H12O6 ", "\r", "\n"};
    for (int round = 0; round < 400; ++round) {
        const std::size_t limit = 4 + random() % 60;
        ResultHistory results(limit);
        std::string reference;
        for (int addition = 0; addition < 12; ++addition) {
            std::string text;
            for (auto n = random() % 6 + 1; n > 0; --n) {
                text += parts[random() % parts.size()];
            }
            const std::string before = reference;
            const std::size_t dropped = PrependToWholeString(reference, text, limit);
            const ResultChange change = results.prepend(text);
            ASSERT_EQ(results.text(), reference) << "round " << round;
            ASSERT_EQ(change.droppedBlocks, dropped) << "round " << round;
            // The change applied to the text before gives the text after.
            ASSERT_EQ(change.added + before.substr(0, before.size() - change.dropped.size()),
                      reference)
                << "round " << round;
        }
    }
}

}  // namespace
}  // namespace carvex
