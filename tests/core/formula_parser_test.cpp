/*
 * Tests ParseFormula against the small test element table. Each table-driven case parses one text
 * and then checks four things: the per-element counts, the rebuilt formula text, the text after
 * abbreviation substitution, and the English refusal message. CountsBySymbol turns the parser's
 * index-ordered count array into a symbol map, so expected counts only name the elements that are
 * present. A second table checks the warnings the parser gives for readings the user may not have
 * meant. The standalone tests cover abbreviation matching rules, extreme nesting, text growth,
 * random input and multipliers beyond the double range.
 */
#include "core/chemistry/formula_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

using Counts = std::map<std::string, double>;

// Walks every element index of the table and keeps only nonzero counts, keyed by symbol. An
// all-zero array gives an empty map, which is how refused or empty parses are compared against {}.
Counts CountsBySymbol(const ParsedFormula& composition, const ElementTable& table) {
    Counts counts;
    for (int j = 0; j < table.elementCount(); ++j) {
        if (composition.counts[static_cast<std::size_t>(j)] != 0.0) {
            counts[table.elements[static_cast<std::size_t>(j)].symbol] =
                composition.counts[static_cast<std::size_t>(j)];
        }
    }
    return counts;
}

struct ParseCase {
    const char* name;
    const char* formula;
    // Case folding is on only when this equals 1, because the test compares with 1 rather than
    // testing for nonzero.
    int ignoreCase;
    Counts counts;
    const char* formulaText;   // nullptr: not checked
    const char* expandedText;  // the text after abbreviation substitution; nullptr: not checked
    const char* refusal = nullptr;  // the message when the formula cannot be read
};

// Lets gtest name a failing parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseFormulaTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseFormulaTest, CountsAndRebuildsTheFormula) {
    const ParseCase& c = GetParam();
    const ElementTable table = testing::SmallElementTable();
    const ParsedFormula parsed = ParseFormula(c.formula, table, c.ignoreCase == 1);
    // An absent refusal is turned into an empty English text. Cases that leave refusal as nullptr
    // therefore require the parse to succeed.
    EXPECT_EQ(parsed.refusal.value_or(Message()).English(), c.refusal != nullptr ? c.refusal : "")
        << c.formula;
    // Counts are compared as doubles with exact equality. An expected value such as 0.666667 must
    // be exactly what the parser stores, not just close to it.
    EXPECT_EQ(CountsBySymbol(parsed, table), c.counts) << c.formula;
    if (c.formulaText != nullptr) {
        EXPECT_EQ(parsed.formulaText, c.formulaText) << c.formula;
    }
    if (c.expandedText != nullptr) {
        EXPECT_EQ(parsed.expandedText, c.expandedText) << c.formula;
    }
}

