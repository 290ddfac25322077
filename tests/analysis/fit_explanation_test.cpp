#include "analysis/fit_explanation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/analysis_run.h"
#include "analysis/fit_evidence.h"
#include "analysis/solvent_search.h"
#include "core/chemistry/formula_parser.h"
#include "core/files/data_file.h"
#include "core/text/number_text.h"
#include "tests/support/case_name.h"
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
    std::array<std::string, 4> found(const std::string& formula, int decimals = 2) const {
        const MixturePercentages c = testing::FormulaPercentages(formula, elements);
        return {FormatFixed(c.calculated[kCarbon], decimals),
                FormatFixed(c.calculated[kHydrogen], decimals),
                FormatFixed(c.calculated[kNitrogen], decimals), ""};
    }

    PageInputs inputs(const std::string& formula, const std::array<std::string, 4>& foundText,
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

// A subset's best is exactly what scoring every candidate by its misfit gives when the user
// leaves the other components out: the same amounts, the same calculated values and the misfit
// as that score, bit for bit; and the list's first is the search's own.
TEST(ExplainFitTest, EachSubsetIsTheLeastMisfitWithTheOthersLeftOut) {
    const Lab lab;
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<int> count(1, 24);
    std::uniform_int_distribution<int> solvent(0, 3);
    std::uniform_real_distribution<double> percent(1, 70);
    const FitSettings settings;
    for (int round = 0; round < 60; ++round) {
        // An element counted 0 is left out, as a chemist writes it.
        const auto part = [](const char* symbol, int n) {
            return n == 0 ? std::string() : symbol + std::to_string(n);
        };
        const std::string formula = part("C", count(random)) + part("H", count(random)) +
                                    part("N", count(random) % 5) + part("O", count(random) % 6);
        const std::array<std::string, 4> found = {FormatFixed(percent(random), 2),
                                                  FormatFixed(percent(random) / 7, 2),
                                                  FormatFixed(percent(random) / 5, 2), ""};
        const int first = solvent(random);
        const int second = solvent(random);
        const bool water = round % 3 != 0;
        const PageInputs in = lab.inputs(formula, found, first, second, water);
        const AnalysisRequest full = lab.request(in);
        const FitExplanation fit = ExplainFit(full, lab.elements, lab.solvents, lab.options);
        ASSERT_TRUE(fit.status.ok());
        const FoundScatter scatter = ScatterOfFound(settings.scatter, full.found);
        for (const Explanation& e : fit.explanations) {
            PageInputs leftOut = in;
            const auto keeps = [&](int component) {
                return std::find(e.components.begin(), e.components.end(), component) !=
                       e.components.end();
            };
            if (!keeps(kSearchSolvent1) && full.solventsInUse >= 1) {
                // The request's solvent 1 may be the page's solvent 2 (solvent 1 left empty), or
                // both boxes (the same solvent chosen twice).
                for (SolventChoice* choice : {&leftOut.solvent1Choice, &leftOut.solvent2Choice}) {
                    *choice = *choice == full.solvents[0] ? SolventChoice() : *choice;
                }
            }
            if (!keeps(kSearchSolvent2) && full.solventsInUse >= 2) {
                leftOut.solvent2Choice = 0;
            }
            if (!keeps(kSearchWater)) {
                leftOut.estimationWater = false;
            }
            const AnalysisRequest alone = lab.request(leftOut);
            const CompoundReading compound =
                ReadCompound(alone, lab.elements, lab.solvents, lab.options);
            ASSERT_TRUE(compound.status.ok());
            const SearchResult every =
                SearchLeastMisfit(compound.compound, lab.elements, alone.ranges, scatter,
                                  lab.options.triesThirds(), {}, {}, SearchMethod::kEveryCandidate);
            ASSERT_EQ(every.best.count, 1) << formula << " " << e.description;
            const BestEntry& best = every.best.entries.front();
            EXPECT_EQ(e.best.amounts, best.amounts) << formula << " " << e.description;
            EXPECT_EQ(e.misfit, best.score) << formula << " " << e.description;
            const Evaluation direct =
                EvaluateCandidate(compound.compound, lab.elements, best.amounts, lab.options);
            EXPECT_EQ(e.best.calculated.calculated[kCarbon], direct.calculated.calculated[kCarbon]);
            EXPECT_EQ(e.best.calculated.calculated[kHydrogen],
                      direct.calculated.calculated[kHydrogen]);
            EXPECT_EQ(e.best.calculated.calculated[kNitrogen],
                      direct.calculated.calculated[kNitrogen]);
            EXPECT_EQ(e.best.largestError, direct.largestError);
        }
        const unsigned components =
            static_cast<unsigned>(full.solventsInUse) + (full.waterInUse ? 1U : 0U);
        EXPECT_EQ(fit.explanations.size(), std::size_t{1} << components) << formula;
        // The list's first is the search's own, run here or given by the window.
        const AnalysisResult searched = Analyse(full, lab.elements, lab.solvents, lab.options);
        const FitExplanation reused =
            ExplainFit(full, lab.elements, lab.solvents, lab.options, {}, {}, {}, &searched);
        ASSERT_TRUE(fit.listBest.has_value());
        ASSERT_TRUE(reused.listBest.has_value());
        EXPECT_EQ(fit.listBest->best.amounts, searched.candidates.front().amounts);
        EXPECT_EQ(reused.listBest->best.amounts, searched.candidates.front().amounts);
        EXPECT_EQ(reused.verdict, fit.verdict);
        EXPECT_EQ(reused.listDiffers, fit.listDiffers);
    }
}

// The shipped tables, for solvates as chemists meet them.
struct ShippedLab {
    ElementTable elements;
    SolventTable solvents;
    Options options;

    ShippedLab() {
        DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
        EXPECT_TRUE(shipped.status.ok());
        elements = std::move(shipped.elements);
        solvents = std::move(shipped.solvents);
        options.calcThirds = 0;
        options.showBestThree = 1;
    }

    int row(const std::string& name) const {
        for (std::size_t i = 0; i < solvents.solvents.size(); ++i) {
            if (solvents.solvents[i].name == name) {
                return static_cast<int>(i);
            }
        }
        ADD_FAILURE() << name << " is not a shipped solvent";
        return 0;
    }

    AnalysedValues every(const std::string& formula) const {
        return testing::FormulaPercentages(formula, elements).calculated;
    }

    std::array<double, 3> calculated(const std::string& formula) const {
        const MixturePercentages c = testing::FormulaPercentages(formula, elements);
        return {c.calculated[kCarbon], c.calculated[kHydrogen], c.calculated[kNitrogen]};
    }
};

// "1.00 CH2Cl2 + 2.00 H2O": an explanation's amounts without their ranges.
std::string Amounts(const Explanation& e, const AnalysisRequest& request,
                    const SolventTable& solvents) {
    const AnalysisRequest subset = WithOnlyComponents(request, e.components);
    std::string text;
    for (const int component : e.components) {
        const int slot =
            component == kSearchSolvent2 && subset.solventsInUse == 1 ? kSearchSolvent1 : component;
        text += (text.empty() ? "" : " + ") +
                FormatFixed(e.best.amounts[static_cast<std::size_t>(slot)], 2) + " " +
                TableNameOf(request, solvents, component);
    }
    return text.empty() ? "the formula alone" : text;
}

struct SolvateCase {
    const char* name;
    const char* formula;          // as typed
    const char* truth;            // what the sample is, for the found values
    std::array<double, 3> noise;  // added to the truth's percentages
    const char* solvent1;
    const char* solvent2;
    bool water;
    std::array<const char*, 3> waterRange;
    const char* pick;
    std::vector<std::string> aboutAsGood;
    const char* window;  // "within", "outside, another within" or "outside, none within"
    // Elements found besides C, H and N, given in the Others field at the truth's percentages.
    std::vector<std::size_t> others = {};
};

void PrintTo(const SolvateCase& c, std::ostream* os) {
    *os << c.name;
}

class SolvateVerdictTest : public ::testing::TestWithParam<SolvateCase> {};

TEST_P(SolvateVerdictTest, PicksByEvidenceAndNamesWhatFitsAboutAsWell) {
    const SolvateCase& c = GetParam();
    const ShippedLab lab;
    const std::array<double, 3> truth = lab.calculated(c.truth);
    PageInputs in;
    in.formulaInput = c.formula;
    for (std::size_t k = 0; k < 3; ++k) {
        in.foundText[k] = FormatFixed(truth[k] + c.noise[k], 2);
    }
    for (const std::size_t e : c.others) {
        in.otherFoundText +=
            std::string(kAnalysedSymbols[e]) + " " + FormatFixed(lab.every(c.truth)[e], 2) + "; ";
    }
    in.solvent1Choice = c.solvent1[0] != '\0' ? lab.row(c.solvent1) : 0;
    in.solvent2Choice = c.solvent2[0] != '\0' ? lab.row(c.solvent2) : 0;
    in.estimationWater = c.water;
    in.rangeText = {{{"0", "2", "0.05"},
                     {"0", "2", "0.05"},
                     {c.waterRange[0], c.waterRange[1], c.waterRange[2]}}};
    const RequestReading reading = ReadRequest(in, AnalysisMode::kEstimation, RunOrigin::kPage);
    ASSERT_TRUE(reading.status.ok()) << reading.status.message();
    const FitExplanation fit = ExplainFit(reading.request, lab.elements, lab.solvents, lab.options);
    ASSERT_TRUE(fit.status.ok()) << fit.status.message();
    ASSERT_FALSE(fit.explanations.empty());
    EXPECT_EQ(Amounts(fit.explanations.front(), reading.request, lab.solvents), c.pick)
        << fit.verdict;
    std::vector<std::string> aboutAsGood;
    for (const Explanation& e : fit.explanations) {
        if (e.asGoodAsBest) {
            aboutAsGood.push_back(Amounts(e, reading.request, lab.solvents));
        }
    }
    EXPECT_EQ(aboutAsGood, c.aboutAsGood) << fit.verdict;
    const std::string verdict = fit.verdict.English();
    const std::string window = std::string(c.window) == "within" ? ", within 0.40 %"
                               : std::string(c.window) == "outside, another within"
                                   ? ", outside 0.40 %; "
                                   : ", outside 0.40 %; nothing searched is within it.";
    EXPECT_NE(verdict.find(window), std::string::npos) << verdict;
    // The pick's amounts lie within their own ranges, and those are in the verdict.
    for (const AmountRange& range : fit.explanations.front().ranges) {
        const AnalysisRequest pick =
            WithOnlyComponents(reading.request, fit.explanations.front().components);
        const int slot = range.component == kSearchSolvent2 && pick.solventsInUse == 1
                             ? kSearchSolvent1
                             : range.component;
        const double amount = fit.explanations.front().best.amounts[static_cast<std::size_t>(slot)];
        EXPECT_LE(range.low, amount) << verdict;
        EXPECT_GE(range.high, amount) << verdict;
        if (range.low != range.high) {
            EXPECT_NE(verdict.find(" (" + FormatFixed(range.low, 2) + "\xE2\x80\x93" +
                                   FormatFixed(range.high, 2) + ")"),
                      std::string::npos)
                << verdict;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolvateVerdictTest,
    ::testing::Values(
        // A hydrate with CH2Cl2 offered: water alone explains it.
        SolvateCase{"ExactHemihydrate",
                    "C10H12N2O",
                    "C10H12N2O*0.5H2O",
                    {0, 0, 0},
                    "CH2Cl2",
                    "",
                    true,
                    {"0", "1", "0.05"},
                    "0.50 H2O",
                    {},
                    "within"},
        // [Ru(bpy)3](PF6)2·CH2Cl2·2H2O: the full solvate fits exactly; CH2Cl2 alone, at its own
        // least misfit, misses by 0.33 % and, within the analyser's scatter, fits about as well.
        SolvateCase{"RutheniumSolvate",
                    "[Ru(bpy)3](PF6)2",
                    "[Ru(bpy)3](PF6)2*CH2Cl2*2H2O",
                    {0, 0, 0},
                    "CH2Cl2",
                    "",
                    true,
                    {"0", "3", "0.05"},
                    "1.00 CH2Cl2 + 2.00 H2O",
                    {"1.65 CH2Cl2"},
                    "within"},
        // Scatter an analyser gives: EtOAc, offered too, is not picked for it; the scatter moves
        // the best amount to 0.45, and the range (0.40–0.55) holds the truth.
        SolvateCase{"NoisyHemihydrate",
                    "C20H24N2O2",
                    "C20H24N2O2*0.5H2O",
                    {0.12, -0.08, 0.06},
                    "EtOAc",
                    "",
                    true,
                    {"0", "1", "0.05"},
                    "0.45 H2O",
                    {},
                    "within"},
        // A pure compound with scatter: a solvent that would only fit the scatter is left out.
        SolvateCase{"NoiseOnly",
                    "C17H19NO3",
                    "C17H19NO3",
                    {-0.15, 0.10, 0.05},
                    "MeOH",
                    "",
                    false,
                    {"0", "1", "0.05"},
                    "the formula alone",
                    {"0.05 MeOH"},
                    "within"},
        // A trihydrate searched with water up to 1: the pick is 1.00 H2O at the END, outside
        // the journal's window, and nothing searched is within it.
        SolvateCase{"TruthOutsideTheRange",
                    "C17H19NO3*HCl",
                    "C17H19NO3*HCl*3H2O",
                    {0, 0, 0},
                    "",
                    "",
                    true,
                    {"0", "1", "0.05"},
                    "1.00 H2O",
                    {},
                    "outside, none within"},
        // EtOAc and dioxane share their formula: the data cannot tell them apart.
        SolvateCase{"TwoSolventsOfOneFormula",
                    "C10H12N2O",
                    "C10H12N2O*0.5C4H8O2",
                    {0, 0, 0},
                    "EtOAc",
                    "dioxane",
                    false,
                    {"0", "1", "0.05"},
                    "0.50 EtOAc",
                    {"0.50 dioxane"},
                    "within"},
        // Chlorine and oxygen found as well: CH2Cl2 would raise %Cl, water raises %O.
        SolvateCase{"ChlorineAndOxygenFound",
                    "C12H8Cl2N2O",
                    "C12H8Cl2N2O*0.5H2O",
                    {0, 0, 0},
                    "CH2Cl2",
                    "",
                    true,
                    {"0", "1", "0.05"},
                    "0.50 H2O",
                    {},
                    "within",
                    {kChlorine, kOxygen}},
        // A phosphonium bromide with CH2Cl2: C and H, then P and Br; no nitrogen to find.
        SolvateCase{"BromineAndPhosphorusFound",
                    "C19H18BrP",
                    "C19H18BrP*CH2Cl2",
                    {0, 0, 0},
                    "CH2Cl2",
                    "",
                    true,
                    {"0", "1", "0.05"},
                    "1.00 CH2Cl2",
                    {},
                    "within",
                    {kPhosphorus, kBromine}}),
    testing::CaseName{});

struct ListCase {
    const char* name;
    const char* formula;
    std::array<const char*, 3> found;
    const char* solvent1;
    std::array<const char*, 3> waterRange;
    int errorSum;       // the candidate list's ranking option
    const char* pick;   // the verdict's, by evidence
    const char* first;  // the list's first, where it differs from the pick
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class ListAndVerdictTest : public ::testing::TestWithParam<ListCase> {};

// The candidate list keeps its ranking; where its first is not the verdict's pick, the verdict
// says so in one line naming both rules, and the pick's score is the lower one.
TEST_P(ListAndVerdictTest, SayWhyTheyDiffer) {
    const ListCase& c = GetParam();
    ShippedLab lab;
    lab.options.minimizeErrorSum = c.errorSum;
    PageInputs in;
    in.formulaInput = c.formula;
    in.foundText = {c.found[0], c.found[1], c.found[2], ""};
    in.solvent1Choice = lab.row(c.solvent1);
    in.estimationWater = true;
    in.rangeText = {
        {{"0", "2", "0.05"}, {"", "", ""}, {c.waterRange[0], c.waterRange[1], c.waterRange[2]}}};
    const RequestReading reading = ReadRequest(in, AnalysisMode::kEstimation, RunOrigin::kPage);
    ASSERT_TRUE(reading.status.ok()) << reading.status.message();
    const AnalysisResult list = Analyse(reading.request, lab.elements, lab.solvents, lab.options);
    const FitExplanation fit =
        ExplainFit(reading.request, lab.elements, lab.solvents, lab.options, {}, {}, {}, &list);
    ASSERT_TRUE(fit.status.ok());
    ASSERT_TRUE(fit.listBest.has_value());
    const Explanation& pick = fit.explanations.front();
    EXPECT_EQ(Amounts(pick, reading.request, lab.solvents), c.pick) << fit.verdict;
    if (c.first[0] == '\0') {
        EXPECT_TRUE(fit.listDiffers.empty()) << fit.listDiffers;
        return;
    }
    const std::string rule = c.errorSum ? "the sum of the errors" : "the largest error";
    EXPECT_EQ(fit.listDiffers, "The candidate list ranks by " + rule + " and puts " + c.first +
                                   " first; the verdict weighs the errors against the analyser's "
                                   "scatter, with a cost for each component.");
    const FoundScatter scatter = ScatterOfFound(FitSettings{}.scatter, reading.request.found);
    const double listScore = EvidenceScore(Misfit(CalculatedOf(list.candidates.front().calculated),
                                                  reading.request.found.mean, scatter),
                                           fit.listBest->components.size());
    EXPECT_LT(pick.score, listScore);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListAndVerdictTest,
    ::testing::Values(
        // [Ru(bpy)3](PF6)2·CH2Cl2·H2O as found: the list's first fits exactly; CH2Cl2 alone
        // misses by 0.17 % with a component less, which the scatter of 0.25 % does not tell
        // apart.
        ListCase{"ListRanksByTheLargestError",
                 "[Ru(bpy)3](PF6)2",
                 {"38.68", "2.93", "8.73"},
                 "CH2Cl2",
                 {"0", "3", "0.05"},
                 0,
                 "1.30 CH2Cl2",
                 "1.00 CH2Cl2 + 1.00 H2O"},
        ListCase{"ListRanksByTheSumOfTheErrors",
                 "[Ru(bpy)3](PF6)2",
                 {"38.68", "2.93", "8.73"},
                 "CH2Cl2",
                 {"0", "3", "0.05"},
                 1,
                 "1.30 CH2Cl2",
                 "1.00 CH2Cl2 + 1.00 H2O"},
        // The list's first holds no CH2Cl2: the same mixture as the pick, nothing to say.
        ListCase{"TheListLeavesAComponentAtZero",
                 "C10H12N2O",
                 {"64.84", "7.07", "15.12"},
                 "CH2Cl2",
                 {"0", "1", "0.05"},
                 0,
                 "0.50 H2O",
                 ""}),
    testing::CaseName{});

// A solvent 2 that an explanation holds alone runs in solvent 1's place; its amount is still
// solvent 2's (where the fit map marks it), and the solvent it leaves out has none.
TEST(ExplainFitTest, AnExplanationsAmountIsOfTheComponentItNames) {
    const ShippedLab lab;
    const std::array<double, 3> truth = lab.calculated("C10H12N2O*0.5C4H8O2");
    PageInputs in;
    in.formulaInput = "C10H12N2O";
    in.foundText = {FormatFixed(truth[0], 2), FormatFixed(truth[1], 2), FormatFixed(truth[2], 2)};
    in.solvent1Choice = lab.row("CH2Cl2");
    in.solvent2Choice = lab.row("EtOAc");
    const AnalysisRequest request =
        ReadRequest(in, AnalysisMode::kEstimation, RunOrigin::kPage).request;
    const FitExplanation fit = ExplainFit(request, lab.elements, lab.solvents, lab.options);
    const auto alone = std::find_if(
        fit.explanations.begin(), fit.explanations.end(),
        [](const Explanation& e) { return e.components == std::vector<int>{kSearchSolvent2}; });
    ASSERT_NE(alone, fit.explanations.end());
    EXPECT_EQ(Amounts(*alone, request, lab.solvents), "0.50 EtOAc");
    EXPECT_EQ(AmountOf(request, *alone, kSearchSolvent2), alone->best.amounts[kSolvent1Slot]);
    EXPECT_NEAR(AmountOf(request, *alone, kSearchSolvent2), 0.5, 1e-9);
    EXPECT_EQ(AmountOf(request, *alone, kSearchSolvent1), 0.0);
}

// The pick's range that reaches the END, or an INIT above 0, is the warning, about the pick.
TEST(ExplainFitTest, RangesAtTheEdgeOfTheSearchAreNamed) {
    const ShippedLab lab;
    const std::array<double, 3> truth = lab.calculated("C17H19NO3*HCl*3H2O");
    PageInputs in;
    in.formulaInput = "C17H19NO3\xC2\xB7HCl";
    in.foundText = {FormatFixed(truth[0], 2), FormatFixed(truth[1], 2), FormatFixed(truth[2], 2)};
    in.estimationWater = true;
    const auto fitFor = [&](std::array<std::string, 3> waterRange) {
        in.rangeText[kSearchWater] = waterRange;
        return ExplainFit(ReadRequest(in, AnalysisMode::kEstimation, RunOrigin::kPage).request,
                          lab.elements, lab.solvents, lab.options);
    };
    EXPECT_EQ(EnglishTexts(fitFor({"0", "1", "0.05"}).warnings),
              std::vector<std::string>{
                  "The H2O amounts that fit about as well reach the END of its range; widen the "
                  "range."});
    EXPECT_EQ(EnglishTexts(fitFor({"0", "5", "0.05"}).warnings), std::vector<std::string>{});
    EXPECT_EQ(EnglishTexts(fitFor({"3", "5", "0.05"}).warnings),
              std::vector<std::string>{
                  "The H2O amounts that fit about as well reach the INIT of its range; widen the "
                  "range."});
}

// The mean of n replicates scatters by σ / √n: duplicates of the same values weigh twice the
// misfit of one determination, and the verdict says what each mean stands for. An element not
// determined weighs nothing.
TEST(ExplainFitTest, ReplicatesNarrowTheScatterAndElementsNotDeterminedWeighNothing) {
    const ShippedLab lab;
    const std::array<double, 3> truth = lab.calculated("C17H19NO3*HCl");
    PageInputs in;  // the formula alone: one explanation, at one point
    in.formulaInput = "C17H19NO3\xC2\xB7HCl";
    const auto fitFor = [&](const std::array<std::string, 4>& found) {
        in.foundText = found;
        return ExplainFit(ReadRequest(in, AnalysisMode::kEstimation, RunOrigin::kPage).request,
                          lab.elements, lab.solvents, lab.options);
    };
    // C off by 0.1 (0.4 σ), H and N as calculated.
    const std::string c = FormatFixed(truth[0] + 0.1, 10);
    const std::string h = FormatFixed(truth[1], 10);
    const std::string n = FormatFixed(truth[2], 10);
    const FitExplanation once = fitFor({c, h, n, ""});
    const FitExplanation twice = fitFor({c + "/" + c, h, n, ""});
    const FitExplanation noCarbon = fitFor({"-", h, n, ""});
    for (const FitExplanation* fit : {&once, &twice, &noCarbon}) {
        ASSERT_EQ(fit->explanations.size(), 1u);
    }
    EXPECT_NEAR(once.explanations.front().misfit, 0.16, 1e-9);
    EXPECT_NEAR(twice.explanations.front().misfit, 0.32, 1e-9);
    EXPECT_NEAR(noCarbon.explanations.front().misfit, 0.0, 1e-9);
    EXPECT_TRUE(once.replicates.empty());
    const std::string shown = FormatFixed(truth[0] + 0.1, 2);
    EXPECT_EQ(EnglishTexts(twice.replicates),
              std::vector<std::string>{"Found C " + shown + ": the mean of 2 values, " + shown +
                                       " to " + shown + "."});
    EXPECT_TRUE(twice.warnings.empty());
    // Duplicates 1.01 apart, past four times the scatter of 0.25, are named; 0.99 apart are not.
    const std::string low = FormatFixed(truth[0] - 0.5, 2);
    const FitExplanation farApart = fitFor({low + "/" + FormatFixed(truth[0] + 0.51, 2), h, n, ""});
    EXPECT_EQ(EnglishTexts(farApart.warnings),
              std::vector<std::string>{"The C replicates differ by 1.01 %, more than the "
                                       "analyser's scatter (0.25 %) explains: check the sample "
                                       "and the analysis."});
    const FitExplanation near = fitFor({low + "/" + FormatFixed(truth[0] + 0.49, 2), h, n, ""});
    EXPECT_TRUE(near.warnings.empty());
}

struct RankCase {
    const char* name;
    double tolerance;
    // description, components, score, rounded largest error, whether it leaves a component at
    // 0 (a smaller one's mixture again)
    std::vector<std::tuple<std::string, int, double, double, bool>> explanations;
    std::vector<std::string> ranked;
    std::vector<double> weights;  // in ranked order
    std::string verdict;
};

void PrintTo(const RankCase& c, std::ostream* os) {
    *os << c.name;
}

class RankExplanationsTest : public ::testing::TestWithParam<RankCase> {};

// The weights are exp(−Δ/2) normalised over the explanations: for scores 4.0, 4.9 and 230.0,
// e^0 : e^−0.45 : e^−113 is 1 : 0.6376 : 1e−49, of a sum of 1.6376. One that repeats a smaller
// one's mixture takes no share and is not named.
TEST_P(RankExplanationsTest, RanksByEvidenceWeighsAndSaysWhetherThePickIsWithinTheWindow) {
    const RankCase& c = GetParam();
    std::vector<Explanation> explanations;
    for (const auto& [description, size, score, largest, repeats] : c.explanations) {
        Explanation e;
        e.repeatsASmallerOne = repeats;
        e.description = Message::Verbatim(description);
        e.components.assign(static_cast<std::size_t>(size), kSearchWater);
        e.score = score;
        e.best.largestError = largest;
        e.largestError = largest - 0.001;
        e.withinTolerance = largest <= c.tolerance;
        explanations.push_back(e);
    }
    RankExplanations(explanations);
    std::vector<std::string> ranked;
    double total = 0.0;
    for (std::size_t i = 0; i < explanations.size(); ++i) {
        ranked.push_back(explanations[i].description.English());
        EXPECT_NEAR(explanations[i].weight, c.weights[i], 5e-5) << i;
        total += explanations[i].weight;
    }
    EXPECT_EQ(ranked, c.ranked);
    EXPECT_NEAR(total, 1.0, 1e-12);
    EXPECT_EQ(FitVerdictOf(explanations, c.tolerance), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RankExplanationsTest,
    ::testing::Values(
        RankCase{"ARepeatTakesNoShare",
                 0.4,
                 {{"1.00 MeOH", 1, 2.0, 0.0, false},
                  {"1.00 MeOH + 0.00 MeCN", 2, 4.0, 0.0, true},
                  {"0.30 MeCN", 1, 40.0, 0.9, false}},
                 {"1.00 MeOH", "1.00 MeOH + 0.00 MeCN", "0.30 MeCN"},
                 {1.0, 0.0, 0.0},
                 "Best explained by 1.00 MeOH, weight 100 %: largest error 0.00 %, within 0.40 %."},
        RankCase{"FullerFitBeatsSimpler",
                 0.4,
                 {{"the formula alone", 0, 230.0, 3.95, false},
                  {"1.55 CH2Cl2", 1, 4.9, 0.32, false},
                  {"1.00 CH2Cl2 + 2.00 H2O", 2, 4.0, 0.0, false}},
                 {"1.00 CH2Cl2 + 2.00 H2O", "1.55 CH2Cl2", "the formula alone"},
                 {0.6106, 0.3894, 0.0},
                 "Best explained by 1.00 CH2Cl2 + 2.00 H2O, weight 61 %: largest error 0.00 %, "
                 "within 0.40 %. About as good: 1.55 CH2Cl2 (largest error 0.32 %, weight 39 %)."},
        RankCase{
            "EqualScoresFewerComponentsFirst",
            0.4,
            {{"0.05 EtOAc + 0.50 H2O", 2, 5.0, 0.02, false}, {"0.50 H2O", 1, 5.0, 0.12, false}},
            {"0.50 H2O", "0.05 EtOAc + 0.50 H2O"},
            {0.5, 0.5},
            "Best explained by 0.50 H2O, weight 50 %: largest error 0.12 %, within 0.40 %. "
            "About as good: 0.05 EtOAc + 0.50 H2O (largest error 0.02 %, weight 50 %)."},
        RankCase{"PickOutsideAnotherWithin",
                 0.4,
                 {{"0.50 H2O", 1, 3.0, 0.45, false}, {"0.25 CH2Cl2", 1, 9.0, 0.38, false}},
                 {"0.50 H2O", "0.25 CH2Cl2"},
                 {0.9526, 0.0474},
                 "Best explained by 0.50 H2O, weight 95 %: largest error 0.45 %, outside 0.40 %; "
                 "0.25 CH2Cl2 (largest error 0.38 %, weight 5 %) is within it."},
        RankCase{"NothingWithinAndAWeightBelowOnePercent",
                 0.3,
                 {{"the formula alone", 0, 300.0, 3.0, false},
                  {"1.00 H2O", 1, 20.0, 0.93, false},
                  {"0.25 CH2Cl2", 1, 31.0, 0.28, false}},
                 {"1.00 H2O", "0.25 CH2Cl2", "the formula alone"},
                 {0.9959, 0.0041, 0.0},
                 "Best explained by 1.00 H2O, weight 100 %: largest error 0.93 %, outside 0.30 %; "
                 "0.25 CH2Cl2 (largest error 0.28 %, weight < 1 %) is within it."}),
    testing::CaseName{});

// Beyond solvents: a salt, a base's salt, grease or a residue that does not burn, as a chemist
// with a failed analysis offers them beside water.
struct ImpurityCase {
    const char* name;
    const char* truth;      // the sample as a formula
    double residuePercent;  // of the sample that does not burn, in the truth
    std::array<double, 3> noise;
    SolventChoice offered;
    std::array<const char*, 3> range;
    bool water;
    const char* pick;           // the verdict's description of the pick, with its range
    const char* sentenceStart;  // empty where no sentence is written
};

void PrintTo(const ImpurityCase& c, std::ostream* os) {
    *os << c.name;
}

class ImpurityVerdictTest : public ::testing::TestWithParam<ImpurityCase> {};

TEST_P(ImpurityVerdictTest, PicksTheImpurityWithItsRangeAndSaysWhatIsPrinted) {
    const ImpurityCase& c = GetParam();
    const ShippedLab lab;
    const std::array<double, 3> truth = lab.calculated(c.truth);
    PageInputs in;
    in.formulaInput = "C20H25N3O";
    for (std::size_t k = 0; k < 3; ++k) {
        in.foundText[k] = FormatFixed(truth[k] * (1.0 - c.residuePercent / 100.0) + c.noise[k], 2);
    }
    in.solvent1Choice = c.offered;
    in.estimationWater = c.water;
    in.rangeText = {{{c.range[0], c.range[1], c.range[2]}, {}, {"0", "1", "0.05"}}};
    const RequestReading reading = ReadRequest(in, AnalysisMode::kEstimation, RunOrigin::kPage);
    ASSERT_TRUE(reading.status.ok()) << reading.status.message();
    const FitExplanation fit = ExplainFit(reading.request, lab.elements, lab.solvents, lab.options);
    ASSERT_TRUE(fit.status.ok()) << fit.status.message();
    ASSERT_FALSE(fit.explanations.empty());
    EXPECT_EQ(fit.explanations.front().description.English(), c.pick) << fit.verdict;
    EXPECT_EQ(fit.sentence.substr(0, std::string(c.sentenceStart).size()), c.sentenceStart);
    const bool saysNoSentence =
        std::any_of(fit.warnings.begin(), fit.warnings.end(), [](const Message& warning) {
            return warning.English().find("journals print no analysis calculated with one") !=
                   std::string::npos;
        });
    EXPECT_EQ(saysNoSentence, fit.sentence.empty()) << fit.sentence;
}

// C20H25N3O, M 323.44 (C 74.27, H 7.79, N 12.99). The ranges are worked by hand from the
// slopes of the percentages at the pick: the misfit Σ((Δp/0.25)²) grows by 2 at
//   0.5 NaCl:             Σ(dp/da)² = 132.7, |Δa| = 0.031: 0.48–0.52 in steps of 0.02;
//   0.25 Et3N·HCl:        Σ(dp/da)² = 60.9,  |Δa| = 0.045: 0.22–0.28 in steps of 0.02, which
//                         miss 0.25: the pick is 0.26, its sentence says so;
//   0.3 C2H6OSi (grease): Σ(dp/da)² = 77.4,  |Δa| = 0.040: 0.27–0.33 in steps of 0.03;
//   0.5 H2O:              Σ(dp/da)² = 15.8,  |Δa| = 0.089: 0.45–0.55 in steps of 0.05;
//   2 % residue:          Σ(p/100)² = 0.575,  |Δr| = 0.47: 1.60–2.40 in steps of 0.1;
//   C found 0.155 low besides: the least misfit at 2 + 100 × 0.155 × 74.27 / 5746 = 2.20,
//   1.73 to 2.67: 1.80–2.60.
INSTANTIATE_TEST_SUITE_P(Table, ImpurityVerdictTest,
                         ::testing::Values(ImpurityCase{"SodiumChloride",
                                                        "C20H25N3O*0.5NaCl",
                                                        0,
                                                        {0, 0, 0},
                                                        SolventChoice::Formula("NaCl"),
                                                        {"0", "1", "0.02"},
                                                        true,
                                                        "0.50 NaCl (0.48\xE2\x80\x93"
                                                        "0.52)",
                                                        "Anal. Calcd for C20H25N3O\xC2\xB7"
                                                        "0.5NaCl: C, 68.12; H, 7.15; N, 11.92."},
                                           ImpurityCase{"TriethylamineHydrochloride",
                                                        "C20H25N3O*0.25C6H16ClN",
                                                        0,
                                                        {0, 0, 0},
                                                        SolventChoice::Formula("C6H16ClN"),
                                                        {"0", "1", "0.02"},
                                                        true,
                                                        "0.26 C6H16ClN (0.22\xE2\x80\x93"
                                                        "0.28)",
                                                        "Anal. Calcd for C20H25N3O\xC2\xB7"
                                                        "0.26C6H16ClN:"},
                                           ImpurityCase{"SiliconeGrease",
                                                        "C20H25N3O*0.3C2H6OSi",
                                                        0,
                                                        {0, 0, 0},
                                                        SolventChoice::Formula("C2H6OSi"),
                                                        {"0", "1", "0.03"},
                                                        true,
                                                        "0.30 C2H6OSi (0.27\xE2\x80\x93"
                                                        "0.33)",
                                                        "Anal. Calcd for C20H25N3O\xC2\xB7"
                                                        "0.3C2H6OSi:"},
                                           ImpurityCase{"SilicaExact",
                                                        "C20H25N3O",
                                                        2,
                                                        {0, 0, 0},
                                                        SolventChoice::Residue(),
                                                        {"0", "5", "0.1"},
                                                        true,
                                                        "2.00 % inert residue (1.60\xE2\x80\x93"
                                                        "2.40)",
                                                        ""},
                                           ImpurityCase{"SilicaWithCarbonLow",
                                                        "C20H25N3O",
                                                        2,
                                                        {-0.155, 0, 0},
                                                        SolventChoice::Residue(),
                                                        {"0", "5", "0.1"},
                                                        true,
                                                        "2.20 % inert residue (1.80\xE2\x80\x93"
                                                        "2.60)",
                                                        ""},
                                           // A hydrate with a residue offered: water explains it,
                                           // and the sentence is written.
                                           ImpurityCase{"HydrateWithAResidueOffered",
                                                        "C20H25N3O*0.5H2O",
                                                        0,
                                                        {0, 0, 0},
                                                        SolventChoice::Residue(),
                                                        {"0", "5", "0.1"},
                                                        true,
                                                        "0.50 H2O (0.45\xE2\x80\x93"
                                                        "0.55)",
                                                        "Anal. Calcd for C20H25N3O\xC2\xB7"
                                                        "0.5H2O:"}),
                         testing::CaseName{});

}  // namespace
}  // namespace carvex
