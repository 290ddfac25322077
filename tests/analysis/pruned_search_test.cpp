#include "analysis/pruned_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/fit_evidence.h"
#include "analysis/percent_bounds.h"
#include "analysis/search_limits.h"
#include "analysis/solvent_search.h"
#include "core/chemistry/formula_parser.h"
#include "tests/support/case_name.h"
#include "tests/support/test_tables.h"
#include "tests/support/watched_search.h"

namespace carvex {
namespace {

// A search problem: the compound with its two solvents' counts and found values, the ranges
// and the options.
struct Problem {
    ElementTable elements = testing::SmallElementTable();
    Compound compound;
    SearchRanges ranges{};
    Options options;

    Problem() = default;
    Problem(const char* formula, const char* solvent1, const char* solvent2) {
        compound.counts = ParseFormula(formula, elements, false).counts;
        compound.solvents[0].counts = ParseFormula(solvent1, elements, false).counts;
        compound.solvents[1].counts = ParseFormula(solvent2, elements, false).counts;
        compound.solventsInUse = 2;
    }

    // Found values that this mixture gives, rounded to `decimals` as an analyser reports them
    // (or not rounded, with -1).
    void foundFrom(double a1, double a2, double aw, int decimals = 2) {
        const MixturePercentages mixture = ComputeMixture(compound, elements, {a1, a2, aw});
        const double scale = decimals < 0 ? 1.0 : std::pow(10.0, decimals);
        auto round = [&](double v) { return decimals < 0 ? v : std::round(v * scale) / scale; };
        for (std::size_t e = 0; e < kAnalysedElements; ++e) {
            compound.found[e] = round(mixture.calculated[e]);
        }
    }
};

// The verdict's fit against scoring every candidate by its misfit: bit for bit, score and amounts,
// at the analyser's usual scatter.
void ExpectLeastMisfitAsEveryCandidate(const Problem& p, const std::string& what) {
    FoundScatter scatter{};
    scatter.fill(0.25);
    const bool thirds = p.options.triesThirds();
    const SearchResult byBounds =
        SearchLeastMisfit(p.compound, p.elements, p.ranges, scatter, thirds);
    const SearchResult every = SearchLeastMisfit(p.compound, p.elements, p.ranges, scatter, thirds,
                                                 {}, {}, SearchMethod::kEveryCandidate);
    ASSERT_TRUE(byBounds.status.ok()) << what;
    // An empty grid has nothing to keep; any other keeps its one best.
    ASSERT_EQ(byBounds.best.count, every.best.count) << what;
    const PreparedSearch grid(p.compound, p.elements, p.ranges, p.options);
    ASSERT_EQ(every.best.count, grid.grid().candidates() > 0 ? 1 : 0) << what;
    EXPECT_EQ(byBounds.best.entries[0].score, every.best.entries[0].score) << what;
    EXPECT_EQ(byBounds.best.entries[0].amounts, every.best.entries[0].amounts) << what;
}

// The search's answer against scoring every candidate: bit for bit, scores and amounts.
void ExpectSameAsEveryCandidate(const Problem& p, const std::string& what) {
    const SearchResult byBounds = SearchSolventAmounts(p.compound, p.elements, p.ranges, p.options);
    const SearchResult every = SearchEveryCandidate(p.compound, p.elements, p.ranges, p.options);
    ASSERT_TRUE(byBounds.status.ok()) << what;
    ASSERT_TRUE(every.status.ok()) << what;
    ASSERT_EQ(byBounds.best.count, every.best.count) << what;
    for (std::size_t e = 0; e < static_cast<std::size_t>(every.best.count); ++e) {
        ASSERT_EQ(byBounds.best.entries[e].score, every.best.entries[e].score) << what << " #" << e;
        ASSERT_EQ(byBounds.best.entries[e].amounts, every.best.entries[e].amounts)
            << what << " #" << e;
    }
}

struct SearchCase {
    const char* name;
    const char* compound;
    const char* solvent1;
    const char* solvent2;
    SearchRanges ranges;
    std::array<double, 3> truth;  // the amounts the found values come from
    int thirds;
    int errorSum;
    int bestThree;
    double foundNShift = 0.0;  // added to the found N
    ElementFlags determined = kChnDetermined;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchByBoundsTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchByBoundsTest, KeepsWhatScoringEveryCandidateKeeps) {
    const SearchCase& c = GetParam();
    Problem p(c.compound, c.solvent1, c.solvent2);
    p.ranges = c.ranges;
    p.options.calcThirds = c.thirds;
    p.options.minimizeErrorSum = c.errorSum;
    p.options.showBestThree = c.bestThree;
    for (const int decimals : {-1, 2}) {
        p.foundFrom(c.truth[0], c.truth[1], c.truth[2], decimals);
        p.compound.found[2] += c.foundNShift;
        p.compound.determined = c.determined;
        const std::string what = std::string(c.name) + " decimals " + std::to_string(decimals);
        ExpectSameAsEveryCandidate(p, what);
        ExpectLeastMisfitAsEveryCandidate(p, what);
    }
}

constexpr SolventRange kFine{0, 2, 0.02};
constexpr SolventRange kNone{0, 0, 1};

INSTANTIATE_TEST_SUITE_P(
    Table, SearchByBoundsTest,
    ::testing::Values(
        SearchCase{"Hemihydrate",
                   "C20H25NO3",
                   "CH2Cl2",
                   "C7H8",
                   {kFine, kFine, kFine},
                   {0, 0, 0.5},
                   0,
                   0,
                   3},
        SearchCase{"TwoSolventsAndWater",
                   "C30H24N6P2F12Pd",
                   "CH2Cl2",
                   "C4H10O",
                   {kFine, kFine, kFine},
                   {1, 0.25, 2},
                   1,
                   1,
                   3},
        // Every candidate has the compound's exact percentages: only rounding tells them apart.
        SearchCase{"CompoundWithTheSolventsComposition",
                   "C2H2Cl4",
                   "CHCl2",
                   "CHCl2",
                   {kFine, kFine, kNone},
                   {1, 0, 0},
                   0,
                   0,
                   3},
        SearchCase{"SolventsOfOneFormula",
                   "C10H12N2O",
                   "CHCl3",
                   "CHCl3",
                   {kFine, kFine, SolventRange{0, 1, 0.05}},
                   {0.5, 0.5, 0},
                   0,
                   1,
                   3},
        // A step of a third with the thirds on: the thirds come twice in the list.
        SearchCase{"StepOfAThirdWithThirds",
                   "C10H12N2O",
                   "CHCl3",
                   "C7H8",
                   {SolventRange{0, 30, 1.0 / 3.0}, SolventRange{0, 30, 1.0 / 3.0},
                    SolventRange{0, 30, 1.0 / 3.0}},
                   {kOneThird, 0, 2 * kOneThird},
                   1,
                   0,
                   3},
        SearchCase{"NitrogenFreeWithFoundNitrogen",
                   "C20H30O2",
                   "CH2Cl2",
                   "C7H8",
                   {kFine, kFine, kFine},
                   {0.5, 0, 1},
                   0,
                   0,
                   3,
                   0.4},
        SearchCase{"NitrogenFreeWithFoundNitrogenBestOne",
                   "C20H30O2",
                   "CH2Cl2",
                   "C7H8",
                   {kFine, kFine, kFine},
                   {0.5, 0, 1},
                   1,
                   1,
                   1,
                   0.4},
        SearchCase{"SulfonateWithDmsoAndSulfurFound",
                   "C21H27NO6S",
                   "C2H6OS",
                   "CH2Cl2",
                   {kFine, kFine, kFine},
                   {0.5, 0.25, 1},
                   0,
                   0,
                   3,
                   0.0,
                   {true, true, true, true}},
        SearchCase{"SulfurFoundNitrogenNotDetermined",
                   "C14H12O3S",
                   "C2H6OS",
                   "C7H8",
                   {kFine, kFine, kFine},
                   {1, 0, 0.5},
                   1,
                   1,
                   3,
                   0.0,
                   {true, true, false, true}},
        SearchCase{"HydrogenNotDetermined",
                   "C10H12N2O",
                   "CHCl3",
                   "C7H8",
                   {kFine, kFine, kFine},
                   {0.5, 0.3, 1},
                   0,
                   0,
                   3,
                   0.0,
                   {true, false, true, false}},
        // Water adds oxygen: found O tells a hydrate from a solvate of the same C, H and N.
        SearchCase{"OxygenAndChlorineFound",
                   "C20H25ClNO3",
                   "CH2Cl2",
                   "C4H10O",
                   {kFine, kFine, kFine},
                   {0.5, 0.25, 1.5},
                   0,
                   0,
                   3,
                   0.0,
                   {true, true, true, false, true, false, true}},
        SearchCase{"ChlorineAndPhosphorusWithoutNitrogen",
                   "C18H15ClP2",
                   "CHCl3",
                   "C7H8",
                   {kFine, kFine, kFine},
                   {0.3, 0.5, 1},
                   1,
                   1,
                   3,
                   0.0,
                   {true, true, false, false, false, false, true, false, false, true}},
        SearchCase{"SinglePointRanges",
                   "C10H12N2O",
                   "CHCl3",
                   "C7H8",
                   {SolventRange{0.5, 0.5, 1}, kFine, SolventRange{1, 1, 0.1}},
                   {0.5, 0.3, 1},
                   0,
                   0,
                   3},
        SearchCase{"EmptyRange",
                   "C10H12N2O",
                   "CHCl3",
                   "C7H8",
                   {SolventRange{1, 0.5, 0.1}, kFine, kFine},
                   {0, 0, 0},
                   0,
                   0,
                   3},
        SearchCase{"TruthOutsideTheRanges",
                   "C10H12N2O",
                   "CHCl3",
                   "C7H8",
                   {SolventRange{0, 0.2, 0.001}, SolventRange{0, 0.2, 0.001}, kNone},
                   {2, 1, 3},
                   1,
                   0,
                   3}),
    testing::CaseName{});

// What scoring every candidate of the grid in enumeration order keeps.
std::vector<KeptCandidates::Entry> EveryCandidate(const PreparedSearch& prepared, int size,
                                                  double bar) {
    KeptCandidates kept(size, bar);
    std::uint64_t done = 0;
    if (prepared.grid().candidates() > 0) {
        ScanBox(prepared.grid(), prepared.whole(), kept, {}, done, prepared.grid().candidates());
    }
    return kept.entries();
}

// Random compounds, solvents, found values, ranges and options, many of them built to be hard
// (a compound of a solvent's composition, two solvents of one formula, found values of a grid
// point exactly, no nitrogen with nitrogen found, a salt, an inert residue up to nearly all of
// the sample), through the bounds at every grid size; ranked
// as the candidate list ranks them or, a third of them, by their misfit against a random scatter
// as the verdict does, whose score is the verdict's own misfit of the mixture, bit for bit.
TEST(SearchByBoundsTest, AgreesWithEveryCandidateOnRandomProblems) {
    std::mt19937_64 random(20261213);
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    auto chance = [&](double p) { return uniform(0, 1) < p; };
    const std::vector<double> steps = {1.0,       0.5,  0.25, 0.2,  0.125, 0.1,
                                       1.0 / 3.0, 0.07, 0.05, 0.03, 0.01};
    const std::vector<double> residueSteps = {5.0, 1.0, 0.5, 0.25, 0.1, 0.05};
    int scoredFewer = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        // Every 2,000th problem searches a grid of some ten million candidates.
        const bool large = trial % 2000 == 0;
        Problem p;
        // Element 8 of the table is sulfur.
        for (std::size_t j = 0; j < 9; ++j) {
            p.compound.counts[j] = j < 4 || chance(0.3) ? std::floor(uniform(0, 30)) : 0;
        }
        for (std::size_t s = 0; s < 2; ++s) {
            for (std::size_t j = 0; j < 5; ++j) {
                p.compound.solvents[s].counts[j] = std::floor(uniform(0, 8));
            }
            p.compound.solvents[s].counts[8] = chance(0.2) ? std::floor(uniform(1, 3)) : 0;
        }
        if (chance(0.15)) {  // the compound has solvent 1's composition
            const double factor = std::floor(uniform(1, 4));
            for (std::size_t j = 0; j < 9; ++j) {
                p.compound.counts[j] = p.compound.solvents[0].counts[j] * factor;
            }
        }
        if (chance(0.1)) {
            p.compound.solvents[1].counts = p.compound.solvents[0].counts;
        }
        if (chance(0.1)) {
            p.compound.counts[2] = 0;  // no nitrogen
        }
        if (p.compound.counts[0] + p.compound.counts[1] <= 0) {
            p.compound.counts[0] = 1;
        }
        // A formula of a salt (no C, H or N) in one slot now and then, an inert residue in
        // another, searched in percent of the sample.
        if (chance(0.1)) {
            std::fill_n(p.compound.solvents[1].counts.begin(), 3, 0.0);
        }
        const int residueSlot = chance(0.3) ? static_cast<int>(random() % 2) : -1;
        if (residueSlot >= 0) {
            p.compound.solventsInUse = 2;
            p.compound.solvents[static_cast<std::size_t>(residueSlot)] = {};
            p.compound.solvents[static_cast<std::size_t>(residueSlot)].residue = true;
        }
        for (std::size_t axis = 0; axis < 3; ++axis) {
            if (static_cast<int>(axis) == residueSlot) {
                const double step = large ? 0.005 : residueSteps[random() % residueSteps.size()];
                p.ranges[axis] = {chance(0.7) ? 0.0 : std::floor(uniform(0, 10)),
                                  chance(0.05) ? 99.9 : uniform(0, 30), step};
                continue;
            }
            const double step = large ? 0.01 : steps[random() % steps.size()];
            // A negative INIT (which requests refuse) leaves the search its safe bound only.
            const double init = chance(0.7)   ? 0.0
                                : chance(0.1) ? -std::floor(uniform(1, 4)) * step
                                              : std::floor(uniform(0, 4)) * step;
            const double span = large          ? 2.0
                                : chance(0.1)  ? 0.0
                                : chance(0.05) ? -1.0
                                               : uniform(0, 3);
            p.ranges[axis] = {init, init + span, step};
        }
        p.options.calcThirds = chance(0.3);
        p.options.minimizeErrorSum = chance(0.5);
        p.options.showBestThree = chance(0.7) ? 3 : 1;
        if (chance(0.6)) {
            const double a1 = residueSlot == 0 ? uniform(0, 20) : uniform(0, 2);
            const double a2 = residueSlot == 1 ? uniform(0, 20) : uniform(0, 1);
            p.foundFrom(a1, a2, uniform(0, 2), chance(0.5) ? 2 : -1);
            p.compound.found[2] += chance(0.1) ? uniform(0, 1) : 0.0;
        } else {
            p.compound.found[0] = uniform(0, 80);
            p.compound.found[1] = uniform(0, 12);
            for (std::size_t e = kNitrogen; e < kAnalysedElements; ++e) {
                p.compound.found[e] = uniform(0, 20);
            }
        }
        // Sulfur determined in half, O, Cl and P now and then (F, Br and I, which the table does
        // not hold, rarely); now and then N, C or H not determined.
        p.compound.determined = {!chance(0.05), !chance(0.05), !chance(0.15), chance(0.5),
                                 chance(0.3),   chance(0.03),  chance(0.3),   chance(0.03),
                                 chance(0.03),  chance(0.2)};
        const bool byMisfit = chance(0.35);
        FoundScatter scatter{};
        for (double& sigma : scatter) {
            sigma = chance(0.1) ? uniform(0.001, 0.01) : uniform(0.05, 1.0);
        }
        const FoundTarget target = byMisfit ? MisfitTargetOf(p.compound, scatter)
                                            : TargetOf(p.compound, p.options.minimizesErrorSum());
        const PreparedSearch prepared(p.compound, p.elements, p.ranges, p.options.triesThirds(),
                                      target);
        const int size = byMisfit ? 1 : p.options.keptCandidates();
        const double bar = byMisfit ? std::numeric_limits<double>::infinity() : kEmptyScore;
        KeptCandidates kept(size, bar);
        const PrunedRun run = SearchByBounds(prepared.grid(), kept, ~std::uint64_t{0});
        ASSERT_FALSE(run.cancelled);
        const std::vector<KeptCandidates::Entry> every = EveryCandidate(prepared, size, bar);
        ASSERT_EQ(kept.entries().size(), every.size()) << "trial " << trial;
        for (std::size_t e = 0; e < every.size(); ++e) {
            ASSERT_EQ(kept.entries()[e].score, every[e].score) << "trial " << trial;
            ASSERT_EQ(kept.entries()[e].index, every[e].index) << "trial " << trial;
        }
        if (byMisfit && !every.empty()) {
            const SearchGrid& grid = prepared.grid();
            const std::uint64_t index = every.front().index;
            const Amounts amounts = {(*grid.amounts[0])[index / grid.length(2) / grid.length(1)],
                                     (*grid.amounts[1])[index / grid.length(2) % grid.length(1)],
                                     (*grid.amounts[2])[index % grid.length(2)]};
            const MixturePercentages mixture = ComputeMixture(p.compound, p.elements, amounts);
            ASSERT_EQ(every.front().score,
                      Misfit(CalculatedOf(mixture), p.compound.found, target.scatter))
                << "trial " << trial;
        }
        scoredFewer += run.scored < prepared.grid().candidates() ? 1 : 0;
    }
    // The bounds prune: most problems score fewer candidates than the grid holds.
    EXPECT_GT(scoredFewer, 10000);
}

// A grid of 10^12 combinations is answered at once; past the budget of candidates scored one
// by one, a grid that fits almost alike everywhere is refused, naming the budget, while one the
// bounds prune is answered exactly.
TEST(SearchByBoundsTest, AnswersAnyGridOrRefusesPastItsBudget) {
    Problem wide("C20H25NO3", "CH2Cl2", "C7H8");
    wide.ranges.fill(SolventRange{0, 99.99, 0.01});
    wide.options.calcThirds = 0;
    wide.foundFrom(0.5, 0, 1.5, -1);
    const SearchResult answered =
        SearchSolventAmounts(wide.compound, wide.elements, wide.ranges, wide.options);
    ASSERT_TRUE(answered.status.ok()) << answered.status.message();
    // The grid's amounts are sums of 0.01: they lie a rounding away from 0.5 and 1.5.
    EXPECT_LT(answered.best.entries[0].score, 1e-12);
    EXPECT_NEAR(answered.best.entries[0].amounts[0], 0.5, 1e-12);
    EXPECT_EQ(answered.best.entries[0].amounts[1], 0.0);
    EXPECT_NEAR(answered.best.entries[0].amounts[2], 1.5, 1e-12);

    const SearchLimits budget{kMaxAmountsPerComponent, 100000};
    Problem pruned("C20H25NO3", "CH2Cl2", "C7H8");
    pruned.ranges = {SolventRange{0, 1, 0.001}, SolventRange{0, 1, 0.001}, kNone};
    pruned.foundFrom(0.25, 0.5, 0, 2);
    const SearchResult withinBudget = SearchSolventAmounts(pruned.compound, pruned.elements,
                                                           pruned.ranges, pruned.options, budget);
    const SearchResult every = SearchEveryCandidate(pruned.compound, pruned.elements, pruned.ranges,
                                                    pruned.options, budget);
    ASSERT_TRUE(withinBudget.status.ok());
    ASSERT_EQ(withinBudget.best.count, every.best.count);
    EXPECT_EQ(withinBudget.best.entries[0].amounts, every.best.entries[0].amounts);

    Problem flat("C2H2Cl4", "CHCl2", "CHCl2");
    flat.ranges = pruned.ranges;  // 1003 amounts each, the thirds with them
    flat.foundFrom(0, 0, 0, -1);
    const SearchResult refused =
        SearchSolventAmounts(flat.compound, flat.elements, flat.ranges, flat.options, budget);
    EXPECT_EQ(refused.status.kind(), FailureKind::kSearchRange);
    EXPECT_EQ(refused.status.message(),
              "The ranges give 1006009 combinations, which fit so much alike that more than "
              "100000 would have to be tried one by one; use a larger STEP or narrower ranges.");
    EXPECT_EQ(refused.best.count, 0);
}

// Every percentage the search computes in a box lies within the box's bounds, also where the
// compound has a solvent's composition and only rounding moves the percentages; there the
// corners' own range, without the margins, misses some.
TEST(PercentBoundsTest, HoldEveryPercentageOfTheBox) {
    std::mt19937_64 random(1213);
    int missedByTheCorners = 0;
    for (const bool sameComposition : {false, true}) {
        for (int trial = 0; trial < 300; ++trial) {
            Problem p("C2H2Cl4", "CHCl2", "C7H8");
            if (!sameComposition) {
                p.compound.counts[0] = static_cast<double>(1 + random() % 30);
                p.compound.counts[2] = static_cast<double>(random() % 4);
                p.compound.counts[8] = static_cast<double>(random() % 3);  // sulfur
                p.compound.counts[3] = static_cast<double>(random() % 5);  // oxygen
                p.compound.counts[6] = static_cast<double>(random() % 2);  // phosphorus
            }
            p.ranges = {SolventRange{0, 2, 0.07}, SolventRange{0, 2, 0.09},
                        SolventRange{0, 2, 0.11}};
            p.options.calcThirds = 0;  // a box spans positions whose amounts grow
            const PreparedSearch prepared(p.compound, p.elements, p.ranges, p.options);
            const SearchGrid& g = prepared.grid();
            GridBox box;
            for (std::size_t axis = 0; axis < 3; ++axis) {
                const std::size_t n = g.amounts[axis]->size();
                box.low[axis] = random() % n;
                box.high[axis] = box.low[axis] + random() % (n - box.low[axis]);
            }
            const BoxCorners corners = CornersOf(g, box);
            const PercentIntervals bounds = PercentBounds(corners, true);
            auto part = [](const MixturePercentages& m, std::size_t e) { return m.calculated[e]; };
            bool missed = false;
            for (std::size_t i = box.low[0]; i <= box.high[0]; ++i) {
                for (std::size_t j = box.low[1]; j <= box.high[1]; ++j) {
                    for (std::size_t k = box.low[2]; k <= box.high[2]; ++k) {
                        const MixturePercentages m = g.evaluator.evaluate(
                            (*g.amounts[0])[i], (*g.amounts[1])[j], (*g.amounts[2])[k]);
                        for (std::size_t e = 0; e < kAnalysedElements; ++e) {
                            ASSERT_GE(part(m, e), bounds[e].low) << trial;
                            ASSERT_LE(part(m, e), bounds[e].high) << trial;
                            double low = part(corners.percentages[0], e);
                            double high = low;
                            for (const MixturePercentages& corner : corners.percentages) {
                                low = std::min(low, part(corner, e));
                                high = std::max(high, part(corner, e));
                            }
                            missed = missed || part(m, e) < low || part(m, e) > high;
                        }
                    }
                }
            }
            missedByTheCorners += missed ? 1 : 0;
        }
    }
    EXPECT_GT(missedByTheCorners, 0);
}

// The bar a box must beat: below it, or at it with an earlier first candidate than the one
// kept there; met out of order, equal scores keep the earliest index.
TEST(KeptCandidatesTest, KeepsTheSmallestScoresWithTheirEarliestIndex) {
    KeptCandidates kept(2);
    EXPECT_FALSE(kept.canDrop(998, 0));
    EXPECT_TRUE(kept.canDrop(kEmptyScore, 0));
    kept.offer(0.5, 40);
    kept.offer(0.5, 7);
    kept.offer(0.25, 90);
    kept.offer(std::nan(""), 1);
    kept.offer(0.75, 2);
    ASSERT_EQ(kept.entries().size(), 2U);
    EXPECT_EQ(kept.entries()[0].score, 0.25);
    EXPECT_EQ(kept.entries()[1].index, 7U);
    EXPECT_FALSE(kept.canDrop(0.5, 6));
    EXPECT_TRUE(kept.canDrop(0.5, 8));
    EXPECT_TRUE(kept.canDrop(0.51, 0));
    EXPECT_FALSE(kept.canDrop(std::nan(""), 100));
}

// A grid whose scores are nearly all alike prunes little: the search scores every candidate
// then, reports progress that only grows up to the grid's size, and stops on a cancel.
TEST(SearchByBoundsTest, AFlatGridReportsProgressAndHearsCancel) {
    Problem p("C2H2Cl4", "CHCl2", "CHCl2");
    p.ranges = {SolventRange{0, 1, 4e-4}, SolventRange{0, 1, 4e-4}, kNone};  // 6 million
    p.foundFrom(0, 0, 0, -1);
    const testing::WatchedSearch watched = testing::RunWatched([&](const WorkControl& control) {
        return SearchSolventAmounts(p.compound, p.elements, p.ranges, p.options, {}, control);
    });
    ASSERT_TRUE(watched.whole.status.ok());
    const auto length = BuildAmountList(p.ranges[0], p.options.triesThirds()).size();
    EXPECT_EQ(watched.total, length * length);
    ASSERT_GT(watched.reports.size(), 10U);
    EXPECT_TRUE(std::is_sorted(watched.reports.begin(), watched.reports.end()));
    EXPECT_LE(watched.reports.back(), watched.total);
    ExpectSameAsEveryCandidate(p, "a flat grid");
    EXPECT_EQ(watched.stopped.status.kind(), FailureKind::kCancelled);
    EXPECT_EQ(watched.stopped.best.count, 0);
    EXPECT_EQ(watched.reportsWhenStopped, 3U);
}

}  // namespace
}  // namespace carvex
