/*
 * Checks JournalSentence against sentences worked out by hand in ACS and RSC styles. Each case
 * builds a calculation request from a formula, an optional shipped solvent and water, and runs
 * Analyse on the element and solvent tables of the shipped data file. It then reads the found
 * texts with ReadFoundValues and asks for the sentence of the first candidate. The found values
 * are put into the request only after Analyse has run. A separate test pins how SolvateMultiplier
 * prints multipliers with the fewest decimals, including a sum that only rounding keeps from being
 * 1.0.
 */
#include "analysis/journal_sentence.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_run.h"
#include "analysis/solvent_range.h"
#include "core/files/data_file.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

// One row: style, compound, solvent and water, the found fields, and the expected sentence. others
// defaults to empty, so rows without other elements leave it out.
struct SentenceCase {
    const char* name;
    JournalStyle style;
    const char* formula;  // as typed
    const char* solvent;  // a shipped solvent's name, or ""
    // Amount of the named solvent; every row without a solvent gives 0.
    double solventAmount;
    double water;                      // 0: no water taking part
    std::array<std::string, 4> found;  // as typed: C, H, N, S
    const char* sentence;              // as a journal prints it, worked out by hand
    const char* others = "";           // the other elements' found values
};

// Lets gtest print a failing case by its name instead of by the struct's contents.
void PrintTo(const SentenceCase& c, std::ostream* os) {
    *os << c.name;
}

