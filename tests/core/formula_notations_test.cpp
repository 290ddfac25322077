// Formulas as chemists write them in papers and supporting information, or paste them from
// documents and a Japanese input method, read against the shipped tables: each is read as
// meant, or refused with the reason, and a text that means two compounds names both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_file.h"
#include "core/formula_parser.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

struct NotationCase {
    const char* name;
    const char* typed;
    const char* formula;  // the rebuilt formula, or "" when refused
    const char* refusal = "";
    std::vector<std::string> warnings = {};
};

void PrintTo(const NotationCase& c, std::ostream* os) {
    *os << c.name << " (" << c.typed << ")";
}

class FormulaNotationsTest : public ::testing::TestWithParam<NotationCase> {
  protected:
    static void SetUpTestSuite() {
        DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
        ASSERT_TRUE(shipped.status.ok());
        s_elements = std::move(shipped.elements);
        s_solvents = std::move(shipped.solvents);
    }
    static ElementTable s_elements;
    static SolventTable s_solvents;
};

ElementTable FormulaNotationsTest::s_elements;
SolventTable FormulaNotationsTest::s_solvents;

TEST_P(FormulaNotationsTest, ReadsAsMeantOrRefuses) {
    const NotationCase& c = GetParam();
    const ParsedFormula parsed = ParseFormula(c.typed, s_elements, false);
    EXPECT_EQ(parsed.refusal.value_or(Message()).English(), c.refusal);
    EXPECT_EQ(parsed.formulaText, c.formula);
    if (c.refusal[0] == '\0') {
        EXPECT_EQ(EnglishTexts(parsed.warnings), c.warnings);
    }
}

// An abbreviation that would begin on the second letter of an element symbol.
INSTANTIATE_TEST_SUITE_P(
    AbbreviationInsideASymbol, FormulaNotationsTest,
    ::testing::Values(NotationCase{"SiOrSWithIsopropyls", "HSiPr3", "",
                                   "SiPr3 can be S(iPr)3 or Si(Pr)3: write S(iPr)3 or [Si]Pr3."},
                      NotationCase{"BiOrBWithIsopropyls", "BiPr3", "",
                                   "BiPr3 can be B(iPr)3 or Bi(Pr)3: write B(iPr)3 or [Bi]Pr3."},
                      NotationCase{"PtOrPWithTertButyls", "Pd(PtBu3)2", "",
                                   "PtBu3 can be P(tBu)3 or Pt(Bu)3: write P(tBu)3 or [Pt]Bu3."},
                      NotationCase{"PlatinumWithButyls", "(cod)PtBu2", "",
                                   "PtBu2 can be P(tBu)2 or Pt(Bu)2: write P(tBu)2 or [Pt]Bu2."},
                      NotationCase{"NiOrNWithIsopropyls", "LiNiPr2", "",
                                   "NiPr2 can be N(iPr)2 or Ni(Pr)2: write N(iPr)2 or [Ni]Pr2."},
                      NotationCase{"SnOrSWithButyls", "ClSnBu3", "",
                                   "SnBu3 can be S(nBu)3 or Sn(Bu)3: write S(nBu)3 or [Sn]Bu3."},
                      // Each written as the message says.
                      NotationCase{"TriisopropylsilaneWritten", "HSi(iPr)3", "C9H22Si"},
                      NotationCase{"TriisopropylboraneWritten", "B(iPr)3", "C9H21B"},
                      NotationCase{"PhosphineWritten", "Pd(P(tBu)3)2", "C24H54P2Pd"},
                      NotationCase{"PlatinumWritten", "(cod)[Pt]Bu2", "C16H30Pt"},
                      NotationCase{"LdaWritten", "LiN(iPr)2", "C6H14LiN"},
                      NotationCase{"TributyltinWritten", "Bu3SnCl", "C12H27ClSn"},
                      // Where only one reading is a formula, it is the one: there is no element T.
                      NotationCase{"OnlyOneReadingReads",
                                   "TiPr4",
                                   "C12H28Ti",
                                   "",
                                   {"Pr read as C3H7; write [Pr] for the element."}},
                      // Each such place on its own, however many: the second T does not make
                      // the first one's reading fail. A warning is said once for its name.
                      NotationCase{"EachPlaceOnItsOwn",
                                   "TiPr3TiPr3O",
                                   "C18H42OTi2",
                                   "",
                                   {"Pr read as C3H7; write [Pr] for the element."}},
                      // One place settled by the lone letter, the other still a question.
                      NotationCase{"OneSettledOneAsked", "TiPr3OPtBu3", "",
                                   "PtBu3 can be P(tBu)3 or Pt(Bu)3: write P(tBu)3 or [Pt]Bu3."}),
    testing::CaseName{});