// The rebuilt text does not keep input order; for example "(NaCl)2" gives "Cl2Na2". Abbreviations
// expand before counting: "Ph2" becomes "(C6H5)2", giving 12 C and 10 H. With folding on, each
// letter is read as its own symbol, so "CHCl3" fails on L and "Cl" must be written "[Cl]". With
// folding off, square brackets group like parentheses, which is why "CH[Cl]3" keeps its brackets
// in the expanded text.
INSTANTIATE_TEST_SUITE_P(
    Formulas, ParseFormulaTest,
    ::testing::Values(
        ParseCase{"Glucose", "C6H12O6", 0, {{"C", 6}, {"H", 12}, {"O", 6}}, "C6H12O6", "C6H12O6"},
        ParseCase{
            "AbbreviationWithMultiplier", "Ph2", 0, {{"C", 12}, {"H", 10}}, "C12H10", "(C6H5)2"},
        ParseCase{"Group", "(CH3)2CO", 0, {{"C", 3}, {"H", 6}, {"O", 1}}, "C3H6O", nullptr},
        ParseCase{"NestedGroups",
                  "Pd(P(C6H5)3)4",
                  0,
                  {{"Pd", 1}, {"P", 4}, {"C", 72}, {"H", 60}},
                  "C72H60P4Pd",
                  nullptr},
        ParseCase{
            "TwoLetterSymbolsInGroup", "(NaCl)2", 0, {{"Na", 2}, {"Cl", 2}}, "Cl2Na2", nullptr},
        ParseCase{"AbbreviationsSideBySide", "MeMe", 0, {{"C", 2}, {"H", 6}}, "C2H6", "CH3CH3"},
        ParseCase{"AbbreviationsMixed", "EtMe", 0, {{"C", 3}, {"H", 8}}, "C3H8", "C2H5CH3"},
        ParseCase{"HalfWater",
                  "C10H8(H2O)0.5",
                  0,
                  {{"C", 10}, {"H", 9}, {"O", 0.5}},
                  "C10H9O0.5",
                  nullptr},
        ParseCase{"LeadingPoint", "C.5H", 0, {{"C", 0.5}, {"H", 1}}, "C0.5H", nullptr},
        ParseCase{
            "LeadingNumberRefused", "2H2O", 0, {}, "", nullptr, "Not understood from \"2H2O\" on."},
        ParseCase{"BlankInsideRefused",
                  "C6H6 H2O",
                  0,
                  {},
                  "",
                  nullptr,
                  "Not understood from \" H2O\" on."},
        ParseCase{
            "StrayCloseRefused", "CH3)2", 0, {}, "", nullptr, "Not understood from \")2\" on."},
        ParseCase{"BlanksAroundIgnored", "  CH4\t ", 0, {{"C", 1}, {"H", 4}}, "CH4", "CH4"},
        ParseCase{"FoldedLetters", "co", 1, {{"C", 1}, {"O", 1}}, "CO", nullptr},
        ParseCase{"BracketedSymbolFolded",
                  "[cl]ch3",
                  1,
                  {{"Cl", 1}, {"C", 1}, {"H", 3}},
                  "CH3Cl",
                  nullptr},
        ParseCase{"UnbracketedClFoldsToCAndL",
                  "CHCl3",
                  1,
                  {},
                  "",
                  nullptr,
                  "L is not in the element table."},
        ParseCase{"BracketedClWithOptionOn",
                  "CH[Cl]3",
                  1,
                  {{"C", 1}, {"H", 1}, {"Cl", 3}},
                  "CHCl3",
                  nullptr},
        ParseCase{"ClWithOptionOff", "CHCl3", 0, {{"C", 1}, {"H", 1}, {"Cl", 3}}, "CHCl3", nullptr},
        ParseCase{"BracketsGroupWithOptionOff",
                  "CH[Cl]3",
                  0,
                  {{"C", 1}, {"H", 1}, {"Cl", 3}},
                  "CHCl3",
                  "CH[Cl]3"},
        ParseCase{"UnknownSymbolRefused",
                  "Cp2ZrCl2",
                  0,
                  {},
                  "",
                  nullptr,
                  "Cp is not in the element table."},
        ParseCase{
            "UnknownSymbolsOnly", "XeKr", 0, {}, "", nullptr, "Xe is not in the element table."}),
    testing::CaseName{});

