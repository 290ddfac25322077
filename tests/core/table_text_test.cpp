/*
 * Tests ReadTableText, which turns the editor text of one table kind into a TableEdit of accepted
 * entries plus the lines left out and why. It also tests TableText, which writes a table back as
 * tab-separated lines ending in CR LF. ApplyTableEdit installs an edit and recounts solvents
 * against the new element order, and ElementListIsUsable checks a candidate element list. A round
 * trip of the shipped tables through text and back must change nothing.
 */
#include "core/files/table_text.h"

#include "core/text/limits.h"

#include <gtest/gtest.h>

#include "core/files/data_file.h"
#include "tests/support/case_name.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// Lists the entry names from the TableEdit vector that matches kind, so one comparison checks both
// which lines were kept and their order.
std::vector<std::string> Names(const TableEdit& edit, TableKind kind) {
    std::vector<std::string> names;
    if (kind == TableKind::kElements) {
        for (const Element& e : edit.elements) {
            names.push_back(e.symbol);
        }
    } else if (kind == TableKind::kAbbreviations) {
        for (const Abbreviation& a : edit.abbreviations) {
            names.push_back(a.name);
        }
    } else {
        for (const Solvent& s : edit.solvents) {
            names.push_back(s.name);
        }
    }
    return names;
}

struct LineCase {
    const char* name;
    TableKind kind;
    std::string text;
    std::vector<std::string> kept;
};

class ReadTableTextTest : public ::testing::TestWithParam<LineCase> {};

// Every case here stays within capacity, so the flag must remain false.
TEST_P(ReadTableTextTest, KeepsTheAcceptableLinesInOrder) {
    const LineCase& c = GetParam();
    const TableEdit edit = ReadTableText(c.kind, c.text);
    EXPECT_EQ(Names(edit, c.kind), c.kept);
    EXPECT_FALSE(edit.capacityExceeded);
}

constexpr TableKind kE = TableKind::kElements;
constexpr TableKind kA = TableKind::kAbbreviations;
constexpr TableKind kS = TableKind::kSolvents;