// The full stop as a decimal point and as the adduct dot of CAS and plain text.
INSTANTIATE_TEST_SUITE_P(
    FullStops, FormulaNotationsTest,
    ::testing::Values(
        NotationCase{
            "Pentahydrate", "CuSO4.5H2O", "H10CuO9S", "", {"CuSO4.5H2O read as CuSO4*5H2O."}},
        NotationCase{"DecahydrateOfACarbonate",
                     "Na2CO3.10H2O",
                     "CH20Na2O13",
                     "",
                     {"Na2CO3.10H2O read as Na2CO3*10H2O."}},
        NotationCase{"SaltAndHydrate",
                     "C17H19NO3.HCl.3H2O",
                     "C17H26ClNO6",
                     "",
                     {"C17H19NO3.HCl.3H2O read as C17H19NO3*HCl*3H2O."}},
        NotationCase{"HemihydrateWithItsOwnPoint",
                     "C20H25NO3.0.5H2O",
                     "C20H26NO3.5",
                     "",
                     {"C20H25NO3.0.5H2O read as C20H25NO3*0.5H2O."}},
        NotationCase{"DihydrochlorideOfAnAmine",
                     "C22H30N2O2.2HCl",
                     "C22H32Cl2N2O2",
                     "",
                     {"C22H30N2O2.2HCl read as C22H30N2O2*2HCl."}},
        NotationCase{
            "MonohydrateBeforeACapital", "NaCl.H2O", "H2ClNaO", "", {"NaCl.H2O read as NaCl*H2O."}},
        NotationCase{"SentenceFullStopPastedAlong",
                     "C16H13ClN2O.",
                     "C16H13ClN2O",
                     "",
                     {"The full stop at the end is left out."}},
        NotationCase{"BothReadingsPlausible", "CaCl2.2H2O", "",
                     "The full stop in CaCl2.2H2O can be an adduct dot or a decimal point: write "
                     "CaCl2\xC2\xB7"
                     "2H2O or Ca(Cl2.2)H2O."},
        NotationCase{"SesquihydrateWithItsOwnPoint",
                     "C12H22O11.1.5H2O",
                     "C12H25O12.5",
                     "",
                     {"C12H22O11.1.5H2O read as C12H22O11*1.5H2O."}},
        NotationCase{"TwoPointsTheWholeCountBeforeTheDot",
                     "Cu(NO3)2.2.5H2O",
                     "H5CuN2O8.5",
                     "",
                     {"Cu(NO3)2.2.5H2O read as Cu(NO3)2*2.5H2O."}},
        NotationCase{"CountWithTwoPoints", "C20H26NO3.0.5", "",
                     "A count holds one point at most: \"3.0.5\"."},
        NotationCase{"TwoFullStopsAtTheEnd", "C6H6..", "", "Not understood from \"..\" on."},
        NotationCase{"FullStopBeforeAClose", "(H2O.)2", "", "Not understood from \".)2\" on."},
        // The program's own notations read back unchanged.
        NotationCase{"RebuiltWithFractions", "C8.64H12.64Cl3.92Rh", "C8.64H12.64Cl3.92Rh"},
        NotationCase{"RebuiltWithAFractionAtTheEnd", "C20H26NO3.5", "C20H26NO3.5"},
        NotationCase{"RebuiltWithAFractionFirst", "C24.5H21ClN2O2", "C24.5H21ClN2O2"},
        NotationCase{"RebuiltWithTrailingZeros", "C2.50H6.50Cl1.50", "C2.50H6.50Cl1.50"},
        NotationCase{"ReportsAdduct", "C8H12Cl2Rh*0.64CHCl3", "C8.64H12.64Cl3.92Rh"},
        NotationCase{"GroupWithFractionalMultiplier", "C10H8(H2O)0.5", "C10H9O0.5"}),
    testing::CaseName{});

