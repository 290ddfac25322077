#include "core/chemistry/mixture.h"

#include <gtest/gtest.h>

#include <random>

#include "core/chemistry/compound.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// The position of the element with this atomic number (the last one listed), or -1.
int PositionOf(const ElementTable& elements, int atomicNumber) {
    int position = -1;
    for (std::size_t j = 0; j < elements.elements.size(); ++j) {
        if (elements.elements[j].atomicNumber == atomicNumber) {
            position = static_cast<int>(j);
        }
    }
    return position;
}

// The percentages as a chemist writes them, each sum in the order written:
//   C % = (n(C) w(C) + s1(C) w(C) a1 + s2(C) w(C) a2) / M × 100, likewise every analysed element
//   (H with 2 w(H) aw, O with w(O) aw), and
//   M = Σ n w + Σ s1 w · a1 + Σ s2 w · a2 + 2 w(H) aw + w(O) aw.
MixturePercentages Written(const Compound& c, const ElementTable& elements, double a1, double a2,
                           double aw) {
    const auto& n = c.counts;
    const auto& s1 = c.solvents[0].counts;
    const auto& s2 = c.solvents[1].counts;
    const double wH = elements.weightAt(1);
    const double wO = elements.weightAt(elements.oxygenIndex);
    const double total = SumOfMasses(n, elements) + SumOfMasses(s1, elements) * a1 +
                         SumOfMasses(s2, elements) * a2 + 2.0 * wH * aw + wO * aw;
    MixturePercentages written;
    written.mixtureWeight = total;
    const std::array<int, kAnalysedElements> atomicNumbers = {6, 1, 7, 16, 8, 9, 17, 35, 53, 15};
    for (std::size_t e = 0; e < kAnalysedElements; ++e) {
        const int found = PositionOf(elements, atomicNumbers[e]);
        if (found < 0) {
            continue;
        }
        const auto p = static_cast<std::size_t>(found);
        const double w = elements.weightAt(found);
        double mass = n[p] * w + s1[p] * w * a1 + s2[p] * w * a2;
        if (atomicNumbers[e] == 1) {
            mass += 2.0 * wH * aw;
        } else if (atomicNumbers[e] == 8) {
            mass += wO * aw;
        }
        written.calculated[e] = mass / total * 100.0;
    }
    return written;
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
        for (std::size_t e = 0; e < kAnalysedElements; ++e) {
            ASSERT_EQ(computed.calculated[e], expected.calculated[e])
                << kAnalysedSymbols[e] << ", trial " << trial;
        }
        ASSERT_EQ(computed.mixtureWeight, expected.mixtureWeight) << "trial " << trial;
    }
}

}  // namespace
}  // namespace carvex
