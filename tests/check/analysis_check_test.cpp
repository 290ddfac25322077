#include "check/analysis_check.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/number_text.h"
#include "tests/check/shipped_elements.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

struct JudgedCase {
    const char* name;
    std::string text;  // one analysis
    double tolerance;
    std::vector<std::string> problems;  // empty: it holds
};

void PrintTo(const JudgedCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckAnalysisTest : public ::testing::TestWithParam<JudgedCase> {};

// Each printed calcd is recomputed from its formula (C 12.011, H 1.008, N 14.007, O 15.999,
// Cl 35.45 and S 32.06, by hand in the comments) and held to the rounding of its own digits;
// each found value to the tolerance, against the printed calcd and, where that is wrong, the
// recomputed one; the formula to the reader; each solvate amount to the counts solvates have.
TEST_P(CheckAnalysisTest, JudgesTheFiguresAgainstTheFormula) {
    const JudgedCase& c = GetParam();
    const PlainText text(c.text);
    const std::vector<AnalysisMention> mentions = FindAnalyses(text, testing::ShippedElements());
    ASSERT_EQ(mentions.size(), 1u);
    const CheckedAnalysis checked =
        CheckAnalysis(mentions[0], 1, testing::ShippedElements(), c.tolerance);
    EXPECT_FALSE(checked.unreadable.has_value());
    EXPECT_EQ(EnglishTexts(checked.problems), c.problems);
    EXPECT_EQ(checked.holds(), c.problems.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CheckAnalysisTest,
    ::testing::Values(
        // C14H12O3S, 260.307: C 64.598, H 4.647.
        JudgedCase{"Holds",
                   "Anal. Calcd for C14H12O3S: C, 64.60; H, 4.65. Found: C, 64.56; H, 4.70.",
                   0.4,
                   {}},
        // C10H12N2O, 176.219: C 68.160, H 6.864, N 15.897.
        JudgedCase{"CalcdDoesNotFollow",
                   "Anal. Calcd for C10H12N2O: C, 68.50; H, 6.86; N, 15.90. Found: C, 68.40; H, "
                   "6.90; N, 15.85.",
                   0.4,
                   {"Calcd C 68.50 does not follow from C10H12N2O: 68.16."}},
        JudgedCase{
            "FoundOutsideTheRecomputedCalcd",
            "Anal. Calcd for C10H12N2O: C, 68.50; H, 6.86; N, 15.90. Found: C, 68.60; H, "
            "6.90; N, 15.85.",
            0.4,
            {"Calcd C 68.50 does not follow from C10H12N2O: 68.16.",
             "Found C 68.60 lies 0.44 from the recomputed calcd 68.16, outside \u00B10.40."}},
        // C16H12O2, 236.270: C 81.337, H 5.119.
        JudgedCase{"FoundOutsideThePrintedCalcd",
                   "Anal. Calcd for C16H12O2: C, 81.34; H, 5.12. Found: C, 80.71; H, 5.20.",
                   0.4,
                   {"Found C 80.71 lies 0.63 from the printed calcd 81.34, outside \u00B10.40."}},
        JudgedCase{"TheJournalsTolerance",
                   "Anal. Calcd for C16H12O2: C, 81.34; H, 5.12. Found: C, 81.00; H, 5.20.",
                   0.3,
                   {"Found C 81.00 lies 0.34 from the printed calcd 81.34, outside \u00B10.30."}},
        // C13H13NO4, 247.250: C 63.152. One decimal holds 63.2, not 63.1.
        JudgedCase{"OneDecimalRoundedRight",
                   "Found: C, 63.1; H, 5.4. C13H13NO4 requires C, 63.2; H, 5.3%.",
                   0.4,
                   {}},
        JudgedCase{"OneDecimalRoundedWrong",
                   "Found: C, 63.1; H, 5.4. C13H13NO4 requires C, 63.1; H, 5.3%.",
                   0.4,
                   {"Calcd C 63.1 does not follow from C13H13NO4: 63.15."}},
        // C12.37H8.74Cl2.74N2O, 298.532: C 49.769, H 2.951, N 9.384.
        JudgedCase{"UnusualSolvateCount",
                   "Anal. Calcd for C12H8Cl2N2O\u00B70.37CH2Cl2: C, 49.77; H, 2.95; N, 9.38. "
                   "Found: C, 49.70; H, 3.00; N, 9.30.",
                   0.4,
                   {"0.37 CH2Cl2 is no count a solvate usually has (quarters, thirds or tenths of "
                    "a molecule): the text should say how it was found."}},
        // A third of CH2Cl2, printed 0.33 and computed as the third it is, as journals and this
        // program's own sentences do: C20.333H25.667Cl0.667NO3, 355.733: C 68.654, H 7.273,
        // N 3.938 (with 0.33 itself C would be 68.70).
        JudgedCase{"ThirdOfASolvate",
                   "Anal. Calcd for C20H25NO3\u00B70.33CH2Cl2: C, 68.65; H, 7.27; N, 3.94. "
                   "Found: C, 68.60; H, 7.30; N, 3.90.",
                   0.4,
                   {}},
        JudgedCase{"FormulaNotRead",
                   "Anal. Calcd for C20H25NxO3: C, 71.40. Found: C, 71.30.",
                   0.4,
                   {"The formula \"C20H25NxO3\" cannot be read: Nx is not in the element table."}},
        // Read past, so the figures after it still belong to it, but not parsed.
        JudgedCase{"FormulaLongerThanAField",
                   "Anal. Calcd for C" + std::string(300, '1') + "H4: C, 75.00. Found: C, 74.10.",
                   0.4,
                   {"The formula is longer than 255 characters: no journal prints one so long.",
                    "Found C 74.10 lies 0.90 from the printed calcd 75.00, outside \u00B10.40."}},
        JudgedCase{"FoundWithoutItsCalcd",
                   "Anal. Calcd for C14H12O3S: C, 64.60; H, 4.65. Found: C, 64.56; H, 4.70; S, "
                   "12.30.",
                   0.4,
                   {"Found S 12.30 has no printed calcd beside it."}}),
    testing::CaseName{});

// "Anal. Calcd for CH4: C, 74.87; H, 25.13. Found: C, 74.80; H, 25.10." `apart` from the calcd.
std::string MethaneAnalysis(double apart) {
    return "Anal. Calcd for CH4: C, 74.87; H, 25.13. Found: C, " + FormatFixed(74.87 - apart, 2) +
           "; H, 25.13.\n";
}

struct AgreementCase {
    const char* name;
    int close;    // analyses within 0.05 %
    int distant;  // analyses 0.25 % away
    bool noted;
};

void PrintTo(const AgreementCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseAgreementTest : public ::testing::TestWithParam<AgreementCase> {};

// Most of five or more analyses within 0.10 % is more than pure compounds give: the text check
// says so with the study's figures; fewer, or fewer close ones, say nothing.
TEST_P(CloseAgreementTest, IsNotedWhereItIsUnlikely) {
    const AgreementCase& c = GetParam();
    std::string text;
    for (int i = 0; i < c.close; ++i) {
        text += MethaneAnalysis(0.05);
    }
    for (int i = 0; i < c.distant; ++i) {
        text += MethaneAnalysis(0.25);
    }
    const TextCheck check = CheckText(PlainText(text), testing::ShippedElements(), 0.4);
    ASSERT_EQ(check.analyses.size(), static_cast<std::size_t>(c.close + c.distant));
    EXPECT_FALSE(check.anyProblem());
    EXPECT_EQ(check.note.has_value(), c.noted);
    if (c.noted) {
        EXPECT_NE(check.note->English().find(std::to_string(c.close) + " of " +
                                             std::to_string(c.close + c.distant) + " analyses"),
                  std::string::npos)
            << *check.note;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CloseAgreementTest,
                         ::testing::Values(AgreementCase{"FiveOfFive", 5, 0, true},
                                           AgreementCase{"FourOfSeven", 4, 3, true},
                                           AgreementCase{"ThreeOfSix", 3, 3, false},
                                           AgreementCase{"FourOnly", 4, 0, false}),
                         testing::CaseName{});

TEST(CheckTextTest, CountsWhatHoldsWhatDoesNotAndWhatCannotBeRead) {
    const TextCheck check = CheckText(
        PlainText("Anal. Calcd for C14H12O3S: C, 64.60; H, 4.65. Found: C, 64.56; H, 4.70.\n"
                  "Anal. Calcd for C16H12O2: C, 81.34; H, 5.12. Found: C, 80.71; H, 5.20.\n"
                  "Anal. (C20H25NO3) C, H, N.\n"),
        testing::ShippedElements(), 0.4);
    ASSERT_EQ(check.analyses.size(), 3u);
    EXPECT_EQ(check.analyses[2].line, 3u);
    EXPECT_EQ(check.summary, "3 analyses found: 1 holding, 1 with problems, 1 not readable.");
    EXPECT_TRUE(check.anyProblem());
}

}  // namespace
}  // namespace carvex
