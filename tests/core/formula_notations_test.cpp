// Formulas as chemists write them in papers and supporting information, or paste them from
// documents and a Japanese input method, read against the shipped tables: each is read as
// meant, or refused with the reason, and a text that means two compounds names both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chemistry/formula_parser.h"
#include "core/chemistry/mixture.h"
#include "core/files/data_file.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

// One formula as typed and what reading it must give: the rebuilt formula when it reads, or the
// refusal's English text when it is refused. Warnings are checked only for formulas that read.
struct NotationCase {
    const char* name;
    // Characters beyond ASCII are written as byte escapes, split into separate literals where a
    // following letter or digit would otherwise run on into the escape.
    const char* typed;
    const char* formula;  // the rebuilt formula, or "" when refused
    // The defaults let a case that reads without a warning give only its name, typed text and
    // formula.
    const char* refusal = "";
    // Each warning is expected once, however often its cause occurs: PdCl2(DMSO)2(DMSO) holds DMSO
    // twice and warns about it once. [D6]DMSO warns only about DMSO, its labels replacing six of
    // its hydrogens, so [D7]DMSO is refused.
    std::vector<std::string> warnings = {};
};

// Test output names the case and its typed text, so a failing case can be found by either.
void PrintTo(const NotationCase& c, std::ostream* os) {
    *os << c.name << " (" << c.typed << ")";
}

// The cases are instantiated in groups, one per way of writing: abbreviations that could begin
// inside an element symbol, full stops, ligand names, noble gases, zero counts, names in capitals,
// isotopes and pasted characters.
class FormulaNotationsTest : public ::testing::TestWithParam<NotationCase> {
  protected:
    // Reads the shipped data file once for the whole suite, so each case is read against the
    // tables the program ships without reading the file again per case. A file that does not read
    // fails the setup.
    static void SetUpTestSuite() {
        DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
        ASSERT_TRUE(shipped.status.ok());
        // Moving the tables out of the reading leaves the static members as the one copy every
        // case reads.
        s_elements = std::move(shipped.elements);
        s_solvents = std::move(shipped.solvents);
    }
    static ElementTable s_elements;
    static SolventTable s_solvents;
};

// Out-of-class definitions of the static tables; they stay empty until SetUpTestSuite fills them.
ElementTable FormulaNotationsTest::s_elements;
SolventTable FormulaNotationsTest::s_solvents;

// Full stops show both readings at work. In CuSO4.5H2O the stop is taken as an adduct dot, five
// waters adding H10 and O5 for H10CuO9S, with a warning. In C20H25NO3.0.5H2O the second point is a
// decimal point, and half a water gives C20H26NO3.5. CaCl2.2H2O could be either, so it is refused
// with a spelling for each.
TEST_P(FormulaNotationsTest, ReadsAsMeantOrRefuses) {
    // A reading that starts inside a symbol is asked about only where both readings work. HSiPr3
    // could be S with three iPr or Si with three Pr, so it is refused, while HSi(iPr)3 reads as
    // C9H22Si: three C3H7, plus H and Si. In TiPr4 there is no element T, so only Ti with Pr is
    // left.
    const NotationCase& c = GetParam();
    // Letter case is kept, so capitals tell symbols from names. DMSO spells no elements and reads
    // as the abbreviation dmso, C2H6OS, with a warning. NBD could be N, B and D, so it is refused.
    // In mixed case, NBu4Br is N, four Bu and Br, giving C16H36BrN.
    const ParsedFormula parsed = ParseFormula(c.typed, s_elements, false);
    // Refusals say how to write each meaning. ArCOCl is refused because Ar reads as argon, while
    // C6H6[Ar] reads with the element. A count of 0, as in C0H4, Ph0CH3 or (H2O)0, is refused
    // wherever it stands, though a fraction such as (H2O)0.5 adds half a water.
    EXPECT_EQ(parsed.refusal.value_or(Message()).English(), c.refusal);
    // A refused case expects no formula text, and a read one must match the rebuilt text exactly.
    // C17H19NO3.HCl.3H2O adds up to C17, H 19 + 1 + 6 = 26, Cl, N and O 3 + 3 = 6, written
    // C17H26ClNO6. C8H12Cl2Rh*0.64CHCl3 gives C 8.64, H 12.64 and Cl 2 + 1.92 = 3.92.
    EXPECT_EQ(parsed.formulaText, c.formula);
    // Warnings are compared only where no refusal is expected. C6H8O7.3Na alone is refused, yet
    // C6H8O7.3Na.2H2O reads as three adduct parts, C6H12Na3O9, and its warning shows the stops
    // read as adduct dots.
    if (c.refusal[0] == '\0') {
        // Pasted characters are read as their plain counterparts, and the warning quotes the text
        // as pasted beside its reading; MiddleDotAsAlways reads without one. A third as a
        // multiplier is written to six places, so C10H8 with a third of a water has H 8 + 2 ×
        // 0.333333 = 8.666666 and O0.333333.
        EXPECT_EQ(EnglishTexts(parsed.warnings), c.warnings);
    }
}