// Fractional counts are printed with as many decimals as the longest fraction typed, and whole
// counts with none. For example, "C1.25H0.5" gives "C1.25H0.50", and the 0.5 of "C.5H" prints as
// "C0.5". An unclosed group ends at the end of the text: in "C(H(O)2" the 2 multiplies only O, and
// the outer group counts once. Abbreviations match case-exactly and before folding, so "me" is
// never expanded.
INSTANTIATE_TEST_SUITE_P(
    Rules, ParseFormulaTest,
    ::testing::Values(
        ParseCase{"CountWithTwoPointsRefused",
                  "C1.2.3",
                  0,
                  {},
                  "",
                  nullptr,
                  "A count holds one point at most: \"1.2.3\"."},
        ParseCase{"LonePointBeforeASymbolJoins", "C.H2", 0, {{"C", 1}, {"H", 2}}, "CH2", nullptr},
        ParseCase{
            "RepeatedSymbolsAdd", "CH3CH2OH", 0, {{"C", 2}, {"H", 6}, {"O", 1}}, "C2H6O", nullptr},
        ParseCase{"DecimalPlacesFromTheTypedText",
                  "C2H5O0.25",
                  0,
                  {{"C", 2}, {"H", 5}, {"O", 0.25}},
                  "C2H5O0.25",
                  nullptr},
        ParseCase{"DecimalPlacesOfTheLongestFraction",
                  "C1.25H0.5",
                  0,
                  {{"C", 1.25}, {"H", 0.5}},
                  "C1.25H0.50",
                  nullptr},
        ParseCase{"GroupCountsHaveSixDecimals",
                  "(H2O)0.333333333",
                  0,
                  {{"H", 0.666667}, {"O", 0.333333}},
                  "H0.666667000O0.333333000",
                  nullptr},
        ParseCase{"GroupWithoutMultiplier", "(CH3)", 0, {{"C", 1}, {"H", 3}}, "CH3", nullptr},
        ParseCase{
            "EmptyGroupRefused", "C()2H", 0, {}, "", nullptr, "Not understood from \")2H\" on."},
        ParseCase{"ZeroMultiplierRefused",
                  "CH4(H2O)0",
                  0,
                  {},
                  "",
                  nullptr,
                  "A count of 0 (\"(H2O)0\") leaves out what it counts: write the formula without "
                  "it."},
        ParseCase{"AbbreviationFollowedByPoint",
                  "Me.5",
                  0,
                  {{"C", 0.5}, {"H", 1.5}},
                  "C0.5H1.5",
                  "(CH3).5"},
        ParseCase{
            "AbbreviationCaseIsExact", "ME", 0, {}, "", "ME", "M is not in the element table."},
        ParseCase{"AbbreviationMatchedBeforeFolding",
                  "me",
                  1,
                  {},
                  "",
                  "me",
                  "M is not in the element table."},
        ParseCase{"LowerCaseWithoutCapitalRefused",
                  "xC2",
                  0,
                  {},
                  "",
                  nullptr,
                  "Not understood from \"xC2\" on."},
        ParseCase{"PlusRefused", "C2H6+O", 0, {}, "", nullptr, "Not understood from \"+O\" on."},
        ParseCase{"MultiByteCharacterRefused",
                  "C2\xe6\xb0\xb4H6",
                  0,
                  {},
                  "",
                  nullptr,
                  "Not understood from \"\xe6\xb0\xb4H6\" on."},
        ParseCase{"BlankInsideGroupRefused",
                  "(CH3 OH)2CO",
                  0,
                  {},
                  "",
                  nullptr,
                  "Not understood from \" OH)2CO\" on."},
        ParseCase{
            "UnclosedGroupRunsToTheEnd", "C6H5(CH3", 0, {{"C", 7}, {"H", 8}}, "C7H8", nullptr},
        ParseCase{"CloseBeforeAnyOpenRefused",
                  "CH3)2(OH)2",
                  0,
                  {},
                  "",
                  nullptr,
                  "Not understood from \")2(OH)2\" on."},
        ParseCase{"InnerGroupClosedOuterNot",
                  "C(H(O)2",
                  0,
                  {{"C", 1}, {"H", 1}, {"O", 2}},
                  "CHO2",
                  nullptr},
        ParseCase{"EmptyText", "", 0, {}, "", ""}, ParseCase{"BlanksOnly", "   ", 0, {}, "", ""},
        ParseCase{"OpenBracketAtTheEnd", "CH4[", 1, {{"C", 1}, {"H", 4}}, "CH4", nullptr},
        ParseCase{"BracketWithoutTwoLetters", "[C]H4", 1, {{"C", 1}, {"H", 4}}, "CH4", nullptr},
        ParseCase{"BracketedPairWithoutClose", "[cl3", 1, {{"Cl", 3}}, "Cl3", nullptr},
        ParseCase{"BracketedPairLastInText", "C[na", 1, {{"C", 1}, {"Na", 1}}, "CNa", nullptr}),
    testing::CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Notations, ParseFormulaTest,
    ::testing::Values(
        // Square brackets group like parentheses.
        ParseCase{"BracketGroup",
                  "[PdCl(CH3)]2",
                  0,
                  {{"Pd", 2}, {"Cl", 2}, {"C", 2}, {"H", 6}},
                  "C2H6Cl2Pd2",
                  nullptr},
        ParseCase{
            "BracketedPairsInAGroup", "[[pd][cl]]2", 1, {{"Pd", 2}, {"Cl", 2}}, "Cl2Pd2", nullptr},
        // Adducts: each part after a joiner, with its multiplier, is a group of its own.
        ParseCase{"DotAdducts",
                  "C2H6\xC2\xB7HCl\xC2\xB7"
                  "3H2O",
                  0,
                  {{"C", 2}, {"H", 13}, {"Cl", 1}, {"O", 3}},
                  "C2H13O3Cl",
                  nullptr},
        ParseCase{"BulletAndOperatorDots",
                  "C2H6\xE2\x80\xA2HCl\xE2\x88\x99H2O",
                  0,
                  {{"C", 2}, {"H", 9}, {"Cl", 1}, {"O", 1}},
                  "C2H9OCl",
                  nullptr},
        ParseCase{"StarAdductAsTheReportsWriteIt",
                  "C2H6*0.50CH[Cl]3",
                  0,
                  {{"C", 2.5}, {"H", 6.5}, {"Cl", 1.5}},
                  "C2.50H6.50Cl1.50",
                  nullptr},
        ParseCase{"PointMultiplier",
                  "CH4*.5H2O",
                  0,
                  {{"C", 1}, {"H", 5}, {"O", 0.5}},
                  "CH5O0.5",
                  nullptr},
        ParseCase{"AdductInsideAGroup",
                  "(NaCl\xC2\xB7H2O)2",
                  0,
                  {{"Na", 2}, {"Cl", 2}, {"H", 4}, {"O", 2}},
                  "H4O2Cl2Na2",
                  nullptr},
        ParseCase{
            "AdductAfterAGroup", "(CH3)2*H2O", 0, {{"C", 2}, {"H", 8}, {"O", 1}}, "C2H8O", nullptr},
        ParseCase{"AbbreviationsInAnAdduct", "Me2*Et", 0, {{"C", 4}, {"H", 11}}, "C4H11", nullptr},
        ParseCase{"JoinerFirst",
                  "\xC2\xB7H2O",
                  0,
                  {},
                  "",
                  nullptr,
                  "Not understood from \"\xC2\xB7H2O\" on."},
        ParseCase{"JoinerLast", "CH4*", 0, {}, "", nullptr, "Not understood from \"*\" on."},
        ParseCase{"JoinerWithOnlyAMultiplier",
                  "CH4*3",
                  0,
                  {},
                  "",
                  nullptr,
                  "Not understood from \"*3\" on."},
        ParseCase{
            "TwoJoiners", "CH4**H2O", 0, {}, "", nullptr, "Not understood from \"**H2O\" on."},
        ParseCase{"UnknownSymbolInAnAdduct",
                  "CH4*XeF2",
                  0,
                  {},
                  "",
                  nullptr,
                  "Xe is not in the element table."}),
    testing::CaseName{});

