/*
 * Tests the solvent-amount search. SearchSolventAmounts must find the grid amounts whose mixture
 * reproduces the found C, H and N, rank them in a best list of up to three, keep the first of tied
 * candidates, refuse bad ranges, and match a plain reference search bit for bit. SearchSetup
 * builds a small element table, a three-row solvent table and a compound. Its findValuesOf sets
 * found values from a chosen mixture, so each test knows which amounts the search ought to return.
 * EvaluateCandidate is checked for its rounding, and SearchEveryCandidate for progress and
 * cancellation.
 */
#include "analysis/solvent_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

#include <random>

#include "core/chemistry/formula_parser.h"
#include "tests/support/case_name.h"
#include "tests/support/reference_search.h"
#include "tests/support/test_tables.h"
#include "tests/support/watched_search.h"

namespace carvex {
namespace {

constexpr SolventRange kDefault{0, 1, 0.05};
constexpr SolventRange kQuarters{0, 1, 0.25};  // exact grid values: 0, 0.25, 0.5, 0.75, 1
constexpr SolventRange kNone{0, 0, 1};

// A compound with one solvent (slot 0) ready for a search, found values set.
struct SearchSetup {
    ElementTable elements = testing::SmallElementTable();
    SolventTable solvents;
    Compound compound;
    Options options;

    // With a null solvent1, row S1 gets the formula "00" as the none row does, and the compound
    // uses no solvent. Otherwise slot 0 takes row 1 and one solvent is in use. The fourth found
    // value is always 0.
    SearchSetup(const char* formula, const char* solvent1, double c, double h, double n) {
        solvents = testing::MakeSolventTable(
            elements, {{"none", "00"}, {"S1", solvent1 ? solvent1 : "00"}, {"S2", "CH2[Cl]2"}});
        compound.counts = ParseFormula(formula, elements, false).counts;
        if (solvent1 != nullptr) {
            compound.solvents[0] = ChooseSolvent(1, elements, solvents);
            compound.solventsInUse = 1;
        }
        compound.found = {c, h, n, 0.0};
    }

    // The found values of the compound with these amounts, as an analyser would report them.
    void findValuesOf(double a1, double a2, double aw) {
        // Found values taken from the computed mixture give those amounts an error of 0, provided
        // they lie on the searched grid.
        const MixturePercentages mixture = ComputeMixture(compound, elements, {a1, a2, aw});
        compound.found = {mixture.calculated[kCarbon], mixture.calculated[kHydrogen],
                          mixture.calculated[kNitrogen], 0.0};
    }

