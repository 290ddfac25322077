#include "analysis/fit_explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/analysis_run.h"
#include "core/formula_parser.h"
#include "core/number_text.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// A chemist's table: C, H, N, O, Cl, Na, P, Pd and the solvents none, CH2Cl2, MeOH, EtOAc.
struct Lab {
    ElementTable elements = testing::SmallElementTable();
    SolventTable solvents = testing::MakeSolventTable(
        elements, {{"none", "00"}, {"CH2Cl2", "CH2[Cl]2"}, {"MeOH", "CH4O"}, {"EtOAc", "C4H8O2"}});
    Options options;

    Lab() {
        options.calcThirds = 0;
        options.showBestThree = 1;
    }

    // The C, H and N percentages of `formula` (adducts included), as an analyser would find them.
    std::array<std::string, 3> found(const std::string& formula, int decimals = 2) const {
        Composition c;
        c.counts = ParseFormula(formula, elements, false).counts;
        ComputeComposition(c, elements, 0, 0, 0);
        return {FormatFixed(c.calcC, decimals), FormatFixed(c.calcH, decimals),
                FormatFixed(c.calcN, decimals)};
    }

    PageInputs inputs(const std::string& formula, const std::array<std::string, 3>& foundText,
                      int solvent1, int solvent2, bool water) const {
        PageInputs in;
        in.formulaInput = formula;
        in.foundText = foundText;
        in.solvent1Choice = solvent1;
        in.solvent2Choice = solvent2;
        in.estimationWater = water;
        return in;
    }

    AnalysisRequest request(const PageInputs& in) const {
        RequestReading reading = ReadRequest(in, AnalysisMode::kEstimation, RunOrigin::kPage);
        EXPECT_TRUE(reading.status.ok()) << reading.status.message();
        return reading.request;
    }
};

std::vector<std::string> Descriptions(const FitExplanation& fit) {
    std::vector<std::string> texts;
    for (const Explanation& e : fit.explanations) {
        texts.push_back(e.description.English());
    }
    return texts;
}

// A subset's best is exactly what the search gives when the user leaves the other components
// out: the same amounts and the same calculated values, bit for bit.
TEST(ExplainFitTest, EachSubsetIsTheSearchWithTheOthersLeftOut) {
    const Lab lab;
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<int> count(1, 24);
    std::uniform_int_distribution<int> solvent(0, 3);
    std::uniform_real_distribution<double> percent(1, 70);
    for (int round = 0; round < 60; ++round) {
        const std::string formula =
            "C" + std::to_string(count(random)) + "H" + std::to_string(count(random)) + "N" +
            std::to_string(count(random) % 5) + "O" + std::to_string(count(random) % 6);
        const std::array<std::string, 3> found = {FormatFixed(percent(random), 2),
                                                  FormatFixed(percent(random) / 7, 2),
                                                  FormatFixed(percent(random) / 5, 2)};
        const int first = solvent(random);
        const int second = solvent(random);
        const bool water = round % 3 != 0;
        const PageInputs in = lab.inputs(formula, found, first, second, water);
        const FitExplanation fit =
            ExplainFit(lab.request(in), lab.elements, lab.solvents, lab.options);
        ASSERT_TRUE(fit.status.ok());
        for (const Explanation& e : fit.explanations) {
            PageInputs leftOut = in;
            const auto keeps = [&](int component) {
                return std::find(e.components.begin(), e.components.end(), component) !=
                       e.components.end();
            };
            const AnalysisRequest full = lab.request(in);
            if (!keeps(kSearchSolvent1) && full.solventsInUse >= 1) {
                // The request's solvent 1 may be the page's solvent 2 (solvent 1 left empty), or
                // both boxes (the same solvent chosen twice).
                for (int* choice : {&leftOut.solvent1Choice, &leftOut.solvent2Choice}) {
                    *choice = *choice == full.solventRows[0] ? 0 : *choice;
                }
            }
            if (!keeps(kSearchSolvent2) && full.solventsInUse >= 2) {
                leftOut.solvent2Choice = 0;
            }
            if (!keeps(kSearchWater)) {
                leftOut.estimationWater = false;
            }
            const AnalysisResult direct =
                Analyse(lab.request(leftOut), lab.elements, lab.solvents, lab.options);
            ASSERT_FALSE(direct.candidates.empty()) << formula << " " << e.description;
            const Composition& best = direct.candidates.front();
            for (std::size_t k = 0; k < 3; ++k) {
                EXPECT_EQ(e.best.slots[k].amount, best.slots[k].amount) << formula;
            }
            EXPECT_EQ(e.best.calcC, best.calcC) << formula << " " << e.description;
            EXPECT_EQ(e.best.calcH, best.calcH);
            EXPECT_EQ(e.best.calcN, best.calcN);
            EXPECT_EQ(e.best.largestError, best.largestError);
        }
        const unsigned components = static_cast<unsigned>(lab.request(in).solventsInUse) +
                                    (lab.request(in).waterInUse ? 1U : 0U);
        EXPECT_EQ(fit.explanations.size(), std::size_t{1} << components) << formula;
        // Given the search the window already ran, the same explanations come out.
        const AnalysisResult searched =
            Analyse(lab.request(in), lab.elements, lab.solvents, lab.options);
        const FitExplanation reused =
            ExplainFit(lab.request(in), lab.elements, lab.solvents, lab.options,
                       kDefaultFitTolerance, {}, {}, &searched);
        ASSERT_EQ(reused.explanations.size(), fit.explanations.size());
        for (std::size_t i = 0; i < fit.explanations.size(); ++i) {
            EXPECT_EQ(reused.explanations[i].description, fit.explanations[i].description);
            EXPECT_EQ(reused.explanations[i].largestError, fit.explanations[i].largestError);
        }
    }
}