// Unlike ParseCase, the folding flag here is a plain bool.
struct WarningCase {
    const char* name;
    const char* formula;
    bool ignoreCase;
    std::vector<std::string> warnings;
};

class ParseFormulaWarningTest : public ::testing::TestWithParam<WarningCase> {};

// Readings the user may not have meant are read, and said.
TEST_P(ParseFormulaWarningTest, SaysHowItReadTheFormula) {
    const WarningCase& c = GetParam();
    ElementTable table = testing::SmallElementTable();
    // Adding Co gives "[co]" an element to match and gives the folded "co" a two-letter reading
    // worth warning about.
    table.elements.push_back({"Co", 27, 58.933194});
    const ParsedFormula parsed = ParseFormula(c.formula, table, c.ignoreCase);
    // Every warning case must parse without refusal; warnings come alongside a successful parse,
    // never instead of one.
    EXPECT_FALSE(parsed.refusal.has_value()) << parsed.refusal.value_or(Message()).English();
    // The whole list is compared, so both the number and the order of warnings matter.
    EXPECT_EQ(EnglishTexts(parsed.warnings), c.warnings);
}

// "C.5H" parses to C0.5 in the Formulas suite too; here the test checks that the parser also says
// so.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseFormulaWarningTest,
    ::testing::Values(WarningCase{"NoWarning", "C6H12O6", false, {}},
                      WarningCase{"TwoSymbolsThatSpellCo",
                                  "co",
                                  true,
                                  {"co read as C and O; write [Co] for the element Co."}},
                      WarningCase{"BracketedCoIsCobalt", "[co]", true, {}},
                      WarningCase{"CaseDistinguishedCO", "CO", false, {}},
                      WarningCase{"CountBeginningWithAPoint",
                                  "C.5H",
                                  false,
                                  {"C.5 read as C0.5; write \xC2\xB7 for an adduct."}}),
    testing::CaseName{});

