/*
 * These tests cover loading the data file, which holds a count followed by that many element
 * records (symbol, atomic number, weight), then a counted list of abbreviations (name, formula),
 * then a counted list of solvents (name, formula). `Load` feeds a string to `ReadDataStream` and
 * keeps the status and both tables. The success tests check the tables and the values worked out
 * from them: the nitrogen and oxygen indices and each solvent's element counts. A parameterised
 * table checks that each failure gives its exact message and returns no partial tables. The last
 * tests go through `ReadDataFile` with real paths, so the messages also name the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/data_file.h"
#include "core/text/limits.h"
#include "tests/support/test_tables.h"

#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"
namespace carvex {
namespace {

// Puts the reading's status and its two tables in one value, so each test can hold a whole load in
// a single const.
struct Loaded {
    Status result;
    ElementTable elements;
    SolventTable solvents;
};

// The text as a file whose last line is whole (a file that ends inside a line is refused).
Loaded Load(const std::string& text, bool ignoreCase = false) {
    std::istringstream in(text + "\n");
    // `ignoreCase` is passed through unchanged; it changes how letter case in solvent formulas is
    // read, as the letter-case test shows.
    DataFileReading read = ReadDataStream(in, ignoreCase);
    return {std::move(read.status), std::move(read.elements), std::move(read.solvents)};
}

// Joins `times` copies of `line`; zero or a negative count gives an empty string.
std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += line;
    }
    return text;
}

// This uses the CRLF, tab-separated layout that the writer produces, including its trailer of a
// blank line, a "modified" line and a blank line. The load still succeeds, so text after the last
// solvent record is not taken as data. Solvent row 0 is "none 00".
const std::string kSmallFile =
    "4\r\nC\t6\t12.011000\r\nH\t1\t1.008000\r\nN\t7\t14.007000\r\nO\t8\t15.999000\r\n"
    "2\r\nMe\tCH3\r\nEt\tC2H5\r\n"
    "3\r\nnone\t00\r\nEt2O\tEt2O\r\nMeCN\tC2H3N\r\n"
    "\r\nmodified Sat Dec 12 14:00:00 2026\r\n\r\n";

// Element counts are indexed in element-table order (C 0, H 1, N 2, O 3). Et2O expands Et to C2H5
// twice plus one O, giving C 4, H 10, O 1. MeCN has one N at index 2.
TEST(ReadDataFileTest, LoadsTablesAndWorksOutSolventCounts) {
    const Loaded loaded = Load(kSmallFile);
    ASSERT_TRUE(loaded.result.ok()) << loaded.result.message();
    ASSERT_EQ(loaded.elements.elements.size(), 4u);
    EXPECT_EQ(loaded.elements.elements[2].symbol, "N");
    EXPECT_EQ(loaded.elements.elements[2].atomicNumber, 7);
    EXPECT_EQ(loaded.elements.elements[3].atomicWeight, 15.999);
    EXPECT_EQ(loaded.elements.nitrogenIndex, 2);
    EXPECT_EQ(loaded.elements.oxygenIndex, 3);
    ASSERT_EQ(loaded.elements.abbreviations.size(), 2u);
    EXPECT_EQ(loaded.elements.abbreviations[1].name, "Et");
    EXPECT_EQ(loaded.elements.abbreviations[1].formula, "C2H5");
    ASSERT_EQ(loaded.solvents.solvents.size(), 3u);
    // Solvent formulas may use abbreviations; the table keeps the formula as typed.
    EXPECT_EQ(loaded.solvents.solvents[1].formula, "Et2O");
    EXPECT_EQ(loaded.solvents.solvents[1].counts[0], 4);
    EXPECT_EQ(loaded.solvents.solvents[1].counts[1], 10);
    EXPECT_EQ(loaded.solvents.solvents[1].counts[3], 1);
    EXPECT_EQ(loaded.solvents.solvents[2].counts[2], 1);
    EXPECT_EQ(loaded.solvents.solvents[0].counts, ElementCounts{});
}

// Spaces, tabs, blank lines and line breaks all separate tokens in the same way, so these
// differently laid out texts must give the tables of `kSmallFile`.
TEST(ReadDataFileTest, LineStructureDoesNotMatter) {
    const Loaded blanks = Load(
        "4 C 6 12.011 H 1 1.008 N 7 14.007 O 8 15.999 2 Me CH3 Et C2H5 3 none 00 Et2O Et2O MeCN "
        "C2H3N");
    const Loaded lines = Load(
        "4\nC\n6\n12.011\n\nH 1\n1.008 N\t7 14.007 O 8 15.999\n2 Me\nCH3\n"
        "Et C2H5 3\nnone 00\nEt2O Et2O\nMeCN C2H3N");
    const Loaded reference = Load(kSmallFile);
    // Only symbols, weights and solvent counts are compared with the reference; the abbreviation
    // lists are not checked here.
    for (const Loaded* loaded : {&blanks, &lines}) {
        ASSERT_TRUE(loaded->result.ok());
        ASSERT_EQ(loaded->elements.elements.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(loaded->elements.elements[i].symbol, reference.elements.elements[i].symbol);
            EXPECT_EQ(loaded->elements.elements[i].atomicWeight,
                      reference.elements.elements[i].atomicWeight);
        }
        ASSERT_EQ(loaded->solvents.solvents.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(loaded->solvents.solvents[i].counts, reference.solvents.solvents[i].counts);
        }
    }
}

// The `s` suffix keeps the embedded zero bytes in the std::string; a plain literal would stop at
// the first one.
TEST(ReadDataFileTest, AZeroByteSeparatesTokens) {
    using namespace std::string_literals;
    // Read as 2 elements (C 6 12, H 1 1), 0 abbreviations and 1 solvent whose name is Me and
    // formula is OH; the final CH4O is left over after the last record.
    const Loaded loaded = Load("2 C 6 12 H\0 1 1 0 1 Me\0OH CH4O"s);
    ASSERT_TRUE(loaded.result.ok()) << loaded.result.message();
    EXPECT_EQ(loaded.elements.elements[1].symbol, "H");
    ASSERT_EQ(loaded.solvents.solvents.size(), 1u);
    EXPECT_EQ(loaded.solvents.solvents[0].name, "Me");
    EXPECT_EQ(loaded.solvents.solvents[0].formula, "OH");
}

// A count of -4 reads no abbreviation records instead of failing, so the next token, 0, is the
// solvent count.
TEST(ReadDataFileTest, NegativeCountsReadNoRecords) {
    const Loaded loaded = Load("2 C 6 12 H 1 1 -4 0");
    ASSERT_TRUE(loaded.result.ok());
    EXPECT_TRUE(loaded.elements.abbreviations.empty());
    EXPECT_TRUE(loaded.solvents.solvents.empty());
}

TEST(ReadDataFileTest, TablesAtCapacityLoad) {
    std::string elements = "C 6 12.011\nH 1 1.008\n";
    // The letters come from i / 26 and i % 26, so each i gives its own pair: i = 2 gives Ac, i =
    // 27 gives Bb, and i = 117 gives En. Because the loop starts at 2 it never makes Aa or Ab, so
    // no symbol appears twice.
    for (int i = 2; i < kMaxElements; ++i) {  // Ac, Ad, ...: each symbol once
        elements += std::string{static_cast<char>('A' + i / 26), static_cast<char>('a' + i % 26)} +
                    " 50 100\n";
    }
    const std::string text =
        "118\n" + elements + "64\n" + Repeat("Ab C2\n", 64) + "64\n" + Repeat("S CH4\n", 64);
    const Loaded loaded = Load(text);
    ASSERT_TRUE(loaded.result.ok()) << loaded.result.message();
    EXPECT_EQ(loaded.elements.elements.size(), 118u);
    EXPECT_EQ(loaded.elements.abbreviations.size(), 64u);
    EXPECT_EQ(loaded.solvents.solvents.size(), 64u);
}

// `name` labels the generated test; `text` is fed to the reader unchanged, and `message` is the
// exact status text expected.
struct FailureCase {
    const char* name;
    std::string text;
    std::string message;
};

// gtest finds this overload by argument-dependent lookup and prints only the case name, so failure
// output does not dump texts of many kilobytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadDataFileFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Unlike `Load`, this adds no final newline. Cases whose records stop early still report the
// format error and not the cut-short message. That message appears only when every record is
// present but the last line has no end.
TEST_P(ReadDataFileFailureTest, FailsWithItsMessageAndNoTables) {
    const FailureCase& c = GetParam();
    std::istringstream in(c.text);
    const DataFileReading read = ReadDataStream(in, false);
    ASSERT_FALSE(read.status.ok());
    EXPECT_EQ(read.status.message(), c.message);
    // Nothing half read comes with the failure.
    EXPECT_TRUE(read.elements.elements.empty());
    EXPECT_TRUE(read.elements.abbreviations.empty());
    EXPECT_TRUE(read.solvents.solvents.empty());
}

// The load error of a file whose data stops following the format on `line`.
std::string Damaged(int line) {
    return std::string(kDataFileIoError) + "\nline " + std::to_string(line) +
           ": the data does not follow the file's format here";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadDataFileFailureTest,
    ::testing::Values(
        FailureCase{"TooManyElements", "119\n" + Repeat("C 6 12\n", 119) + "0 0",
                    "Too much elements: MAX 118\n"},
        FailureCase{"TooManyAbbreviations", "2 C 6 12 H 1 1 129\n" + Repeat("Ab C\n", 129) + "0",
                    "Too much Abbreviations: MAX 128\n"},
        FailureCase{"TooManySolvents", "2 C 6 12 H 1 1 0 65\n" + Repeat("S CH4\n", 65),
                    "Too much additional solvents: MAX 64\n"},
        // The count decides, before any record is read.
        FailureCase{"HugeCountFailsAtOnce", "2147483647", "Too much elements: MAX 118\n"},
        FailureCase{"EmptyFile", "", Damaged(1)},
        // Read as 0, letters would shift the rest of the file into the wrong lists.
        FailureCase{"LettersAsElementCount", "two C 6 12 H 1 1 0 0", Damaged(1)},
        FailureCase{"LettersAsAbbreviationCount", "2 C 6 12 H 1 1 none 1 Me2O C2H6O", Damaged(1)},
        FailureCase{"LettersAsSolventCount", "2 C 6 12 H 1 1 0 all", Damaged(1)},
        FailureCase{"OnlyWhiteSpace", " \r\n\t\r\n  ", Damaged(3)},
        FailureCase{"EndsInsideElements", "3 C 6 12 H 1 1", Damaged(1)},
        FailureCase{"EndsInsideARecord", "2 C 6 12 H 1", Damaged(1)},
        FailureCase{"EndsBeforeAbbreviationCount", "2 C 6 12 H 1 1", Damaged(1)},
        FailureCase{"EndsInsideAbbreviations", "2 C 6 12 H 1 1 2 Me CH3 Et", Damaged(1)},
        FailureCase{"EndsBeforeSolventCount", "2 C 6 12 H 1 1 0", Damaged(1)},
        FailureCase{"EndsInsideSolvents", "2 C 6 12 H 1 1 0 2 none 00", Damaged(1)},
        // A number is its whole token: read as far as it goes, 12,011 would weigh 12.
        FailureCase{"WeightNotANumber", "2 C 6 carbon H 1 1 0 0\n",
                    "I/O Error CVX.dat\nline 1: The atomic weight of C, \"carbon\", is not a "
                    "number (decimals take a point)."},
        FailureCase{"WeightWithADecimalComma", "2\nC 6 12,011\nH 1 1\n0 0\n",
                    "I/O Error CVX.dat\nline 2: The atomic weight of C, \"12,011\", is not a "
                    "number (decimals take a point)."},
        FailureCase{"WeightWithTextAfterIt", "2\nC 6 12.5garbage\nH 1 1\n0 0\n",
                    "I/O Error CVX.dat\nline 2: The atomic weight of C, \"12.5garbage\", is not "
                    "a number (decimals take a point)."},
        FailureCase{"WeightAsAPercentage", "2\nC 6 12\nH 1 1.1%\n0 0\n",
                    "I/O Error CVX.dat\nline 3: The atomic weight of H, \"1.1%\", is not a "
                    "number (decimals take a point)."},
        FailureCase{"AtomicNumberNotANumber", "2 C six 12 H 1 1 0 0\n",
                    "I/O Error CVX.dat\nline 1: The atomic number of C, \"six\", is not a whole "
                    "number."},
        FailureCase{"CountWithTextAfterIt", "2x C 6 12 H 1 1 0 0\n", Damaged(1)},
        // With a symbol twice, which line a formula's symbol means would depend on the lookup.
        FailureCase{"SymbolTwice", "3\nC 6 12\nN 7 14\nN 7 15\n0 0\n",
                    "I/O Error CVX.dat\nline 4: N is listed a second time (first on line 3)."},
        // A file cut inside its last token (CS2 read as CS) cannot be told from a whole one.
        FailureCase{"EndsInsideTheLastLine", "2\nC 6 12\nH 1 1\n0\n1\nCS2 CS",
                    "I/O Error CVX.dat\nline 6: the file ends inside this line: it may have been "
                    "cut short"},
        // Weights outside (0, 1000) would make every percentage nonsense, nan or inf.
        FailureCase{
            "WeightBeyondTheRangeOfNumbers", "2 C 6 1e999 H 1 1 0 0",
            "I/O Error CVX.dat\nline 1: The atomic weight of C, 1e999, is not above 0 and below "
            "1000."},
        FailureCase{
            "WeightHuge", "2 C 6 1e308 H 1 1 0 0",
            "I/O Error CVX.dat\nline 1: The atomic weight of C, 1e308, is not above 0 and below "
            "1000."},
        FailureCase{
            "Weight1000", "2 C 6 12 H 1 1000 0 0",
            "I/O Error CVX.dat\nline 1: The atomic weight of H, 1000, is not above 0 and below "
            "1000."},
        FailureCase{
            "WeightZero", "2 C 6 0 H 1 1 0 0",
            "I/O Error CVX.dat\nline 1: The atomic weight of C, 0, is not above 0 and below 1000."},
        // Written with six decimals it would show as 0.000000 and not load back.
        FailureCase{
            "WeightShowingAsZero", "2 C 6 0.0000004 H 1 1 0 0",
            "I/O Error CVX.dat\nline 1: The atomic weight of C, 0.0000004, is not above 0 and "
            "below 1000."},
        FailureCase{
            "WeightShowingAs1000", "2 C 6 999.9999996 H 1 1 0 0",
            "I/O Error CVX.dat\nline 1: The atomic weight of C, 999.9999996, is not above 0 and "
            "below 1000."},
        FailureCase{
            "WeightNegative", "2 C 6 -12 H 1 1 0 0",
            "I/O Error CVX.dat\nline 1: The atomic weight of C, -12, is not above 0 and below "
            "1000."},
        FailureCase{"NumberTokenOver512", "2 C 6 " + std::string(513, '1') + " H 1 1 0 0",
                    Damaged(1)},
        FailureCase{"SymbolTooLong", "2 Cab 6 12 H 1 1 0 0", Damaged(1)},
        FailureCase{"AbbreviationNameTooLong", "2 C 6 12 H 1 1 1 Abcdefg C 0", Damaged(1)},
        FailureCase{"AbbreviationFormulaTooLong",
                    "2 C 6 12 H 1 1 1 Ab " + std::string(256, 'C') + " 0", Damaged(1)},
        FailureCase{"SolventNameTooLong", "2 C 6 12 H 1 1 0 1 " + std::string(32, 'S') + " CH4",
                    Damaged(1)},
        FailureCase{"SolventFormulaTooLong", "2 C 6 12 H 1 1 0 1 S " + std::string(256, 'C'),
                    Damaged(1)}),
    testing::CaseName{});

// These are the longest fields that load: a 2-letter symbol, a 6-letter abbreviation name, a
// 255-letter formula and a 31-letter solvent name. 255 H atoms give a count of 255 at index 1.
TEST(ReadDataFileTest, FieldsAtTheirLongestLoad) {
    const std::string text = "2 Cl 17 35.45 H 1 1 1 Abcdef " + std::string(255, 'C') +
                             " 2 none 00 " + std::string(31, 'S') + " " + std::string(255, 'H');
    const Loaded loaded = Load(text);
    ASSERT_TRUE(loaded.result.ok()) << loaded.result.message();
    EXPECT_EQ(loaded.elements.abbreviations[0].formula.size(), 255u);
    EXPECT_EQ(loaded.solvents.solvents[1].name.size(), 31u);
    EXPECT_EQ(loaded.solvents.solvents[1].counts[1], 255);
}

TEST(ReadDataFileTest, MissingNitrogenKeepsTheEarlierIndex) {
    // Without an element of atomic number 7 nitrogen figures come from the index as it was,
    // which is 0 (carbon) in a program that has just started.
    const Loaded loaded = Load("3 C 6 12 H 1 1 O 8 16 0 0");
    ASSERT_TRUE(loaded.result.ok());
    EXPECT_EQ(loaded.elements.nitrogenIndex, 0);
    // O is the third element read, so its index is 2.
    EXPECT_EQ(loaded.elements.oxygenIndex, 2);
}

TEST(ReadDataFileTest, DuplicateAtomicNumbersLastOneWins) {
    // N (index 2) and X (index 3) both have atomic number 7, and the later one sets the index. The
    // symbols differ, so this does not hit the duplicate-symbol failure, which compares symbols
    // only.
    const Loaded loaded = Load("5 C 6 12 H 1 1 N 7 14 X 7 15 O 8 16 0 0");
    ASSERT_TRUE(loaded.result.ok());
    EXPECT_EQ(loaded.elements.nitrogenIndex, 3);
}

// The file loads; the solvent counts nothing and says why, and row 0 (no solvent) is not read.
TEST(ReadDataFileTest, ASolventWithAnUnknownSymbolSaysWhy) {
    // Only C and H are known, and the problem names O, the first unknown symbol in formula order,
    // not S. The failed solvent's counts are left all zero.
    const Loaded loaded = Load("2 C 6 12 H 1 1 0 2 none 00 DMSO C2H6OS");
    ASSERT_TRUE(loaded.result.ok());
    EXPECT_EQ(loaded.solvents.solvents[0].problem, "");
    EXPECT_EQ(loaded.solvents.solvents[1].counts, ElementCounts{});
    EXPECT_EQ(loaded.solvents.solvents[1].problem, "O is not in the element table.");
    // `UnreadableEntries` turns each entry that has a problem into a message naming the kind of
    // entry and its name, and `EnglishTexts` gives their English text.
    EXPECT_EQ(
        EnglishTexts(UnreadableEntries(loaded.elements, loaded.solvents, false)),
        std::vector<std::string>{"The formula of the solvent DMSO cannot be read: O is not in "
                                 "the element table."});
}

TEST(ReadDataFileTest, AnAbbreviationIsReadAsItStandsInAFormula) {
    // Bn's formula holds Ph, which is put in as it stands: P and an unknown h.
    const Loaded loaded = Load("2 C 6 12 H 1 1 2 Ph C6H5 Bn PhCH2 1 none 00");
    ASSERT_TRUE(loaded.result.ok());
    EXPECT_EQ(EnglishTexts(UnreadableEntries(loaded.elements, loaded.solvents, false)),
              std::vector<std::string>{"The formula of the abbreviation Bn cannot be read: Ph is "
                                       "not in the element table."});
}

TEST(ReadDataFileTest, SolventFormulasFollowTheLetterCaseOption) {
    // Cl is element index 2. The bracketed [Cl] in CH2[Cl]2 reads the same under both settings, as
    // the final check shows.
    const std::string text = "3 C 6 12 H 1 1 Cl 17 35.45 0 3 none 00 CHCl3 CHCl3 CH2Cl2 CH2[Cl]2";
    const Loaded off = Load(text, false);
    const Loaded on = Load(text, true);
    EXPECT_EQ(off.solvents.solvents[1].counts[2], 3);
    EXPECT_TRUE(off.solvents.solvents[1].problem.empty());
    // CHCL3 is C, H, C and an unknown L: the file loads, the solvent says why it cannot be used.
    ASSERT_TRUE(on.result.ok());
    EXPECT_EQ(on.solvents.solvents[1].counts, ElementCounts{});
    EXPECT_EQ(on.solvents.solvents[1].problem, "L is not in the element table.");
    EXPECT_EQ(off.solvents.solvents[2].counts, on.solvents.solvents[2].counts);
}

TEST(ReadDataFileTest, MissingFileIsAnIoErrorNamingTheFile) {
    // `CARVEX_TEST_DATA_DIR` is a folder path defined for the test build; the file inside it does
    // not exist.
    const std::filesystem::path missing =
        std::filesystem::path(CARVEX_TEST_DATA_DIR) / "no-such-file.dat";
    const Status result = ReadDataFile(missing, false).status;
    ASSERT_FALSE(result.ok());
    // The message is the error constant, a newline, the path, and the text for a missing file.
    EXPECT_EQ(result.message(), std::string(kDataFileIoError) + "\n" + missing.string() +
                                    ": No such file or directory");
}

// A damaged file says which file, and the line where it stops following the format.
TEST(ReadDataFileTest, ADamagedFileNamesItselfAndTheLine) {
    const testing::TempFolder folder;
    const std::filesystem::path path = folder / "cvx.dat";
    std::ofstream(path) << "2\nC 6 12\nH 1 1\n1\nMe CH3\n2\nnone 00\n";
    const Status result = ReadDataFile(path, false).status;
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.message(), std::string(kDataFileIoError) + "\n" + path.string() +
                                    ": line 8: the data does not follow the file's format here");
}

TEST(ReadDataFileTest, DirectoryIsAnIoError) {
    // Passing a folder gives a message of its own instead of a read error.
    const Status result = ReadDataFile(CARVEX_TEST_DATA_DIR, false).status;
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.message(), std::string(kDataFileIoError) + "\n" + CARVEX_TEST_DATA_DIR +
                                    ": a folder, not a regular file");
}

}  // namespace
}  // namespace carvex