// A hydrate measured with water and CH2Cl2 offered: water alone explains it, first.
TEST(ExplainFitTest, AHydrateIsExplainedByWaterAlone) {
    const Lab lab;
    const FitExplanation fit =
        ExplainFit(lab.request(lab.inputs("C10H12N2O", lab.found("C10H12N2O*0.5H2O"), 1, 0, true)),
                   lab.elements, lab.solvents, lab.options);
    ASSERT_TRUE(fit.status.ok());
    // The search's own best leaves CH2Cl2 at 0: the water alone again, ranked after it and not
    // named again by the verdict.
    EXPECT_EQ(Descriptions(fit), (std::vector<std::string>{"0.50 H2O", "0.00 CH2Cl2 + 0.50 H2O",
                                                           "0.15 CH2Cl2", "the formula alone"}));
    EXPECT_TRUE(fit.explanations[1].repeatsASmallerOne);
    EXPECT_TRUE(fit.explanations.front().withinTolerance);
    EXPECT_EQ(fit.verdict, "Best explained by 0.50 H2O (largest error 0.00 %).");
    EXPECT_EQ(EnglishTexts(fit.warnings), std::vector<std::string>{});
}

// Morphine hydrochloride trihydrate searched with water 0 to 1 ends at the END of the range;
// 0 to 5 finds the three waters without a word.
TEST(ExplainFitTest, ABestAmountAtTheEndOfItsRangeIsNamed) {
    Lab lab;
    const auto found = lab.found("C17H19NO3·HCl·3H2O");
    PageInputs in = lab.inputs("C17H19NO3·HCl", found, 0, 0, true);
    const FitExplanation narrow =
        ExplainFit(lab.request(in), lab.elements, lab.solvents, lab.options);
    EXPECT_EQ(Descriptions(narrow), (std::vector<std::string>{"1.00 H2O", "the formula alone"}));
    EXPECT_EQ(narrow.verdict.English().rfind("Nothing within 0.40 %: the closest is 1.00 H2O", 0),
              0u)
        << narrow.verdict;
    EXPECT_EQ(
        EnglishTexts(narrow.warnings),
        std::vector<std::string>{"The best H2O amount is the END of its range; widen the range."});

    in.rangeText[kSearchWater] = {"0", "5", "0.05"};
    const FitExplanation wide =
        ExplainFit(lab.request(in), lab.elements, lab.solvents, lab.options);
    EXPECT_EQ(wide.explanations.front().description, "3.00 H2O");
    EXPECT_EQ(EnglishTexts(wide.warnings), std::vector<std::string>{});

    // A best amount at an INIT above 0 could lie lower.
    in.rangeText[kSearchWater] = {"3.5", "5", "0.05"};
    const FitExplanation high =
        ExplainFit(lab.request(in), lab.elements, lab.solvents, lab.options);
    EXPECT_EQ(
        EnglishTexts(high.warnings),
        std::vector<std::string>{"The best H2O amount is the INIT of its range; widen the range."});
}