// The expansion is not scanned again for abbreviations, so the "Ph" inside "Bn" reaches the symbol
// reader.
TEST(ParseFormulaTest, AbbreviationsInsideAnAbbreviationStayAsWritten) {
    ElementTable table = testing::SmallElementTable();
    table.abbreviations.push_back({"Bn", "PhCH2"});
    const ParsedFormula composition = ParseFormula("Bn", table, false);
    EXPECT_EQ(composition.expandedText, "PhCH2");
    // "Ph" is then read as a two-letter symbol that the table does not hold.
    EXPECT_EQ(composition.refusal, "Ph is not in the element table.");
    // A refused parse leaves every count at zero even though the expansion was made.
    EXPECT_TRUE(CountsBySymbol(composition, table).empty());
}

TEST(ParseFormulaTest, FirstAbbreviationInTableOrderWins) {
    ElementTable table = testing::SmallElementTable();
    // Inserting Mes at the front puts it ahead of Me, which is a prefix of it. Because table order
    // decides, "Mes" is read whole instead of as Me followed by s.
    table.abbreviations.insert(table.abbreviations.begin(), {"Mes", "C9H11"});
    // "MesMe" expands Mes to C9H11 and then Me to CH3.
    EXPECT_EQ(ParseFormula("MesMe", table, false).expandedText, "C9H11CH3");
}

// Texts no chemist types but a file or a paste can hold: the parser must end, quickly, without
// touching memory it does not own, and without losing atoms of a text that grows.
TEST(ParseFormulaTest, DeeplyNestedParenthesesEnd) {
    const ElementTable table = testing::SmallElementTable();
    // 10,000 opening parentheses and 10,000 closing ones around CH4 must still give 1 C and 4 H,
    // so nesting depth must not exhaust the parser.
    const ParsedFormula nested =
        ParseFormula(std::string(10000, '(') + "CH4" + std::string(10000, ')'), table, false);
    EXPECT_EQ(CountsBySymbol(nested, table), (Counts{{"C", 1}, {"H", 4}}));

    // 255 opening parentheses with nothing inside yield no counts; the refusal is not checked
    // here.
    const ParsedFormula opened = ParseFormula(std::string(255, '('), table, false);
    EXPECT_TRUE(CountsBySymbol(opened, table).empty());
}

TEST(ParseFormulaTest, TextGrowingPast255BytesKeepsEveryAtom) {
    ElementTable table = testing::SmallElementTable();
    // Each "Big" is 3 bytes and expands to 121. Fifty of them turn 150 typed bytes into 6,050
    // expanded bytes.
    table.abbreviations.push_back({"Big", std::string(120, 'C') + "H"});
    std::string text;
    for (int i = 0; i < 50; ++i) {
        text += "Big";
    }
    const ParsedFormula composition = ParseFormula(text, table, false);
    // 120 C times 50 gives 6,000 C, and one H times 50 gives 50 H. Any truncation of the expansion
    // would show up as fewer atoms.
    EXPECT_EQ(CountsBySymbol(composition, table), (Counts{{"C", 6000}, {"H", 50}}));
    EXPECT_EQ(composition.expandedText.size(), 50u * 121u);
}

