#include "analysis/solvent_search.h"

#include <gtest/gtest.h>

#include <random>

#include "core/formula_parser.h"
#include "tests/support/reference_search.h"
#include "tests/support/test_tables.h"

#include "tests/support/case_name.h"
namespace carvex {
namespace {

constexpr SolventRange kDefault{0, 1, 0.05};
constexpr SolventRange kQuarters{0, 1, 0.25};  // exact grid values: 0, 0.25, 0.5, 0.75, 1
constexpr SolventRange kNone{0, 0, 1};

// A compound with one solvent (slot 0) ready for a search, found values set.
struct SearchSetup {
    ElementTable elements = testing::SmallElementTable();
    SolventTable solvents;
    Composition composition;
    Options options;
    BestList best;

    SearchSetup(const char* formula, const char* solvent1, double c, double h, double n) {
        solvents = testing::MakeSolventTable(
            elements, {{"none", "00"}, {"S1", solvent1 ? solvent1 : "00"}, {"S2", "CH2[Cl]2"}});
        std::string text = formula;
        ParseFormula(composition, elements, text, 0);
        composition.slots[0].solventIndex = 1;
        composition.solventsInUse = solvent1 ? 1 : 0;
        CopySolventCounts(composition, elements, solvents);
        composition.foundC = c;
        composition.foundH = h;
        composition.foundN = n;
    }