// An abbreviation that would begin on the second letter of an element symbol.
INSTANTIATE_TEST_SUITE_P(
    AbbreviationInsideASymbol, FormulaNotationsTest,
    ::testing::Values(
        NotationCase{"SiOrSWithIsopropyls", "HSiPr3", "",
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
                     {"Pr read as the abbreviation Pr (C3H7); write [Pr] for the element."}},
        // Each such place on its own, however many: the second T does not make
        // the first one's reading fail. A warning is said once for its name.
        NotationCase{"EachPlaceOnItsOwn",
                     "TiPr3TiPr3O",
                     "C18H42OTi2",
                     "",
                     {"Pr read as the abbreviation Pr (C3H7); write [Pr] for the element."}},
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

// Carbenes, counter-ions and ligands as papers name them; a name that S before a carbene could
// spell is in the table.
INSTANTIATE_TEST_SUITE_P(
    LigandNames, FormulaNotationsTest,
    ::testing::Values(
        NotationCase{"SaturatedCarbeneOnGold", "(SIPr)AuCl", "C27H38AuClN2"},
        NotationCase{"GrubbsSecondGeneration", "RuCl2(CHPh)(SIMes)(PCy3)", "C46H65Cl2N2PRu"},
        NotationCase{"AdamantylCarbene", "(IAd)CuCl", "C23H32ClCuN2"},
        NotationCase{"TertButylCarbene", "ItBu", "C11H20N2"},
        NotationCase{"CyclohexylCarbene", "ICy", "C15H24N2"},
        NotationCase{"IsopropylCarbene", "IiPr", "C9H16N2"},
        NotationCase{"BarfAsManyPapersPrintIt", "[H(OEt2)2][BAr4F]", "C40H33BF24O2"},
        NotationCase{"BipyridineAsBipy", "[Ru(bipy)3]Cl2", "C30H24Cl2N6Ru"},
        NotationCase{"PyridineWithACapital", "PdCl2(Py)2", "C10H10Cl2N2Pd"},
        // Tennessine has never been weighed: tosyl is the only reading.
        NotationCase{"TosylChlorideWithoutANote", "TsCl", "C7H7ClO2S"},
        NotationCase{"NeopentylNamedAsTheTableHasIt",
                     "NpMgBr",
                     "C5H11BrMg",
                     "",
                     {"Np read as the abbreviation Np (C5H11); write [Np] for the element."}}),
    testing::CaseName{});

// A data file kept from before the saturated carbenes were shipped: S before IPr could be
// sulfur, or the saturated carbene the table does not hold, so both are named.
class OlderTableTest : public FormulaNotationsTest {
  protected:
    // Copies the shipped table and drops each abbreviation whose name begins with SI, so SIPr and
    // SIMes are gone, as in an older data file. The shared static table is left unchanged.
    static ElementTable WithoutSaturatedCarbenes() {
        ElementTable older = s_elements;
        std::erase_if(older.abbreviations, [](const Abbreviation& abbreviation) {
            return abbreviation.name.starts_with("SI");
        });
        return older;
    }
};

// Without SIPr in the table, S before IPr can still be sulfur, so (SIPr)AuCl is refused with both
// spellings. S(IPr) reads as sulfur with IPr, C27H36N2 plus S. (IPr)H2AuCl gives C27H38AuClN2, the
// formula the shipped table gives for (SIPr)AuCl.
TEST_P(OlderTableTest, SBeforeACarbeneIsRefusedWhereTheTableLacksTheSaturatedOne) {
    const NotationCase& c = GetParam();
    // The older table is built afresh for each case. The suite setup is inherited, so s_elements
    // is loaded for this suite as well.
    const ParsedFormula parsed = ParseFormula(c.typed, WithoutSaturatedCarbenes(), false);
    EXPECT_EQ(parsed.refusal.value_or(Message()).English(), c.refusal);
    EXPECT_EQ(parsed.formulaText, c.formula);
}

// The five cases cover both refusals and the three spellings that settle the question: the carbene
// with its two hydrogens, S in brackets of its own, and S elsewhere in the formula.
INSTANTIATE_TEST_SUITE_P(
    SaturatedCarbenes, OlderTableTest,
    ::testing::Values(
        NotationCase{"GoldChloride", "(SIPr)AuCl", "",
                     "SIPr can be S with IPr or the saturated carbene SIPr, which the abbreviation "
                     "table does not hold: write S(IPr) or (IPr)H2."},
        NotationCase{"Grubbs", "RuCl2(CHPh)(SIMes)(PCy3)", "",
                     "SIMes can be S with IMes or the saturated carbene SIMes, which the "
                     "abbreviation table does not hold: write S(IMes) or (IMes)H2."},
        NotationCase{"WrittenAsTheCarbene", "(IPr)H2AuCl", "C27H38AuClN2"},
        NotationCase{"WrittenAsSulfur", "S(IPr)", "C27H36N2S"},
        NotationCase{"SulfurElsewhere", "(IPr)AuSPh", "C33H41AuN2S"}),
    testing::CaseName{});

// Argon, neon and helium read from the letters of a compound are nearly always a misreading
// (Ar for aryl); in square brackets they are the element.
INSTANTIATE_TEST_SUITE_P(
    NobleGases, FormulaNotationsTest,
    ::testing::Values(
        NotationCase{"ArylAsAr", "ArCOCl", "",
                     "Ar in a compound reads as argon, which no weighed compound holds: write the "
                     "group meant as its formula, or [Ar] for the element."},
        NotationCase{"NeonAfterCarbon", "C6H5Ne", "",
                     "Ne in a compound reads as neon, which no weighed compound holds: write the "
                     "group meant as its formula, or [Ne] for the element."},
        NotationCase{"HeliumInAGroup", "(HeC)2", "",
                     "He in a compound reads as helium, which no weighed compound holds: write the "
                     "group meant as its formula, or [He] for the element."},
        NotationCase{"BracketedArgon", "C6H6[Ar]", "C6H6Ar"},
        NotationCase{"ArgonAlone", "Ar2", "Ar2"}),
    testing::CaseName{});

// A count or multiplier of 0 would drop what it counts without a word.
INSTANTIATE_TEST_SUITE_P(
    ZeroCounts, FormulaNotationsTest,
    ::testing::Values(
        NotationCase{"CarbonCountedZero", "C0H4", "",
                     "A count of 0 (\"C0\") leaves out what it counts: write the formula without "
                     "it."},
        NotationCase{"HydrogenCountedZero", "C10H0", "",
                     "A count of 0 (\"H0\") leaves out what it counts: write the formula without "
                     "it."},
        NotationCase{"AdductOfZero", "C6H6*0H2O", "",
                     "A count of 0 (\"*0\") leaves out what it counts: write the formula without "
                     "it."},
        NotationCase{"AdductOfZeroAfterAMiddleDot",
                     "C6H6\xC2\xB7"
                     "0.0H2O",
                     "",
                     "A count of 0 (\"\xC2\xB7"
                     "0.0\") leaves out what it counts: write the formula without it."},
        NotationCase{"GroupOfZero", "C6H6(H2O)0", "",
                     "A count of 0 (\"(H2O)0\") leaves out what it counts: write the formula "
                     "without it."},
        NotationCase{"AbbreviationOfZero", "Ph0CH3", "",
                     "A count of 0 (\"Ph0\") leaves out what it counts: write the formula without "
                     "it."},
        NotationCase{"FractionBelowOneStays", "C10H8(H2O)0.5", "C10H9O0.5"}),
    testing::CaseName{});

// Names typed in capitals read as the table's names where the capitals spell no elements;
// where they do, both readings are named. Letters in mixed case stay as typed.
INSTANTIATE_TEST_SUITE_P(
    NamesInCapitals, FormulaNotationsTest,
    ::testing::Values(
        NotationCase{"Dimethylsulfoxide",
                     "Pd(DMSO)2Cl2",
                     "C4H12Cl2O2PdS2",
                     "",
                     {"DMSO read as the abbreviation dmso (C2H6OS)."}},
        NotationCase{
            "Tetrahydrofuran", "THF", "C4H8O", "", {"THF read as the abbreviation thf (C4H8O)."}},
        NotationCase{"Tmeda",
                     "ZnCl2(TMEDA)",
                     "C6H16Cl2N2Zn",
                     "",
                     {"TMEDA read as the abbreviation tmeda (C6H16N2)."}},
        NotationCase{"TheLongestNameWins",
                     "DMAP",
                     "C7H10N2",
                     "",
                     {"DMAP read as the abbreviation dmap (C7H10N2)."}},
        NotationCase{"Dimethoxyethane",
                     "NiBr2(DME)",
                     "C4H10Br2NiO2",
                     "",
                     {"DME read as the abbreviation dme (C4H10O2)."}},
        NotationCase{"CapitalsThatSpellElements", "Rh(NBD)Cl", "",
                     "NBD can be the elements N, B and D or the abbreviation nbd (C7H8): write "
                     "[N]BD or nbd."},
        NotationCase{"MixedCaseIsSymbolsAndNames", "NBu4Br", "C16H36BrN"},
        NotationCase{"SaidOnceForEachName",
                     "PdCl2(DMSO)2(DMSO)",
                     "C6H18Cl2O3PdS3",
                     "",
                     {"DMSO read as the abbreviation dmso (C2H6OS)."}}),
    testing::CaseName{});

// Deuterium as D, isotopes in square brackets, and [Dn] labels before a formula part.
INSTANTIATE_TEST_SUITE_P(
    Isotopes, FormulaNotationsTest,
    ::testing::Values(
        NotationCase{"Benzene", "C6D6", "C6D6", "", {"D read as deuterium (2H)."}},
        NotationCase{"Chloroform", "CDCl3", "CDCl3", "", {"D read as deuterium (2H)."}},
        NotationCase{"Methanol", "CD3OD", "CD4O", "", {"D read as deuterium (2H)."}},
        NotationCase{"HeavyWaterBracketed", "[2H]2O", "D2O"},
        NotationCase{"LabelledDmso",
                     "[D6]DMSO",
                     "C2D6OS",
                     "",
                     {"DMSO read as the abbreviation dmso (C2H6OS)."}},
        NotationCase{"LabelOfOneBeforeAFormula", "[D]CHCl3", "CDCl3"},
        NotationCase{
            "BracketedDeuteriumAsAGroup", "[D]2O", "D2O", "", {"D read as deuterium (2H)."}},
        NotationCase{"CarbonThirteen", "[13C]H3OH", "[13C]H4O"},
        NotationCase{"CarbonThirteenBesideCarbon", "C5[13C]H6", "C5[13C]H6"},
        NotationCase{"NitrogenFifteen", "[15N]H4Cl", "H4Cl[15N]"},
        NotationCase{"Tritium", "C[3H]4", "C[3H]4"},
        NotationCase{"TIsNoSymbol", "CT4", "", "T is not in the element table."},
        NotationCase{"MoreLabelsThanHydrogen", "[D7]DMSO", "",
                     "The deuterium labels stand for 7 hydrogen atoms, and the formula holds 6."},
        NotationCase{"UnknownMassNumber", "[14N]H3", "",
                     "[14N] is no isotope the program knows; it reads D, [2H], [3H], [13C], [15N], "
                     "[17O], [18O] and [34S]."},
        NotationCase{"ReaderTokensAreNotTyped", "CJc", "", "Jc is not in the element table."},
        NotationCase{"ExchangeTokenIsNotTyped", "CQ2", "", "Q is not in the element table."}),
    testing::CaseName{});

// With the letter case ignored, labels and D read as with it kept.
TEST_F(FormulaNotationsTest, IsotopesReadWithTheLetterCaseIgnored) {
    // The third argument, true, ignores letter case: [13c]h3oh reads as [13C]H4O, the three H and
    // the one of OH added, and the label keeps its mass number.
    const ParsedFormula labelled = ParseFormula("[13c]h3oh", s_elements, true);
    EXPECT_FALSE(labelled.refusal.has_value()) << labelled.refusal.value_or(Message());
    EXPECT_EQ(labelled.formulaText, "[13C]H4O");
    // In lower case too, d in c6d6 reads as deuterium, giving C6D6 as with the case kept.
    const ParsedFormula deuterated = ParseFormula("c6d6", s_elements, true);
    EXPECT_EQ(deuterated.formulaText, "C6D6");
}

// Full stops, decided by the rules that drop a reading first.
INSTANTIATE_TEST_SUITE_P(
    FullStopRules, FormulaNotationsTest,
    ::testing::Values(
        NotationCase{"CasSodiumSalt", "C6H8O7.3Na", "",
                     "The full stop in C6H8O7.3Na can be an adduct dot or a decimal point: write "
                     "C6H8O7\xC2\xB7"
                     "3Na or C6H8(O7.3)Na."},
        NotationCase{"CasSodiumSaltHydrate",
                     "C6H8O7.3Na.2H2O",
                     "C6H12Na3O9",
                     "",
                     {"C6H8O7.3Na.2H2O read as C6H8O7*3Na*2H2O."}},
        NotationCase{"BareNitrogenAfterTheDotDespiteAnAdductDot",
                     "C19H14.5N.HCl",
                     "C19H15.5ClN",
                     "",
                     {"C19H14.5N.HCl read as C19H14.5N*HCl."}},
        NotationCase{"BareElementsBeforeTheDotsDespiteAnAdductDot",
                     "C8.64H12.64Cl3.92Rh.H2O",
                     "C8.64H14.64Cl3.92ORh",
                     "",
                     {"C8.64H12.64Cl3.92Rh.H2O read as C8.64H12.64Cl3.92Rh*H2O."}},
        NotationCase{"DoubledFullStop", "C6H5N..5HCl", "", "Not understood from \".5HCl\" on."},
        NotationCase{"CountsInTableOrder", "CH2.5BrCl", "CH2.5BrCl"},
        NotationCase{"CountsOutOfTableOrder", "CH2.5ClBr", "",
                     "The full stop in CH2.5ClBr can be an adduct dot or a decimal point: write "
                     "CH2\xC2\xB7"
                     "5ClBr or C(H2.5)ClBr."},
        NotationCase{"RebuiltWithAMetalCounted", "C32F16O26S66.6Zn55.9Zr34",
                     "C32F16O26S66.6Zn55.9Zr34"}),
    testing::CaseName{});

// Molecular weights of the names added and of isotopic formulas, against sums worked by hand
// from the shipped weights and the isotopes' masses.
struct WeightCase {
    // A formula and its molecular weight, worked by hand from the weights listed above the cases.
    const char* name;
    const char* typed;
    // Compared within 1e-6, which the hand sums allow: C6D6 is 6 × 12.011 + 6 × 2.014101778 =
    // 72.066 + 12.084610668 = 84.150610668.
    double weight;
};

void PrintTo(const WeightCase& c, std::ostream* os) {
    *os << c.name << " (" << c.typed << ")";
}

// Weighs formulas that read, against the same shipped elements the notation cases use.
class FormulaWeightsTest : public ::testing::TestWithParam<WeightCase> {
  protected:
    // Loads the shipped file once, as the notation suite does, and keeps only its elements, the
    // table a formula is weighed against.
    static void SetUpTestSuite() {
        DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
        ASSERT_TRUE(shipped.status.ok());
        s_elements = std::move(shipped.elements);
    }
    static ElementTable s_elements;
};

ElementTable FormulaWeightsTest::s_elements;

// Covers the weights of names added to the table and of isotopic formulas, where the rebuilt text
// alone would not show a wrong mass.
TEST_P(FormulaWeightsTest, WeighsAsWorkedByHand) {
    const WeightCase& c = GetParam();
    // Letter case is kept, as in the notation cases.
    const ParsedFormula parsed = ParseFormula(c.typed, s_elements, false);
    // A refused formula stops its case here, with the refusal printed, since there would be
    // nothing to weigh.
    ASSERT_FALSE(parsed.refusal.has_value()) << parsed.refusal.value_or(Message());
    // Each isotope counts at its own mass: [13C]6H6 is 6 × 13.003354835 + 6 × 1.008 = 78.02012901
    // + 6.048 = 84.06812901, and CDCl3 is 12.011 + 2.014101778 + 3 × 35.45 = 120.375101778.
    EXPECT_NEAR(SumOfMasses(parsed.counts, s_elements), c.weight, 1e-6);
}

// C 12.011, H 1.008, N 14.007, O 15.999, B 10.81, F 18.998403, S 32.06, Cl 35.45, Au 196.96657;
// 2H 2.014101778, 3H 3.016049281, 13C 13.003354835, 18O 17.999159612.
INSTANTIATE_TEST_SUITE_P(
    NamesAndIsotopes, FormulaWeightsTest,
    ::testing::Values(WeightCase{"SaturatedCarbene", "SIPr", 390.615},
                      WeightCase{"SaturatedCarbeneGoldChloride", "(SIPr)AuCl", 623.03157},
                      WeightCase{"BarfAcid", "[H(OEt2)2][BAr4F]", 1012.473672},
                      WeightCase{"Benzene", "C6D6", 84.150610668},
                      WeightCase{"CarbonThirteenBenzene", "[13C]6H6", 84.06812901},
                      WeightCase{"LabelledDmso", "[D6]DMSO", 84.165610668},
                      WeightCase{"Chloroform", "CDCl3", 120.375101778},
                      WeightCase{"OxygenEighteenWater", "H2[18O]", 20.015159612},
                      WeightCase{"TritiatedMethane", "C[3H]4", 24.075197124}),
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