    SearchResult search(const SearchRanges& ranges) const {
        return SearchSolventAmounts(compound, elements, ranges, options);
    }
};

TEST(SearchSolventAmountsTest, FindsTheAmountsThatExplainTheFoundValues) {
    SearchSetup s("C10H12N2O", "CH[Cl]3", 0, 0, 0);
    // A water amount of one third lies off the quarter grid, so a score of exactly 0 shows that
    // thirds are among the amounts tried with these options.
    s.findValuesOf(0.5, 0, kOneThird);
    const SearchResult result = s.search({kQuarters, kNone, kQuarters});
    ASSERT_TRUE(result.status.ok());
    const BestList& best = result.best;
    // Three entries with strictly rising scores: the list is kept best first.
    EXPECT_EQ(best.count, 3);
    EXPECT_EQ(best.entries[0].score, 0);
    EXPECT_EQ(best.entries[0].amounts, (std::array<double, 3>{0.5, 0, kOneThird}));
    EXPECT_LT(best.entries[0].score, best.entries[1].score);
    EXPECT_LT(best.entries[1].score, best.entries[2].score);
}

struct EvaluationCase {
    const char* name;
    double foundC, foundH, foundN;
    double errorC, errorH, errorN, largest;
};

void PrintTo(const EvaluationCase& c, std::ostream* os) {
    *os << c.name;
}

class EvaluateCandidateTest : public ::testing::TestWithParam<EvaluationCase> {};

// The errors are rounded to two decimals with halves up. The score uses the unrounded differences:
// their maximum when minimizeErrorSum is 0, their sum when it is 1. Both settings must give the
// same rounded errors and largestError.
TEST_P(EvaluateCandidateTest, RoundsErrorsHalfUpAfterTakingTheUnroundedScore) {
    const EvaluationCase& c = GetParam();
    // Whole weights: CH4 with no solvent is C 75 %, H 25 %, N 0 %.
    const ElementTable elements = testing::WholeWeightTable();
    Compound compound;
    compound.counts = ParseFormula("CH4", elements, false).counts;
    compound.found = {c.foundC, c.foundH, c.foundN, 0.0};
    for (const int sum : {0, 1}) {
        Options options;
        options.minimizeErrorSum = sum;
        // Empty amounts mean plain CH4, so the calculated values are 75, 25 and 0.
        const Evaluation evaluation = EvaluateCandidate(compound, elements, {}, options);
        EXPECT_EQ(evaluation.error[kCarbon], c.errorC) << c.foundC;
        EXPECT_EQ(evaluation.error[kHydrogen], c.errorH) << c.foundH;
        EXPECT_EQ(evaluation.error[kNitrogen], c.errorN) << c.foundN;
        EXPECT_EQ(evaluation.largestError, c.largest);
        const double errorC = std::fabs(75 - c.foundC);
        const double errorH = std::fabs(25 - c.foundH);
        const double errorN = std::fabs(0 - c.foundN);
        const double largest = std::max({errorC, errorH, errorN});
        EXPECT_EQ(evaluation.score, sum ? errorC + errorH + errorN : largest);
    }
}

// Carbon 75.405 is 0.405 off and rounds to 0.41, and nitrogen 0.125 rounds to 0.13. largestError
// matches the largest rounded error: 0.40 in the second case, where C and N both round to 0.40.
INSTANTIATE_TEST_SUITE_P(
    Table, EvaluateCandidateTest,
    ::testing::Values(EvaluationCase{"CarbonTieRoundsUp", 75.405, 25.0, 0.0, 0.41, 0.0, 0.0, 0.41},
                      // 25 - 24.605 is 0.39499999999999957 in binary: it rounds down, where 0.395
                      // itself (0.39500000000000002) rounds up.
                      EvaluationCase{"HydrogenJustBelowTheTieRoundsDown", 75.404, 24.605, 0.395,
                                     0.40, 0.39, 0.40, 0.40},
                      EvaluationCase{"NitrogenTieRoundsUp", 74.5, 25.25, 0.125, 0.5, 0.25, 0.13,
                                     0.5}),
    testing::CaseName{});

TEST(SearchSolventAmountsTest, OnEqualScoresTheFirstCandidateMetWins) {
    // Two solvents with the same formula: every amount pair with the same sum ties.
    SearchSetup s("C10H12N2O", "CH[Cl]3", 0, 0, 0);
    // The counts are copied into row 2 before ChooseSolvent reads it, so slot 1 gets the same
    // formula as slot 0.
    s.solvents.solvents[2].counts = s.solvents.solvents[1].counts;
    s.compound.solvents[1] = ChooseSolvent(2, s.elements, s.solvents);
    s.compound.solventsInUse = 2;
    s.findValuesOf(0.5, 0, 0);
    // With thirds off, each solvent tries only 0, 0.25 and 0.5: nine candidates.
    s.options.calcThirds = 0;
    const SearchResult result =
        s.search({SolventRange{0, 0.5, 0.25}, SolventRange{0, 0.5, 0.25}, kNone});
    ASSERT_TRUE(result.status.ok());
    // (0, 0.5), (0.25, 0.25) and (0.5, 0) give the same mixture; (0, 0.5) is met first.
    EXPECT_EQ(result.best.entries[0].amounts, (std::array<double, 3>{0, 0.5, 0}));
    // The tied candidates do not enter the list a second time.
    for (int p = 1; p < result.best.count; ++p) {
        // Adjacent entries never share a score, so no tied mixture takes a second place.
        EXPECT_NE(result.best.entries[p].score, result.best.entries[p - 1].score);
    }
}

TEST(SearchSolventAmountsTest, LargestErrorTiesKeepTheFirstCandidate) {
    // minimizeErrorSum off: only the largest error ranks, so candidates that differ in the
    // smaller errors tie. Found N far off dominates every candidate equally.
    SearchSetup s("CH4", "C6H6", 0, 0, 0);
    // Neither CH4 nor C6H6 holds nitrogen, so with found N set to 50 every candidate's N error is
    // 50, far above its C and H errors. All nine candidates score 50, and the list keeps one.
    s.findValuesOf(0, 0, 0);
    s.compound.found[2] = 50;
    s.options.calcThirds = 0;
    const SearchResult result = s.search({SolventRange{0, 1, 0.5}, kNone, SolventRange{0, 1, 0.5}});
    ASSERT_TRUE(result.status.ok());
    EXPECT_EQ(result.best.count, 1);
    EXPECT_EQ(result.best.entries[0].amounts, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(result.best.entries[0].score, 50);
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
    s.options.showBestThree = c.showBestThree;
    const SearchResult result = s.search({kQuarters, kNone, kQuarters});
    ASSERT_TRUE(result.status.ok());
    EXPECT_EQ(result.best.count, c.expectedSize);
    // Every entry before the count holds a real score; every later one stays at kEmptyScore.
    for (int p = 0; p < kMaxBestCandidates; ++p) {
        EXPECT_EQ(result.best.entries[p].score < kEmptyScore, p < c.expectedSize) << p;
    }
    if (c.expectedSize > 0) {
        EXPECT_EQ(result.best.entries[0].amounts, (std::array<double, 3>{0.25, 0, 0.5}));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BestListSizeTest,
                         // Every value but 1 shows the best three, as the menu's check mark
                         // says; none keeps fewer.
                         ::testing::Values(BestListCase{"ZeroShowsThree", 0, 3},
                                           BestListCase{"One", 1, 1},
                                           BestListCase{"TwoShowsThree", 2, 3},
                                           BestListCase{"Three", 3, 3},
                                           BestListCase{"AboveThreeUsesThree", 7, 3},
                                           BestListCase{"NegativeShowsThree", -1, 3}),
                         testing::CaseName{});

TEST(SearchSolventAmountsTest, TwoDistinctCandidatesLeaveTheThirdEntryEmpty) {
    // Found 75, 25, 0 is plain CH4. With thirds off and a step of 1, solvent 1 tries only 0 and 1,
    // so just two candidates exist and the third entry keeps kEmptyScore.
    SearchSetup s("CH4", "C6H6", 75, 25, 0);
    s.options.calcThirds = 0;
    const SearchResult result = s.search({SolventRange{0, 1, 1}, kNone, kNone});
    ASSERT_TRUE(result.status.ok());
    EXPECT_EQ(result.best.count, 2);
    EXPECT_EQ(result.best.entries[2].score, kEmptyScore);
}

TEST(SearchSolventAmountsTest, AbsurdFoundValuesKeepNothing) {
    // No mixture comes near a found carbon of 2000, so the search succeeds but its list stays
    // empty.
    SearchSetup s("C10H12N2O", "CH[Cl]3", 2000, 6, 10);
    const SearchResult result = s.search({kDefault, kNone, kDefault});
    ASSERT_TRUE(result.status.ok());
    EXPECT_EQ(result.best.count, 0);
}

TEST(SearchSolventAmountsTest, RefusesRangesTheLimitsReject) {
    SearchSetup s("C10H12N2O", "CH[Cl]3", 58, 6, 10);
    // The search checks its ranges first, refusing with CheckSearchRanges' message and keeping
    // nothing.
    const SearchResult result = s.search({SolventRange{0, 1, -0.05}, kNone, kDefault});
    ASSERT_FALSE(result.status.ok());
    EXPECT_EQ(result.status.kind(), FailureKind::kSearchRange);
    EXPECT_EQ(result.status.message(), "The STEP of solvent 1 must be a number greater than 0.");
    EXPECT_EQ(result.best.count, 0);
}

// Scoring every candidate, progress comes in chunks of candidates up to the total; a cancel
// stops the search at the next chunk and keeps nothing. (The search by bounds settles this grid
// in a few hundred boxes, before its first report.)
TEST(SearchEveryCandidateTest, ReportsProgressAndStopsWhenCancelled) {
    SearchSetup s("C10H12N2O", "CH[Cl]3", 58, 6, 10);
    // 50,001 by 501 amounts: 25 million candidates.
    const SearchRanges ranges = {SolventRange{0, 1, 2e-5}, kNone, SolventRange{0, 0.01, 2e-5}};
    // RunWatched returns a whole run and a run stopped by a cancel, together with the progress
    // reports and the total it saw.
    const testing::WatchedSearch watched = testing::RunWatched([&](const WorkControl& control) {
        return SearchEveryCandidate(s.compound, s.elements, ranges, s.options, {}, control);
    });
    ASSERT_TRUE(watched.whole.status.ok());
    // The total is the product of the two amount lists, built as the search builds them, with
    // thirds included when the options try them.
    EXPECT_EQ(watched.total, BuildAmountList(ranges[0], s.options.triesThirds()).size() *
                                 BuildAmountList(ranges[2], s.options.triesThirds()).size());
    ASSERT_GT(watched.reports.size(), 10u);
    // Reports rise and never pass the total; the cancelled run made three reports and kept no
    // candidate.
    EXPECT_TRUE(std::is_sorted(watched.reports.begin(), watched.reports.end()));
    EXPECT_LE(watched.reports.back(), watched.total);
    EXPECT_EQ(watched.stopped.status.kind(), FailureKind::kCancelled);
    EXPECT_EQ(watched.stopped.status.message(), "Cancelled.");
    EXPECT_EQ(watched.stopped.best.count, 0);
    EXPECT_EQ(watched.reportsWhenStopped, 3u);
}

// The fast search must give exactly what the plain evaluation of every candidate gives.
TEST(SearchSolventAmountsTest, MatchesThePlainSearchOnRandomCompounds) {
    // A fixed seed makes all 200 trials the same on every run.
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> count(0, 30);
    std::uniform_real_distribution<double> percent(0, 80);
    std::uniform_int_distribution<int> flag(0, 1);
    std::uniform_int_distribution<int> bestSize(0, 3);
    const ElementTable elements = testing::SmallElementTable();
    for (int trial = 0; trial < 200; ++trial) {
        Compound compound;
        for (int j = 0; j < elements.elementCount(); ++j) {
            // The first four elements always get a count; later ones get a count only when the
            // flag draws 1. The flag is drawn only for those elements, so changing this line
            // shifts every later draw.
            compound.counts[static_cast<std::size_t>(j)] =
                j < 4 || flag(random) ? count(random) : 0;
        }
        for (int k = 0; k < 2; ++k) {
            for (int j = 0; j < 4; ++j) {
                // Solvent counts cover only the first four elements, as whole numbers from 0 to 9.
                compound.solvents[static_cast<std::size_t>(k)].counts[static_cast<std::size_t>(j)] =
                    std::floor(count(random) / 3);
            }
        }
        // Found C lies in 0 to 80, H in 0 to 10 and N in 0 to 20.
        compound.found[0] = percent(random);
        compound.found[1] = percent(random) / 8;
        compound.found[2] = percent(random) / 4;
        Options options;
        options.minimizeErrorSum = flag(random);
        options.calcThirds = flag(random);
        options.showBestThree = bestSize(random);
        // These ranges give 21, 11 and 9 amounts: 2079 candidates before any thirds are added.
        const SearchRanges ranges = {SolventRange{0, 2, 0.1}, SolventRange{0, 0.5, 0.05},
                                     SolventRange{0, 1, 0.125}};

        const BestList plain = testing::ReferenceSearch(compound, elements, ranges, options);
        const SearchResult fast = SearchSolventAmounts(compound, elements, ranges, options);
        ASSERT_TRUE(fast.status.ok());
        ASSERT_EQ(fast.best.count, plain.count) << "trial " << trial;
        for (int p = 0; p < plain.count; ++p) {
            // Bit for bit: the scores decide every figure and every tie of the reports.
            ASSERT_EQ(fast.best.entries[p].score, plain.entries[p].score) << "trial " << trial;
            ASSERT_EQ(fast.best.entries[p].amounts, plain.entries[p].amounts) << "trial " << trial;
        }
    }
}

}  // namespace
}  // namespace carvex