// Characters pasted from documents or typed with a Japanese input method.
INSTANTIATE_TEST_SUITE_P(
    PastedCharacters, FormulaNotationsTest,
    ::testing::Values(
        NotationCase{"SubscriptDigits",
                     "C\xE2\x82\x86H\xE2\x82\x81\xE2\x82\x82O\xE2\x82\x86",
                     "C6H12O6",
                     "",
                     {"C\xE2\x82\x86H\xE2\x82\x81\xE2\x82\x82O\xE2\x82\x86 read as C6H12O6."}},
        NotationCase{"FullWidthLettersAndDigits",
                     "\xEF\xBC\xA3\xEF\xBC\x96\xEF\xBC\xA8\xEF\xBC\x96",
                     "C6H6",
                     "",
                     {"\xEF\xBC\xA3\xEF\xBC\x96\xEF\xBC\xA8\xEF\xBC\x96 read as C6H6."}},
        NotationCase{"FullWidthBracketsAndAbbreviation",
                     "\xEF\xBC\xBBRh\xEF\xBC\x88"
                     "cod\xEF\xBC\x89"
                     "Cl\xEF\xBC\xBD\xEF\xBC\x92",
                     "C16H24Cl2Rh2",
                     "",
                     {"\xEF\xBC\xBBRh\xEF\xBC\x88"
                      "cod\xEF\xBC\x89"
                      "Cl\xEF\xBC\xBD\xEF\xBC\x92 read "
                      "as [Rh(cod)Cl]2."}},
        NotationCase{"KatakanaMiddleDot",
                     "C17H19NO3\xE3\x83\xBBHCl",
                     "C17H20ClNO3",
                     "",
                     {"C17H19NO3\xE3\x83\xBBHCl read as C17H19NO3*HCl."}},
        NotationCase{"HalfWidthKatakanaMiddleDot",
                     "C17H19NO3\xEF\xBD\xA5HCl",
                     "C17H20ClNO3",
                     "",
                     {"C17H19NO3\xEF\xBD\xA5HCl read as C17H19NO3*HCl."}},
        NotationCase{"DotOperator",
                     "C17H19NO3\xE2\x8B\x85HCl",
                     "C17H20ClNO3",
                     "",
                     {"C17H19NO3\xE2\x8B\x85HCl read as C17H19NO3*HCl."}},
        NotationCase{"MiddleDotAsAlways", "C17H19NO3\xC2\xB7HCl", "C17H20ClNO3"},
        NotationCase{"FullWidthFullStop",
                     "CuSO4\xEF\xBC\x8E"
                     "5H2O",
                     "H10CuO9S",
                     "",
                     {"CuSO4\xEF\xBC\x8E"
                      "5H2O read as CuSO4*5H2O."}},
        NotationCase{"HalfAsMultiplier",
                     "C10H8\xC2\xB7\xC2\xBDH2O",
                     "C10H9O0.5",
                     "",
                     {"C10H8\xC2\xB7\xC2\xBDH2O read as C10H8*0.5H2O."}},
        NotationCase{"ThirdAsMultiplier",
                     "C10H8\xC2\xB7\xE2\x85\x93H2O",
                     "C10H8.666666O0.333333",
                     "",
                     {"C10H8\xC2\xB7\xE2\x85\x93H2O read as C10H8*0.333333H2O."}},
        NotationCase{"HalfAfterADigitRefused", "C10H8\xC2\xBD", "",
                     "Not understood from \"\xC2\xBD\" on."},
        NotationCase{"IdeographicSpacesAround",
                     "\xE3\x80\x80"
                     "C6H6\xE3\x80\x80",
                     "C6H6"},
        NotationCase{"IdeographicSpaceInside", "C6H6\xE3\x80\x80H2O", "",
                     "Not understood from \"\xE3\x80\x80H2O\" on."},
        NotationCase{"GreekLetterStaysRefused", "C6H5\xCE\xB1", "",
                     "Not understood from \"\xCE\xB1\" on."}),
    testing::CaseName{});

}  // namespace
}  // namespace carvex