// A second component that only fits noise: the full search's best uses it, but leaving it out
// costs less than a tenth of the tolerance.
TEST(ExplainFitTest, ASecondComponentThatFitsNoiseIsQuestioned) {
    const Lab lab;
    const auto found = lab.found("C20H24N2O2*0.02C4H8O2*0.5H2O");
    const FitExplanation fit = ExplainFit(lab.request(lab.inputs("C20H24N2O2", found, 3, 0, true)),
                                          lab.elements, lab.solvents, lab.options);
    ASSERT_TRUE(fit.status.ok());
    EXPECT_EQ(fit.explanations.front().description, "0.50 H2O");
    EXPECT_EQ(fit.warnings.size(), 1u);
    EXPECT_EQ(
        fit.warnings.back().English().rfind("A simpler explanation fits as well: 0.50 H2O", 0), 0u)
        << (fit.warnings.empty() ? std::string() : fit.warnings.back().English());
}

struct RankCase {
    const char* name;
    double tolerance;
    // description, components, rounded largest error (the unrounded is 0.001 less)
    std::vector<std::tuple<std::string, int, double>> explanations;
    std::vector<std::string> ranked;
    std::string verdict;
};

TEST(RankExplanationsTest, WithinTheToleranceFewerComponentsComeFirst) {
    const RankCase cases[] = {
        {"FewerFirstWithin",
         0.4,
         {{"the formula alone", 0, 2.5},
          {"0.50 H2O", 1, 0.12},
          {"0.25 CH2Cl2", 1, 0.30},
          {"0.05 EtOAc + 0.50 H2O", 2, 0.02}},
         {"0.50 H2O", "0.25 CH2Cl2", "0.05 EtOAc + 0.50 H2O", "the formula alone"},
         "Best explained by 0.50 H2O (largest error 0.12 %); 0.25 CH2Cl2 and 0.05 EtOAc + 0.50 "
         "H2O also fit within 0.40 %."},
        {"OneOtherWithin",
         0.4,
         {{"0.50 H2O", 1, 0.12}, {"0.25 CH2Cl2", 1, 0.40}, {"0.50 MeOH", 1, 0.41}},
         {"0.50 H2O", "0.25 CH2Cl2", "0.50 MeOH"},
         "Best explained by 0.50 H2O (largest error 0.12 %); 0.25 CH2Cl2 also fits within 0.40 "
         "%."},
        {"NothingWithin",
         0.4,
         {{"the formula alone", 0, 3.0}, {"1.00 H2O", 1, 0.93}, {"1.00 H2O + 1.00 MeOH", 2, 0.5}},
         {"1.00 H2O + 1.00 MeOH", "1.00 H2O", "the formula alone"},
         "Nothing within 0.40 %: the closest is 1.00 H2O + 1.00 MeOH (largest error 0.50 %)."},
        {"TighterTolerance",
         0.1,
         {{"0.50 H2O", 1, 0.12}, {"0.05 EtOAc + 0.50 H2O", 2, 0.02}},
         {"0.05 EtOAc + 0.50 H2O", "0.50 H2O"},
         "Best explained by 0.05 EtOAc + 0.50 H2O (largest error 0.02 %)."},
    };
    for (const RankCase& c : cases) {
        std::vector<Explanation> explanations;
        for (const auto& [description, size, largest] : c.explanations) {
            Explanation e;
            e.description = Message::Verbatim(description);
            e.components.assign(static_cast<std::size_t>(size), kSearchWater);
            e.best.largestError = largest;
            e.largestError = largest - 0.001;
            explanations.push_back(e);
        }
        RankExplanations(explanations, c.tolerance);
        std::vector<std::string> ranked;
        for (const Explanation& e : explanations) {
            ranked.push_back(e.description.English());
        }
        EXPECT_EQ(ranked, c.ranked) << c.name;
        EXPECT_EQ(FitVerdict(explanations, c.tolerance), c.verdict) << c.name;
    }
}

}  // namespace
}  // namespace carvex