class JournalSentenceTest : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(JournalSentenceTest, WritesWhatTheJournalPrints) {
    const SentenceCase& c = GetParam();
    // The shipped tables are used, so the expected percentages follow their element and solvent
    // data; the test stops if the file cannot be read.
    const DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
    ASSERT_TRUE(shipped.status.ok());
    const ElementTable& elements = shipped.elements;
    const SolventTable& solvents = shipped.solvents;
    AnalysisRequest request;
    request.mode = AnalysisMode::kCalculation;
    request.formula = c.formula;
    // Looks the solvent up by name. A match puts its row in the first slot with an empty second
    // choice. An empty solvent name matches no row, which leaves the request's solvents as they
    // are.
    for (std::size_t row = 0; row < solvents.solvents.size(); ++row) {
        if (c.solvent[0] != '\0' && solvents.solvents[row].name == c.solvent) {
            request.solvents = {SolventChoice(static_cast<int>(row)), SolventChoice()};
            request.solventsInUse = 1;
        }
    }
    // Amounts are in the order first solvent, second solvent, water; water takes part only when
    // its amount is non-zero.
    request.amounts = {c.solventAmount, 0.0, c.water};
    request.waterInUse = c.water != 0.0;
    // Default Options with empty trailing arguments; the sentence is written for the front
    // candidate, so this call must yield at least one.
    AnalysisResult result = Analyse(request, elements, solvents, Options{}, {}, {});
    ASSERT_TRUE(result.status.ok()) << result.status.message();
    const FoundReading found = ReadFoundValues(c.found, c.others);
    // Every row's found texts must read without a refusal, or the sentence would be built without
    // found values.
    ASSERT_FALSE(found.refusal.has_value());
    request.found = found.values;
    EXPECT_EQ(
        JournalSentence(c.style, request, result.candidates.front(), elements, solvents, false),
        c.sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JournalSentenceTest,
    ::testing::Values(
        SentenceCase{"AcsHemihydrate",
                     JournalStyle::kAcs,
                     "C20H25NO3",
                     "",
                     0,
                     0.5,
                     {"71.32", "7.75", "4.10", ""},
                     "Anal. Calcd for C20H25NO3\u00B70.5H2O: C, 71.40; H, 7.79; N, 4.16. Found: C, "
                     "71.32; H, 7.75; N, 4.10."},
        SentenceCase{
            "RscOneDecimal",
            JournalStyle::kRsc,
            "C13H13NO4",
            "",
            0,
            0,
            {"63.1", "5.4", "5.6", ""},
            "Found: C, 63.1; H, 5.4; N, 5.6. C13H13NO4 requires C, 63.2; H, 5.3; N, 5.7%."},
        // The typed adduct is kept, not merged, and a CAS full stop becomes the dot.
        SentenceCase{"TypedAdductKept",
                     JournalStyle::kAcs,
                     "C17H19NO3\u00B7HCl",
                     "",
                     0,
                     3,
                     {"54.21", "7.02", "3.70", ""},
                     "Anal. Calcd for C17H19NO3\u00B7HCl\u00B73H2O: C, 54.33; H, 6.97; N, 3.73. "
                     "Found: C, 54.21; H, 7.02; N, 3.70."},
        SentenceCase{
            "CasFullStop",
            JournalStyle::kRsc,
            "C17H19NO3.HCl",
            "",
            0,
            3,
            {"54.2", "7.0", "3.7", ""},
            "Found: C, 54.2; H, 7.0; N, 3.7. C17H19NO3\u00B7HCl\u00B73H2O requires C, 54.3; "
            "H, 7.0; N, 3.7%."},
        // A solvent as its formula, with the fewest decimals.
        SentenceCase{
            "HalfToluene",
            JournalStyle::kAcs,
            "C20H25NO3",
            "toluene",
            0.5,
            0,
            {"75.50", "7.80", "3.77", ""},
            "Anal. Calcd for C20H25NO3\u00B70.5C7H8: C, 75.57; H, 7.83; N, 3.75. Found: C, "
            "75.50; H, 7.80; N, 3.77."},
        SentenceCase{
            "ThirdOfDichloromethane",
            JournalStyle::kAcs,
            "C20H25NO3",
            "CH2Cl2",
            kOneThird,
            0,
            {"68.60", "7.30", "3.90", ""},
            "Anal. Calcd for C20H25NO3\u00B70.33CH2Cl2: C, 68.65; H, 7.27; N, 3.94. Found: "
            "C, 68.60; H, 7.30; N, 3.90."},
        // Other elements follow C, H and N in the order the analyst gave them; water adds its
        // oxygen.
        SentenceCase{"AcsChlorine",
                     JournalStyle::kAcs,
                     "C12H8Cl2N2O",
                     "",
                     0,
                     0,
                     {"53.90", "3.05", "10.41", ""},
                     "Anal. Calcd for C12H8Cl2N2O: C, 53.96; H, 3.02; N, 10.49; Cl, 26.54. Found: "
                     "C, 53.90; H, 3.05; N, 10.41; Cl, 26.44.",
                     "Cl 26.44"},
        SentenceCase{"RscOxygenOfTheWater",
                     JournalStyle::kRsc,
                     "C10H13NO2",
                     "",
                     0,
                     0.5,
                     {"63.7", "7.5", "7.4", ""},
                     "Found: C, 63.7; H, 7.5; N, 7.4; O, 21.3. C10H13NO2\u00B70.5H2O requires C, "
                     "63.8; H, 7.5; N, 7.4; O, 21.2%.",
                     "O 21.3"},
        SentenceCase{"OthersInTheOrderGiven",
                     JournalStyle::kAcs,
                     "C19H18BrP",
                     "",
                     0,
                     0,
                     {"63.80", "5.11", "", ""},
                     "Anal. Calcd for C19H18BrP: C, 63.88; H, 5.08; P, 8.67; Br, 22.37. Found: C, "
                     "63.80; H, 5.11; P, 8.59; Br, 22.30.",
                     "P 8.59; Br 22.30"},
        // No nitrogen to calculate and none found: C and H only.
        SentenceCase{"NitrogenFree",
                     JournalStyle::kAcs,
                     "C16H12O2",
                     "",
                     0,
                     0,
                     {"81.21", "5.15", "0", ""},
                     "Anal. Calcd for C16H12O2: C, 81.34; H, 5.12. Found: C, 81.21; H, 5.15."},
        // Nitrogen found where there is none is printed, so the sentence shows the misfit.
        SentenceCase{"NitrogenFoundWhereNoneIs",
                     JournalStyle::kAcs,
                     "C16H12O2",
                     "",
                     0,
                     0,
                     {"81.21", "5.15", "0.12", ""},
                     "Anal. Calcd for C16H12O2: C, 81.34; H, 5.12; N, 0.00. Found: C, 81.21; H, "
                     "5.15; N, 0.12."},
        // Abbreviations give the formula; one water is H2O.
        SentenceCase{"AbbreviationsAsTheFormula",
                     JournalStyle::kAcs,
                     "Pd(PPh3)4",
                     "",
                     0,
                     1,
                     {"73.52", "5.36", "0", ""},
                     "Anal. Calcd for C72H60P4Pd\u00B7H2O: C, 73.69; H, 5.33. Found: C, 73.52; H, "
                     "5.36."},
        // Sulfur determined, nitrogen not: C, H and S, as journals print a CHNS analysis.
        SentenceCase{"ChnsWithoutNitrogen",
                     JournalStyle::kAcs,
                     "C14H12O3S",
                     "",
                     0,
                     0,
                     {"64.51", "4.70", "-", "12.28"},
                     "Anal. Calcd for C14H12O3S: C, 64.60; H, 4.65; S, 12.32. Found: C, 64.51; H, "
                     "4.70; S, 12.28."},
        SentenceCase{"ChnsRsc",
                     JournalStyle::kRsc,
                     "C7H9NO2S",
                     "",
                     0,
                     0,
                     {"49.0", "5.4", "8.1", "18.6"},
                     "Found: C, 49.0; H, 5.4; N, 8.1; S, 18.6. C7H9NO2S requires C, 49.1; H, 5.3; "
                     "N, 8.2; S, 18.7%."},
        // Replicates print as their mean; an empty FOUND N is no finding, though the search
        // reads it as 0 %.
        SentenceCase{"DuplicatesAsTheirMeanAndAnEmptyNitrogen",
                     JournalStyle::kAcs,
                     "C20H25NO3",
                     "",
                     0,
                     0.5,
                     {"71.32/71.40", "7.75/7.79/7.71", "", ""},
                     "Anal. Calcd for C20H25NO3\u00B70.5H2O: C, 71.40; H, 7.79. Found: C, 71.36; "
                     "H, 7.75."}),
    testing::CaseName{});

// A multiplier of 1 prints as nothing, which is why one water appears as H2O; kTwoThirds prints
// with two decimals as 0.67.
TEST(SolvateMultiplierTest, FewestDecimals) {
    EXPECT_EQ(SolvateMultiplier(1.0), "");
    double steps = 0.0;  // twenty steps of 0.05, as the search's grid adds them
    for (int i = 0; i < 20; ++i) {
        steps += 0.05;
    }
    // Confirms that twenty additions of 0.05 miss 1.0 as a double; without that, the next check
    // would prove nothing about rounding.
    EXPECT_NE(steps, 1.0);
    EXPECT_EQ(SolvateMultiplier(steps), "");
    EXPECT_EQ(SolvateMultiplier(0.5), "0.5");
    EXPECT_EQ(SolvateMultiplier(2.0), "2");
    EXPECT_EQ(SolvateMultiplier(0.25), "0.25");
    EXPECT_EQ(SolvateMultiplier(kTwoThirds), "0.67");
}

}  // namespace
}  // namespace carvex