INSTANTIATE_TEST_SUITE_P(
    Table, ReadTableTextTest,
    ::testing::Values(
        LineCase{"ElementsAsShown", kE, "C\t6\t12.011000\r\nH\t1\t1.008000\r\n", {"C", "H"}},
        // "H 1 1" is 5 characters at the end and 6 with its carriage return elsewhere.
        LineCase{"ShortLineAtTheEndDropped", kE, "C 6 12\r\nH 1 1", {"C"}},
        LineCase{"ShortLineElsewhereKept", kE, "H 1 1\r\nC 6 12\r\n", {"H", "C"}},
        LineCase{"UnreadableWeight", kE, "Xx 99 none\r\nC 6 12\r\n", {"C"}},
        LineCase{"NoValueFromThePreviousLine", kE, "C 6 12\r\nN 7\r\n", {"C"}},
        LineCase{"AtomicNumberAboveZero", kE, "Xx 0 5\r\nYy -1 5\r\nZz 3 5\r\n", {"Zz"}},
        LineCase{"WeightAboveZero", kE, "Xx 5 0\r\nYy 5 -1\r\nZz 5 0.1\r\n", {"Zz"}},
        LineCase{"SymbolLongerThanTwoDropped", kE, "Abc 5 1.5\r\n", {}},
        // It would show as 0.000000 and vanish at the next OK.
        LineCase{
            "WeightThatShowsAsZeroDropped", kE, "Xx 5 0.0000004\r\nYy 5 0.0000006\r\n", {"Yy"}},
        // Its line would pass the room when shown: 301 digits.
        LineCase{
            "WeightOf1000OrMoreDropped", kE, "Xx 5 1000\r\nYy 5 999.999\r\nZz 5 1e200\r\n", {"Yy"}},
        LineCase{"WhateverFollowsIsIgnored", kE, "C 6 12.011 carbon\r\n", {"C"}},
        LineCase{"BlanksOrTabs", kE, "  C   6\t\t12.011\r\n", {"C"}},
        LineCase{"LineOver252Dropped", kE, "C 6 12" + std::string(247, ' ') + "\r\n", {}},
        LineCase{"LineOf252Kept", kE, "C 6 12" + std::string(244, ' ') + "\r\n", {"C"}},
        LineCase{"EmptyText", kE, "", {}},
        LineCase{"AbbreviationAccepted", kA, "Ph C6H5\r\n", {"Ph"}},
        LineCase{"OneLetterName", kA, "R CH3\r\nMe CH3\r\n", {"Me"}},
        LineCase{"OneToken", kA, "Ph\r\nMe CH3\r\n", {"Me"}},
        LineCase{"NotLettersOrDigits", kA, "Ph C6H5-\r\ntBu C(CH3)3\r\nEt C2H5\r\n", {"Et"}},
        LineCase{"BracketedSymbolsInTheFormula", kA, "TMS C3H9[Si]\r\nX[ CH3\r\n", {"TMS"}},
        LineCase{"NameOfSevenDropped", kA, "Abcdefg CH3\r\nAbcdef CH3\r\n", {"Abcdef"}},
        // The filler joins the second token of an unterminated last line: "C6H5+".
        LineCase{"LastLineWithTwoTokensDropped", kA, "Me CH3\r\nPh C6H5", {"Me"}},
        LineCase{"LastLineWithThreeTokensKept", kA, "Me CH3\r\nPh C6H5 phenyl", {"Me", "Ph"}},
        LineCase{"SolventNameOf31", kS, std::string(31, 'S') + " CH4\r\n", {std::string(31, 'S')}},
        LineCase{"SolventNameOf32Dropped", kS, std::string(32, 'S') + " CH4\r\n", {}},
        LineCase{"SolventLineOver251Dropped", kS, "THF " + std::string(250, 'C') + "\r\n", {}},
        LineCase{"SolventFormulaWithBrackets",
                 kS,
                 "CH2Cl2\tCH2[Cl]2\r\nnone\t00\r\n",
                 {"CH2Cl2", "none"}},
        LineCase{"MultiByteNameDropped", kS, "\xe6\xb0\xb4 H2O\r\n", {}}),
    testing::CaseName{});

// Ab, Ac, ...: a symbol of its own for each element line of a long table.
std::string Symbol(int i) {
    // The second letter changes first: 0 gives "Aa", 1 gives "Ab", 26 gives "Ba" and 27 gives
    // "Bb". Symbols stay distinct for i below 676.
    return {static_cast<char>('A' + i / 26), static_cast<char>('a' + i % 26)};
}

struct CapacityCase {
    const char* name;
    TableKind kind;
    std::string line;
    int capacity;
};

void PrintTo(const CapacityCase& c, std::ostream* os) {
    *os << c.name;
}

class TableCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(TableCapacityTest, CapacityKeepsTheFirstEntriesAndIsReportedOnce) {
    const CapacityCase& c = GetParam();
    std::string text;
    // Writes two lines more than capacity, all valid, so only the capacity can push lines out.
    for (int i = 0; i < c.capacity + 2; ++i) {
        // Each element with a symbol of its own: one listed twice is left out.
        text += c.kind == kE ? Symbol(i) + " " + c.line : c.line;
    }
    const TableEdit edit = ReadTableText(c.kind, text);
    // The first capacity entries are kept, the two extra are dropped, and the flag is set. For
    // elements, each line gets Symbol(i) so that no line is dropped as a repeated symbol.
    EXPECT_EQ(Names(edit, c.kind).size(), static_cast<std::size_t>(c.capacity));
    EXPECT_TRUE(edit.capacityExceeded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TableCapacityTest,
    ::testing::Values(CapacityCase{"Elements", kE, "6 12\r\n", kMaxElements},
                      CapacityCase{"Abbreviations", kA, "Me CH3\r\n", kMaxAbbreviations},
                      CapacityCase{"Solvents", kS, "MeOH CH4O\r\n", kMaxSolvents}),
    testing::CaseName{});

// A line left out for a rule it breaks is no entry past the capacity.
TEST(ReadTableTextTest, ALineLeftOutIsNotPastTheCapacity) {
    // The "junk" line is dropped for a rule of its own and does not set the flag, even though the
    // table holds just one entry.
    EXPECT_FALSE(ReadTableText(kE, std::string("C 6 12\r\n") + "junk\r\n").capacityExceeded);
}

// Every line with text that stays out is named with its number and the rule it breaks, so the
// editor can say so; blank lines are not, and lines past the capacity have their own message.
TEST(ReadTableTextTest, NamesTheLinesItLeavesOutAndTheirRules) {
    // Formats each left-out line as "number: text | rule" so whole lists can be compared at once.
    const auto leftOut = [](TableKind kind, const std::string& text) {
        std::vector<std::string> named;
        for (const TableEdit::LeftOut& line : ReadTableText(kind, text).leftOut) {
            named.push_back(std::to_string(line.line) + ": " + line.text + " | " +
                            line.rule.English());
        }
        return named;
    };
    EXPECT_EQ(leftOut(kE,
                      "C 6 12\r\n\r\n \t \r\n  Xx 0 5 \r\nXyz 9 9\r\nXx 9 1000\r\nXx "
                      "nine\r\nH 1 1"),
              (std::vector<std::string>{
                  "4: Xx 0 5 | the atomic number is not a whole number above 0",
                  "5: Xyz 9 9 | the symbol has more than 2 letters",
                  "6: Xx 9 1000 | the atomic weight is not above 0 and below 1000",
                  "7: Xx nine | a symbol, an atomic number and an atomic weight are needed",
                  "8: H 1 1 | the line is shorter than 6 characters"}));
    // "THF " plus 250 letters is 254 characters, over the 251 a solvent line allows, while the
    // first line stays.
    EXPECT_EQ(leftOut(kS, "none 00\r\nTHF " + std::string(250, 'C') + "\r\n"),
              (std::vector<std::string>{"2: THF " + std::string(250, 'C') +
                                        " | the line is longer than 251 characters"}));
    // Methyl7 is 7 characters, over 6, and M- has only one letter or digit. C-H3 holds a hyphen,
    // which is not a letter, digit or bracket.
    EXPECT_EQ(leftOut(kA, "Me CH3\r\nMethyl7 CH3\r\nEt\r\nM- CH3\r\nMe C-H3\r\n"),
              (std::vector<std::string>{
                  "2: Methyl7 CH3 | the name is longer than 6 characters",
                  "3: Et | a name and a formula are needed",
                  "4: M- CH3 | the name needs two or more letters or digits (and *)",
                  "5: Me C-H3 | the formula needs two or more letters or digits (and [ ])"}));
    EXPECT_EQ(leftOut(kA, "Me CH3\r\n"), std::vector<std::string>{});
    std::string full;
    for (int i = 0; i < kMaxElements + 2; ++i) {
        full += Symbol(i) + " 6 12\r\n";
    }
    // Lines past the capacity are not listed in leftOut, so a table filled past capacity names
    // nothing here.
    EXPECT_EQ(leftOut(kE, full), std::vector<std::string>{});
    // A number is its whole token, and a symbol is listed once: read as far as they go, or the
    // later line kept, another weight would be saved without a word.
    EXPECT_EQ(leftOut(kE, "C 6 12,011\r\nH 1 1.5x\r\nN 7x 14\r\nO 8 16\r\nO 8 17\r\n"),
              (std::vector<std::string>{
                  "1: C 6 12,011 | the atomic weight is not a number as written (decimals take a "
                  "point)",
                  "2: H 1 1.5x | the atomic weight is not a number as written (decimals take a "
                  "point)",
                  "3: N 7x 14 | the atomic number is not a whole number above 0",
                  "5: O 8 17 | the symbol is on line 4 already"}));
}

TEST(ReadTableTextTest, ElementFieldsAreRead) {
    const TableEdit edit = ReadTableText(kE, "Cl\t17\t35.450000\r\n");
    ASSERT_EQ(edit.elements.size(), 1u);
    EXPECT_EQ(edit.elements[0].atomicNumber, 17);
    // The text 35.450000 reads back as exactly the double 35.45.
    EXPECT_EQ(edit.elements[0].atomicWeight, 35.45);
}

TEST(TableTextTest, ShowsTheTablesInTheirFormats) {
    ElementTable elements;
    elements.elements = {{"C", 6, 12.011}, {"F", 9, 18.998403162}};
    elements.abbreviations = {{"Ph", "C6H5"}};
    const SolventTable solvents =
        testing::MakeSolventTable(elements, {{"none", "00"}, {"CH2Cl2", "CH2[Cl]2"}});
    // 18.998403162 is written with six decimals as 18.998403, so the text keeps only six places.
    EXPECT_EQ(TableText(kE, elements, solvents), "C\t6\t12.011000\r\nF\t9\t18.998403\r\n");
    EXPECT_EQ(TableText(kA, elements, solvents), "Ph\tC6H5\r\n");
    EXPECT_EQ(TableText(kS, elements, solvents), "none\t00\r\nCH2Cl2\tCH2[Cl]2\r\n");
}

TEST(TableTextTest, TheShippedTablesComeBackUnchanged) {
    const DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
    ASSERT_TRUE(shipped.status.ok());
    const ElementTable& elements = shipped.elements;
    const SolventTable& solvents = shipped.solvents;
    // For each kind, the shipped table is written as text, read, applied and written again. The
    // text, the nitrogen index and each solvent's counts must all match the originals.
    for (const TableKind kind : {kE, kA, kS}) {
        const EditedTables edited =
            ApplyTableEdit(kind, ReadTableText(kind, TableText(kind, elements, solvents)), elements,
                           solvents, false);
        EXPECT_EQ(TableText(kind, edited.elements, edited.solvents),
                  TableText(kind, elements, solvents));
        EXPECT_EQ(edited.elements.nitrogenIndex, elements.nitrogenIndex);
        for (std::size_t i = 0; i < solvents.solvents.size(); ++i) {
            EXPECT_EQ(edited.solvents.solvents[i].counts, solvents.solvents[i].counts);
        }
    }
}

TEST(ApplyTableEditTest, ElementsKeepTheIndexRuleAndSolventsGetNewCounts) {
    const ElementTable elements = testing::WholeWeightTable();  // C H N O: N at 2, O at 3
    const SolventTable solvents = testing::MakeSolventTable(elements, {{"none", "00"}});
    const EditedTables noNitrogen = ApplyTableEdit(
        kE, ReadTableText(kE, "C 6 12\r\nH 1 1\r\nO 8 16\r\n"), elements, solvents, false);
    EXPECT_EQ(noNitrogen.elements.oxygenIndex, 2);
    EXPECT_EQ(noNitrogen.elements.nitrogenIndex, 2);  // no nitrogen any more: the index stays
    // The solvent edit applies to the three-element tables, so methanol counts against C, H, O at
    // 0, 1, 2, giving 1, 4, 1.
    const EditedTables withMethanol =
        ApplyTableEdit(kS, ReadTableText(kS, "none 00\r\nMeOH CH4O\r\n"), noNitrogen.elements,
                       noNitrogen.solvents, false);
    const std::vector<Solvent>& rows = withMethanol.solvents.solvents;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].counts[0], 1);
    EXPECT_EQ(rows[1].counts[1], 4);
    EXPECT_EQ(rows[1].counts[2], 1);  // O is element 2 now
}

TEST(ElementListIsUsableTest, NeedsCarbonAndHydrogenFirstAndNitrogenAndOxygen) {
    // A usable list needs C at 0, H at 1, and N and O somewhere.
    EXPECT_TRUE(ElementListIsUsable(testing::WholeWeightTable().elements));
    // Each false case breaks one requirement: H before C, no N, no O, or an empty list.
    EXPECT_FALSE(ElementListIsUsable({{"H", 1, 1}, {"C", 6, 12}, {"N", 7, 14}, {"O", 8, 16}}));
    EXPECT_FALSE(ElementListIsUsable({{"C", 6, 12}, {"H", 1, 1}, {"O", 8, 16}}));
    EXPECT_FALSE(ElementListIsUsable({{"C", 6, 12}, {"H", 1, 1}, {"N", 7, 14}}));
    EXPECT_FALSE(ElementListIsUsable({}));
}

}  // namespace
}  // namespace carvex
