#include "analysis/amount_ranges.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "analysis/fit_evidence.h"
#include "analysis/solvent_range.h"
#include "core/chemistry/formula_parser.h"
#include "core/chemistry/mixture.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// The rule walked over every point: the lowest and highest amount of each component among the
// points whose misfit is within the limit (the same arithmetic as the walk's).
std::array<std::array<double, 2>, 3> EveryPoint(const AnalysisRequest& request,
                                                const Compound& compound,
                                                const ElementTable& elements,
                                                const FoundScatter& scatter, double limit,
                                                bool thirds) {
    const MixtureEvaluator evaluator(compound.counts, compound.solvents[0].counts,
                                     compound.solvents[1].counts, elements);
    std::array<AmountList, 3> lists;
    for (std::size_t c = 0; c < 3; ++c) {
        lists[c] = BuildAmountList(request.ranges[c], thirds);
    }
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    std::array<std::array<double, 2>, 3> extents = {
        {{kInfinity, -kInfinity}, {kInfinity, -kInfinity}, {kInfinity, -kInfinity}}};
    for (const double a1 : lists[0]) {
        for (const double a2 : lists[1]) {
            const SolventMasses masses = evaluator.withSolvents(a1, a2);
            for (const double aw : lists[2]) {
                const WaterMasses water = evaluator.water(aw);
                const double scale = 100.0 / (masses.total + water.hydrogen + water.oxygen);
                // Water adds its hydrogen to %H and its oxygen to %O.
                AnalysedValues d{};
                for (std::size_t e = 0; e < d.size(); ++e) {
                    const double mass = masses.element[e] + (e == kHydrogen ? water.hydrogen
                                                             : e == kOxygen ? water.oxygen
                                                                            : 0.0);
                    d[e] = mass * scale - compound.found[e];
                }
                double misfit = 0.0;
                for (std::size_t e = 0; e < d.size(); ++e) {
                    misfit += scatter[e] > 0 ? d[e] * d[e] / (scatter[e] * scatter[e]) : 0.0;
                }
                if (misfit <= limit) {
                    const std::array<double, 3> point = {a1, a2, aw};
                    for (std::size_t c = 0; c < 3; ++c) {
                        extents[c][0] = std::min(extents[c][0], point[c]);
                        extents[c][1] = std::max(extents[c][1], point[c]);
                    }
                }
            }
        }
    }
    for (auto& extent : extents) {
        if (extent[0] > extent[1]) {
            extent = {0.0, 0.0};
        }
    }
    return extents;
}

// The walk by boxes finds the same amounts as walking every point, on random compounds, found
// values, ranges and limits (a compound of a solvent's composition among them, where every
// point fits alike).
TEST(AmountRangesWithinTest, AgreesWithEveryPoint) {
    std::mt19937_64 random(1213);
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const ElementTable elements = testing::SmallElementTable();
    const std::vector<double> steps = {0.5, 0.25, 0.1, 1.0 / 3.0, 0.05, 0.02};
    for (int trial = 0; trial < 2000; ++trial) {
        Compound compound;
        compound.counts = ParseFormula("C20H25NO3", elements, false).counts;
        compound.solvents[0].counts = ParseFormula("CH2Cl2", elements, false).counts;
        compound.solvents[1].counts = ParseFormula("C7H8", elements, false).counts;
        if (trial % 10 == 0) {
            compound.counts = ParseFormula("C2H4Cl4", elements, false).counts;
        } else if (trial % 4 == 1) {
            // A sulfonate with DMSO: sulfur in the compound and a solvent.
            compound.counts = ParseFormula("C21H27NO6S", elements, false).counts;
            compound.solvents[1].counts = ParseFormula("C2H6OS", elements, false).counts;
        }
        AnalysisRequest request;
        request.solventsInUse = 2;
        for (auto& range : request.ranges) {
            const double step = steps[random() % steps.size()];
            range = {0, uniform(0, 3), step};
        }
        const bool thirds = trial % 3 == 0;
        const MixturePercentages mixture =
            ComputeMixture(compound, elements, {uniform(0, 2), uniform(0, 2), uniform(0, 3)});
        const AnalysedValues calculated = CalculatedOf(mixture);
        for (std::size_t e = 0; e < calculated.size(); ++e) {
            compound.found[e] = std::round(calculated[e] * 100) / 100 + uniform(-0.3, 0.3);
        }
        // S determined in about half, O and Cl in a third, N left out in a fifth: an element not
        // determined has no scatter and weighs nothing.
        FoundScatter scatter = {uniform(0.1, 0.5), uniform(0.1, 0.5), uniform(0.1, 0.5),
                                uniform(0.1, 0.5)};
        scatter[3] = trial % 2 == 0 ? 0.0 : scatter[3];
        scatter[2] = trial % 5 == 0 ? 0.0 : scatter[2];
        scatter[kOxygen] = trial % 3 == 0 ? uniform(0.1, 0.5) : 0.0;
        scatter[kChlorine] = trial % 3 == 1 ? uniform(0.1, 0.5) : 0.0;
        const double limit = uniform(0, 20);
        const RangeSearch walked =
            AmountRangesWithin(request, {0, 1, 2}, compound, elements, scatter, limit, thirds);
        ASSERT_TRUE(walked.status.ok());
        const auto expected = EveryPoint(request, compound, elements, scatter, limit, thirds);
        ASSERT_EQ(walked.ranges.size(), 3U);
        for (std::size_t c = 0; c < 3; ++c) {
            ASSERT_EQ(walked.ranges[c].low, expected[c][0]) << "trial " << trial << " " << c;
            ASSERT_EQ(walked.ranges[c].high, expected[c][1]) << "trial " << trial << " " << c;
        }
    }
}

}  // namespace
}  // namespace carvex
