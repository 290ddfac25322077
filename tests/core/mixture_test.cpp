#include "core/chemistry/mixture.h"

#include <gtest/gtest.h>

#include <random>

#include "core/chemistry/compound.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// The percentages as a chemist writes them, each sum in the order written:
//   C % = (n(C) w(C) + s1(C) w(C) a1 + s2(C) w(C) a2) / M × 100, likewise H (with 2 w(H) aw) and
//   N, and M = Σ n w + Σ s1 w · a1 + Σ s2 w · a2 + 2 w(H) aw + w(O) aw.
MixturePercentages Written(const Compound& c, const ElementTable& elements, double a1, double a2,
                           double aw) {
    const auto& n = c.counts;
    const auto& s1 = c.solvents[0].counts;
    const auto& s2 = c.solvents[1].counts;
    const std::size_t iN = static_cast<std::size_t>(elements.nitrogenIndex);
    const std::size_t iS = static_cast<std::size_t>(elements.sulfurIndex);
    const double wC = elements.weightAt(0);
    const double wH = elements.weightAt(1);
    const double wN = elements.weightAt(elements.nitrogenIndex);
    const double wO = elements.weightAt(elements.oxygenIndex);
    const double wS = elements.weightAt(elements.sulfurIndex);
    const double carbon = n[0] * wC + s1[0] * wC * a1 + s2[0] * wC * a2;
    const double hydrogen = n[1] * wH + s1[1] * wH * a1 + s2[1] * wH * a2 + 2.0 * wH * aw;
    const double nitrogen = n[iN] * wN + s1[iN] * wN * a1 + s2[iN] * wN * a2;
    const double sulfur = n[iS] * wS + s1[iS] * wS * a1 + s2[iS] * wS * a2;
    const double total = SumOfMasses(n, elements) + SumOfMasses(s1, elements) * a1 +
                         SumOfMasses(s2, elements) * a2 + 2.0 * wH * aw + wO * aw;
    return {carbon / total * 100.0, hydrogen / total * 100.0, nitrogen / total * 100.0,
            sulfur / total * 100.0, total};
}

// Reports depend on ties at the second decimal, so the computation must give exactly the bits
// of the formula as written, with nitrogen, oxygen and sulfur anywhere in the element list.
TEST(MixtureTest, GivesTheWrittenFormulaBitForBitOnRandomMixtures) {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> count(0, 60);
    std::uniform_real_distribution<double> amount(0, 5);
    std::uniform_int_distribution<int> coin(0, 1);
    ElementTable elements = testing::SmallElementTable();
    for (int trial = 0; trial < 20000; ++trial) {
        if (trial % 1000 == 0) {
            // Move nitrogen and oxygen to other positions now and then.
            std::swap(elements.elements[2], elements.elements[2 + trial / 1000 % 6]);
            UpdateSpecialIndexes(elements);
        }
        Compound compound;
        for (std::size_t j = 0; j < elements.elements.size(); ++j) {
            compound.counts[j] = coin(random) ? count(random) : 0;
            compound.solvents[0].counts[j] = coin(random) ? count(random) / 10 : 0;
            compound.solvents[1].counts[j] = coin(random) ? count(random) / 10 : 0;
        }
        compound.counts[0] += 1;
        const double a1 = coin(random) ? amount(random) : 0;
        const double a2 = coin(random) ? amount(random) : 0;
        const double aw = coin(random) ? amount(random) : 0;

        const MixturePercentages expected = Written(compound, elements, a1, a2, aw);
        const MixturePercentages computed = ComputeMixture(compound, elements, {a1, a2, aw});
        ASSERT_EQ(computed.calculated[kCarbon], expected.calculated[kCarbon]) << "trial " << trial;
        ASSERT_EQ(computed.calculated[kHydrogen], expected.calculated[kHydrogen])
            << "trial " << trial;
        ASSERT_EQ(computed.calculated[kNitrogen], expected.calculated[kNitrogen])
            << "trial " << trial;
        ASSERT_EQ(computed.calculated[kSulfur], expected.calculated[kSulfur]) << "trial " << trial;
        ASSERT_EQ(computed.mixtureWeight, expected.mixtureWeight) << "trial " << trial;
    }
}

}  // namespace
}  // namespace carvex
