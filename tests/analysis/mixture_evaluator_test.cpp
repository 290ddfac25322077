/*
 * Checks that MixtureEvaluator, built once per composition, gives the same calculated C, H and N,
 * mixture weight and score as EvaluateCandidate, bit for bit. EvaluateCandidate writes its results
 * into the Composition it is given. The check covers 20000 random compositions and amounts, and
 * every 1000 trials the element table is reordered so other element positions are covered too.
 */
#include "analysis/mixture_evaluator.h"

#include <gtest/gtest.h>

#include <random>

#include "analysis/solvent_search.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// The search's precomputed evaluation must give, bit for bit, what ComputeComposition and
// EvaluateCandidate give for the same candidate.
TEST(MixtureEvaluatorTest, EqualsTheDirectComputationExactlyOnRandomMixtures) {
    // A fixed seed lets a failing trial number be reproduced.
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> count(0, 60);
    std::uniform_real_distribution<double> amount(0, 5);
    std::uniform_real_distribution<double> percent(0, 100);
    std::uniform_int_distribution<int> coin(0, 1);
    ElementTable elements = testing::SmallElementTable();
    for (int trial = 0; trial < 20000; ++trial) {
        if (trial % 1000 == 0) {
            // Shuffle nitrogen and oxygen positions now and then.
            std::swap(elements.elements[2], elements.elements[2 + trial / 1000 % 6]);
            UpdateSpecialIndexes(elements);
        }
        Composition composition;
        for (int j = 0; j < elements.elementCount(); ++j) {
            composition.counts[static_cast<std::size_t>(j)] = coin(random) ? count(random) : 0;
            composition.slots[0].counts[static_cast<std::size_t>(j)] =
                coin(random) ? count(random) / 10 : 0;
            composition.slots[1].counts[static_cast<std::size_t>(j)] =
                coin(random) ? count(random) / 10 : 0;
        }
        // Counts are zero half the time; adding one keeps the first element's count above zero in
        // every trial.
        composition.counts[0] += 1;
        composition.foundC = percent(random);
        composition.foundH = percent(random);
        composition.foundN = percent(random);
        const double a1 = coin(random) ? amount(random) : 0;
        const double a2 = coin(random) ? amount(random) : 0;
        const double aw = coin(random) ? amount(random) : 0;

        // Built before EvaluateCandidate runs, because that call fills calcC and the other results
        // into composition.
        const MixtureEvaluator evaluator(composition, elements);
        const MixturePercentages fast = evaluator.evaluate(a1, a2, aw);
        Options options;
        options.minimizeErrorSum = coin(random);
        // Scores the evaluator's percentages with the same error-sum flag, for comparison with the
        // score that EvaluateCandidate stores.
        const double fastScore =
            ScoreCandidate(fast.calcC, fast.calcH, fast.calcN, composition.foundC,
                           composition.foundH, composition.foundN, options.minimizeErrorSum == 1)
                .score;
        EvaluateCandidate(composition, elements, a1, a2, aw, options);
        // ASSERT_EQ on doubles demands exact equality and stops the test at the first trial that
        // differs.
        ASSERT_EQ(fast.calcC, composition.calcC) << "trial " << trial;
        ASSERT_EQ(fast.calcH, composition.calcH) << "trial " << trial;
        ASSERT_EQ(fast.calcN, composition.calcN) << "trial " << trial;
        ASSERT_EQ(fast.mixtureWeight, composition.mixtureWeight) << "trial " << trial;
        ASSERT_EQ(fastScore, composition.score) << "trial " << trial;
    }
}

}  // namespace
}  // namespace carvex