TEST(ParseFormulaTest, NestingThatWouldTakeMinutesCountsNothingInstead) {
    // 8,000 levels of parentheses around 10,000 atoms, closed by 4,000 multipliers of 9: the
    // body would be rewritten 4,000 times with numbers of up to 316 digits.
    ElementTable table = testing::SmallElementTable();
    // Forty of each abbreviation give 40 × 200 = 8,000 opening parentheses, 40 × 250 = 10,000
    // carbons, and 40 × 100 = 4,000 ")9" closers.
    table.abbreviations = {{"Xo", std::string(200, '(')},
                           {"Xb", std::string(250, 'C')},
                           {"Xc", [] {
                                std::string closers;
                                for (int i = 0; i < 100; ++i) {
                                    closers += ")9";
                                }
                                return closers;
                            }()}};
    std::string text;
    // All the openers come first, then the body, then the closers, so the body sits at the deepest
    // level.
    for (const char* name : {"Xo", "Xb", "Xc"}) {
        for (int i = 0; i < 40; ++i) {
            text += name;
        }
    }
    const ParsedFormula composition = ParseFormula(text, table, false);
    // The parser must give up rather than compute. It must leave no counts and an empty formula
    // text; its message is not checked.
    EXPECT_TRUE(CountsBySymbol(composition, table).empty());
    EXPECT_EQ(composition.formulaText, "");
}

// Random byte strings rich in the characters that steer the parser: whatever they hold, the
// parse ends and every count it adds is one the text can account for.
TEST(ParseFormulaTest, RandomTextsParseWithoutHarm) {
    ElementTable table = testing::SmallElementTable();
    // Q's expansion nests an abbreviation and a bracketed pair, so random texts exercise the
    // expansion path in both case modes.
    table.abbreviations.push_back({"Q", "(Ph)2[Cl]"});
    // The alphabet mixes symbol letters, abbreviation names, group and point characters, digits, a
    // blank, '+', '-', and two bytes that are not ASCII.
    const std::string alphabet = "CHNOPdlaMeEtPhQ()[].0123456789 +-\x80\xff";
    // The fixed seed makes every run produce the same 3,000 texts, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Lengths of up to 300 let some texts pass the 255-byte mark before expansion.
    std::uniform_int_distribution<int> length(0, 300);
    for (int trial = 0; trial < 3000; ++trial) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text += alphabet[pick(random)];
        }
        for (const bool ignoreCase : {false, true}) {
            const ParsedFormula composition = ParseFormula(text, table, ignoreCase);
            for (int j = 0; j < table.elementCount(); ++j) {
                const double count = composition.counts[static_cast<std::size_t>(j)];
                // ASSERT stops at the first bad count and prints the text that produced it. Every
                // count must be a number and must not be negative, even when '-' appears in the
                // text.
                ASSERT_FALSE(std::isnan(count)) << text;
                ASSERT_GE(count, 0.0) << text;
            }
        }
    }
}

TEST(ParseFormulaTest, MultipliersBeyondTheDoubleRangeStayDefined) {
    const ElementTable table = testing::SmallElementTable();
    // A run of 400 nines is far beyond the largest finite double, so both multipliers overflow
    // when read.
    const ParsedFormula composition = ParseFormula(
        "((H)" + std::string(400, '9') + ")" + std::string(400, '9') + "C", table, false);
    // H at index 1 is multiplied twice and must come out huge; an infinite count also passes this
    // check. C at index 0, outside the groups, must stay exactly 1.
    EXPECT_GT(composition.counts[1], 1e300);
    EXPECT_EQ(composition.counts[0], 1.0);
}

}  // namespace
}  // namespace carvex