    // The found values of the compound with these amounts, as an analyser would report them.
    void findValuesOf(double a1, double a2, double aw) {
        ComputeComposition(composition, elements, a1, a2, aw);
        composition.foundC = composition.calcC;
        composition.foundH = composition.calcH;
        composition.foundN = composition.calcN;
    }
};

TEST(SearchSolventAmountsTest, FindsTheAmountsThatExplainTheFoundValues) {
    SearchSetup s("C10H12N2O", "CH[Cl]3", 0, 0, 0);
    s.findValuesOf(0.5, 0, kOneThird);
    const OperationResult result = SearchSolventAmounts(
        s.composition, s.elements, {kQuarters, kNone, kQuarters}, s.options, s.best);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(s.composition.slots[0].amount, 0.5);
    EXPECT_EQ(s.composition.slots[1].amount, 0);
    EXPECT_EQ(s.composition.slots[2].amount, kOneThird);
    EXPECT_EQ(s.composition.score, 0);
    EXPECT_EQ(s.composition.largestError, 0);
    EXPECT_EQ(s.best.count, 3);
    EXPECT_EQ(s.best.entries[0].score, 0);
    EXPECT_EQ(s.best.entries[0].amounts, (std::array<double, 3>{0.5, 0, kOneThird}));
    EXPECT_LT(s.best.entries[0].score, s.best.entries[1].score);
    EXPECT_LT(s.best.entries[1].score, s.best.entries[2].score);
}

TEST(SearchSolventAmountsTest, LeavesTheBestCandidateEvaluatedWithRoundedErrors) {
    SearchSetup s("C10H12N2O", "CH[Cl]3", 58.0, 6.0, 10.0);
    ASSERT_TRUE(SearchSolventAmounts(s.composition, s.elements, {kDefault, kNone, kDefault},
                                     s.options, s.best)
                    .ok());
    Composition again = s.composition;
    EvaluateCandidate(again, s.elements, s.composition.slots[0].amount,
                      s.composition.slots[1].amount, s.composition.slots[2].amount, s.options);
    EXPECT_EQ(s.composition.calcC, again.calcC);
    EXPECT_EQ(s.composition.errorC, again.errorC);
    EXPECT_EQ(s.composition.largestError, again.largestError);
    EXPECT_EQ(s.composition.score, s.best.entries[0].score);
}

TEST(EvaluateCandidateTest, RoundsErrorsHalfUpAfterTakingTheUnroundedScore) {
    // Whole weights: CH4 with no solvent is C 75 %, H 25 %, N 0 %.
    const ElementTable elements = testing::WholeWeightTable();
    Composition composition;
    std::string text = "CH4";
    ParseFormula(composition, elements, text, 0);
    struct Case {
        double foundC, foundH, foundN;
        double errorC, errorH, errorN, largest;
    };
    const Case cases[] = {
        {75.405, 25.0, 0.0, 0.41, 0.0, 0.0, 0.41},
        // 25 - 24.605 is 0.39499999999999957 in binary: it rounds down, where 0.395 itself
        // (0.39500000000000002) rounds up.
        {75.404, 24.605, 0.395, 0.40, 0.39, 0.40, 0.40},
        {74.5, 25.25, 0.125, 0.5, 0.25, 0.13, 0.5},
    };
    for (const Case& c : cases) {
        composition.foundC = c.foundC;
        composition.foundH = c.foundH;
        composition.foundN = c.foundN;
        for (const int sum : {0, 1}) {
            Options options;
            options.minimizeErrorSum = sum;
            EvaluateCandidate(composition, elements, 0, 0, 0, options);
            EXPECT_EQ(composition.errorC, c.errorC) << c.foundC;
            EXPECT_EQ(composition.errorH, c.errorH) << c.foundH;
            EXPECT_EQ(composition.errorN, c.errorN) << c.foundN;
            EXPECT_EQ(composition.largestError, c.largest);
            const double errorC = std::fabs(75 - c.foundC);
            const double errorH = std::fabs(25 - c.foundH);
            const double errorN = std::fabs(0 - c.foundN);
            const double largest = std::max({errorC, errorH, errorN});
            EXPECT_EQ(composition.score, sum ? errorC + errorH + errorN : largest);
        }
    }
}

TEST(SearchSolventAmountsTest, OnEqualScoresTheFirstCandidateMetWins) {
    // Two solvents with the same formula: every amount pair with the same sum ties.
    SearchSetup s("C10H12N2O", "CH[Cl]3", 0, 0, 0);
    s.solvents.solvents[2].counts = s.solvents.solvents[1].counts;
    s.composition.slots[1].solventIndex = 2;
    s.composition.solventsInUse = 2;
    CopySolventCounts(s.composition, s.elements, s.solvents);
    s.findValuesOf(0.5, 0, 0);
    s.options.calcThirds = 0;
    ASSERT_TRUE(
        SearchSolventAmounts(s.composition, s.elements,
                             {SolventRange{0, 0.5, 0.25}, SolventRange{0, 0.5, 0.25}, kNone},
                             s.options, s.best)
            .ok());
    // (0, 0.5), (0.25, 0.25) and (0.5, 0) give the same mixture; (0, 0.5) is met first.
    EXPECT_EQ(s.composition.slots[0].amount, 0);
    EXPECT_EQ(s.composition.slots[1].amount, 0.5);
    // The tied candidates do not enter the list a second time.
    for (int p = 1; p < s.best.count; ++p) {
        EXPECT_NE(s.best.entries[p].score, s.best.entries[p - 1].score);
    }
}

TEST(SearchSolventAmountsTest, LargestErrorTiesKeepTheFirstCandidate) {
    // minimizeErrorSum off: only the largest error ranks, so candidates that differ in the
    // smaller errors tie. Found N far off dominates every candidate equally.
    SearchSetup s("CH4", "C6H6", 0, 0, 0);
    s.findValuesOf(0, 0, 0);
    s.composition.foundN = 50;
    s.options.calcThirds = 0;
    ASSERT_TRUE(SearchSolventAmounts(s.composition, s.elements,
                                     {SolventRange{0, 1, 0.5}, kNone, SolventRange{0, 1, 0.5}},
                                     s.options, s.best)
                    .ok());
    EXPECT_EQ(s.composition.slots[0].amount, 0);
    EXPECT_EQ(s.composition.slots[2].amount, 0);
    EXPECT_EQ(s.best.count, 1);
    EXPECT_EQ(s.composition.score, 50);
}

struct BestListCase {
    const char* name;
    int showBestThree;
    int expectedSize;
};

void PrintTo(const BestListCase& c, std::ostream* os) {
    *os << c.name;
}

class BestListSizeTest : public ::testing::TestWithParam<BestListCase> {};

TEST_P(BestListSizeTest, KeepsAsManyCandidatesAsTheOptionSays) {
    const BestListCase& c = GetParam();
    SearchSetup s("C10H12N2O", "CH[Cl]3", 0, 0, 0);
    s.findValuesOf(0.25, 0, 0.5);
    s.composition.slots[0].amount = 7;  // left over from an earlier search
    s.options.showBestThree = c.showBestThree;
    for (BestEntry& entry : s.best.entries) {
        entry = {1.0, {9, 9, 9}};
    }
    ASSERT_TRUE(SearchSolventAmounts(s.composition, s.elements, {kQuarters, kNone, kQuarters},
                                     s.options, s.best)
                    .ok());
    EXPECT_EQ(s.best.count, c.expectedSize);
    // The best candidate is found and stored whatever the list keeps.
    EXPECT_EQ(s.composition.slots[0].amount, 0.25);
    EXPECT_EQ(s.composition.slots[2].amount, 0.5);
    for (int p = 0; p < kMaxBestCandidates; ++p) {
        if (p < c.expectedSize) {
            EXPECT_LT(s.best.entries[p].score, kEmptyScore);
        } else {
            EXPECT_EQ(s.best.entries[p].score, kEmptyScore);
            EXPECT_EQ(s.best.entries[p].amounts[0], 9);  // amounts of empty entries stay
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BestListSizeTest,
                         ::testing::Values(BestListCase{"None", 0, 0}, BestListCase{"One", 1, 1},
                                           BestListCase{"Two", 2, 2}, BestListCase{"Three", 3, 3},
                                           BestListCase{"AboveThreeUsesThree", 7, 3},
                                           BestListCase{"NegativeKeepsNone", -1, 0}),
                         testing::CaseName{});

TEST(SearchSolventAmountsTest, TwoDistinctCandidatesLeaveTheThirdEntryEmpty) {
    SearchSetup s("CH4", "C6H6", 75, 25, 0);
    s.options.calcThirds = 0;
    ASSERT_TRUE(SearchSolventAmounts(s.composition, s.elements,
                                     {SolventRange{0, 1, 1}, kNone, kNone}, s.options, s.best)
                    .ok());
    EXPECT_EQ(s.best.count, 2);
    EXPECT_EQ(s.best.entries[2].score, kEmptyScore);
}

TEST(SearchSolventAmountsTest, AbsurdFoundValuesKeepNothing) {
    SearchSetup s("C10H12N2O", "CH[Cl]3", 2000, 6, 10);
    s.composition.slots[0].amount = 0.7;
    s.composition.slots[2].amount = 0.1;
    ASSERT_TRUE(SearchSolventAmounts(s.composition, s.elements, {kDefault, kNone, kDefault},
                                     s.options, s.best)
                    .ok());
    EXPECT_EQ(s.best.count, 0);
    EXPECT_EQ(s.composition.slots[0].amount, 0.7);
    EXPECT_EQ(s.composition.slots[2].amount, 0.1);
    // The Composition holds the evaluation of the amounts the slots kept.
    EXPECT_GE(s.composition.score, kEmptyScore);
}

TEST(SearchSolventAmountsTest, RefusesRangesTheLimitsRejectAndChangesNothing) {
    SearchSetup s("C10H12N2O", "CH[Cl]3", 58, 6, 10);
    s.composition.slots[0].amount = 0.7;
    s.best.entries[0] = {0.5, {1, 2, 3}};
    s.best.count = 1;
    const OperationResult result = SearchSolventAmounts(
        s.composition, s.elements, {SolventRange{0, 1, -0.05}, kNone, kDefault}, s.options, s.best);
    EXPECT_EQ(result.code, kSearchRefused);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(s.composition.slots[0].amount, 0.7);
    EXPECT_EQ(s.best.entries[0].score, 0.5);
    EXPECT_EQ(s.best.count, 1);
}

// The fast search must give exactly what the plain evaluation of every candidate gives.
TEST(SearchSolventAmountsTest, MatchesThePlainSearchOnRandomCompounds) {
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> count(0, 30);
    std::uniform_real_distribution<double> percent(0, 80);
    std::uniform_int_distribution<int> flag(0, 1);
    std::uniform_int_distribution<int> bestSize(0, 3);
    const ElementTable elements = testing::SmallElementTable();
    for (int trial = 0; trial < 200; ++trial) {
        Composition composition;
        for (int j = 0; j < elements.elementCount(); ++j) {
            composition.counts[static_cast<std::size_t>(j)] =
                j < 4 || flag(random) ? count(random) : 0;
        }
        for (int k = 0; k < 2; ++k) {
            for (int j = 0; j < 4; ++j) {
                composition.slots[k].counts[static_cast<std::size_t>(j)] =
                    std::floor(count(random) / 3);
            }
        }
        composition.foundC = percent(random);
        composition.foundH = percent(random) / 8;
        composition.foundN = percent(random) / 4;
        Options options;
        options.minimizeErrorSum = flag(random);
        options.calcThirds = flag(random);
        options.showBestThree = bestSize(random);
        const SearchRanges ranges = {SolventRange{0, 2, 0.1}, SolventRange{0, 0.5, 0.05},
                                     SolventRange{0, 1, 0.125}};

        Composition plain = composition;
        BestList plainBest;
        testing::ReferenceSearch(plain, elements, ranges, options, plainBest);
        Composition fast = composition;
        BestList fastBest;
        ASSERT_TRUE(SearchSolventAmounts(fast, elements, ranges, options, fastBest).ok());

        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(fast.slots[k].amount, plain.slots[k].amount) << "trial " << trial;
        }
        ASSERT_EQ(fast.calcC, plain.calcC);
        ASSERT_EQ(fast.calcH, plain.calcH);
        ASSERT_EQ(fast.calcN, plain.calcN);
        ASSERT_EQ(fast.mixtureWeight, plain.mixtureWeight);
        ASSERT_EQ(fast.score, plain.score);
        ASSERT_EQ(fast.largestError, plain.largestError);
        ASSERT_EQ(fast.errorC, plain.errorC);
        ASSERT_EQ(fast.errorH, plain.errorH);
        ASSERT_EQ(fast.errorN, plain.errorN);
        ASSERT_EQ(fastBest.count, plainBest.count);
        for (int p = 0; p < kMaxBestCandidates; ++p) {
            ASSERT_EQ(fastBest.entries[p].score, plainBest.entries[p].score);
            if (p < fastBest.count) {
                ASSERT_EQ(fastBest.entries[p].amounts, plainBest.entries[p].amounts);
            }
        }
    }
}

}  // namespace
}  // namespace carvex
