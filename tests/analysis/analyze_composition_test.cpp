/*
 * Tests AnalyzeComposition through a Fixture that holds the element and solvent tables, a
 * Composition, Options and a BestList, and passes the formula string by reference. The cases check
 * that formulas with neither C nor H are refused before anything is computed, that the percentages
 * come from the slot amounts, that abbreviation substitution rewrites the caller's text, that the
 * search finds a solvent amount, and that a bad search step is reported apart from a formula
 * refusal.
 */
#include "analysis/analyze_composition.h"

#include <gtest/gtest.h>

#include "analysis/solvent_search.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// Each range has equal bounds of 0 and a step of 1, so a search given these ranges has only the
// amount 0 to try.
constexpr SearchRanges kNoSearch = {SolventRange{0, 0, 1}, SolventRange{0, 0, 1},
                                    SolventRange{0, 0, 1}};

struct Fixture {
    ElementTable elements = testing::WholeWeightTable();
    SolventTable solvents =
        testing::MakeSolventTable(elements, {{"none", "00"}, {"MeCN", "C2H3N"}, {"MeOH", "CH4O"}});
    Composition composition;
    Options options;
    BestList best;

    // The formula is taken by non-const reference because AnalyzeComposition writes the
    // substituted text back into it.
    OperationResult analyze(std::string& formula, const SearchRanges& ranges, int search) {
        return AnalyzeComposition(composition, elements, solvents, formula, ranges, search, options,
                                  best);
    }
};

struct RefusalCase {
    const char* formula;
    int code;
};

TEST(AnalyzeCompositionTest, RefusesFormulasWithoutCarbonAndHydrogen) {
    const RefusalCase cases[] = {{"O2", kFormulaRefused},
                                 {"NO2", kFormulaRefused},
                                 {"", kFormulaRefused},
                                 {"XeF4", kFormulaRefused},
                                 {"H2O", 0},
                                 {"C", 0}};
    for (const RefusalCase& c : cases) {
        // Every case runs with the search off and on, so refusal must not depend on the search
        // flag.
        for (const int search : {0, 1}) {
            Fixture f;
            std::string formula = c.formula;
            // A sentinel: a refused formula must leave calcC at 33, showing that no percentages
            // were written.
            f.composition.calcC = 33;
            const OperationResult result = f.analyze(formula, kNoSearch, search);
            EXPECT_EQ(result.code, c.code) << c.formula;
            if (c.code == kFormulaRefused) {
                EXPECT_EQ(f.composition.calcC, 33) << "nothing is computed for " << c.formula;
            }
        }
    }
}

TEST(AnalyzeCompositionTest, CalculationUsesTheSlotAmountsAndCopiesSolventCounts) {
    Fixture f;
    // Row 1 of the fixture's solvent table is MeCN; the test's own comment counts slot 2 as the
    // H2O.
    f.composition.slots[0].solventIndex = 1;
    f.composition.slots[0].amount = 1;
    f.composition.slots[2].amount = 1;
    f.composition.solventsInUse = 1;
    std::string formula = "CH4";
    ASSERT_TRUE(f.analyze(formula, kNoSearch, 0).ok());
    // CH4 + MeCN + H2O: C 36, H 9, N 14, total 16 + 41 + 18 = 75.
    EXPECT_DOUBLE_EQ(f.composition.mixtureWeight, 75);
    // 36 / 75 × 100 = 48 and 9 / 75 × 100 = 12.
    EXPECT_DOUBLE_EQ(f.composition.calcC, 48);
    EXPECT_DOUBLE_EQ(f.composition.calcH, 12);
    EXPECT_DOUBLE_EQ(f.composition.calcN, 1400.0 / 75);
    // C2H3N has one N, so the copied count at index 2 is 1.
    EXPECT_EQ(f.composition.slots[0].counts[2], 1);
}

TEST(AnalyzeCompositionTest, LeavesTheTextAfterAbbreviationSubstitution) {
    Fixture f;
    // The abbreviation is wrapped in parentheses so that the trailing 2 multiplies the whole CH3
    // group, giving C2H6.
    f.elements.abbreviations = {{"Me", "CH3"}};
    std::string formula = "Me2";
    ASSERT_TRUE(f.analyze(formula, kNoSearch, 0).ok());
    EXPECT_EQ(formula, "(CH3)2");
    EXPECT_EQ(f.composition.formulaText, "C2H6");
}

TEST(AnalyzeCompositionTest, SearchFindsTheSolventAmount) {
    Fixture f;
    f.composition.slots[0].solventIndex = 2;
    f.composition.solventsInUse = 1;
    // CH4 with half a MeOH: C 18, H 6, O 8, total 32.
    f.composition.foundC = 56.25;
    f.composition.foundH = 18.75;
    f.composition.foundN = 0;
    std::string formula = "CH4";
    // From 0 to 1 in steps of 0.25 the search tries 0, 0.25, 0.5, 0.75 and 1, so 0.5 is hit
    // exactly and the largest error is 0.
    const SearchRanges ranges = {SolventRange{0, 1, 0.25}, SolventRange{0, 0, 1},
                                 SolventRange{0, 0, 1}};
    ASSERT_TRUE(f.analyze(formula, ranges, 1).ok());
    EXPECT_EQ(f.composition.slots[0].amount, 0.5);
    EXPECT_EQ(f.composition.largestError, 0);
    EXPECT_EQ(f.best.count, 3);
}

TEST(AnalyzeCompositionTest, SearchRefusalIsToldApartFromAFormulaRefusal) {
    Fixture f;
    std::string formula = "CH4";
    // A step of 0 is refused with kSearchRefused, and the message counts solvents from 1.
    const SearchRanges ranges = {SolventRange{0, 1, 0}, SolventRange{0, 0, 1},
                                 SolventRange{0, 0, 1}};
    const OperationResult result = f.analyze(formula, ranges, 1);
    EXPECT_EQ(result.code, kSearchRefused);
    EXPECT_NE(result.code, kFormulaRefused);
    EXPECT_EQ(result.message, "The STEP of solvent 1 must be a number greater than 0.");
}

}  // namespace
}  // namespace carvex
