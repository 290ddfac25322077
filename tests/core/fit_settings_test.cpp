/*
 * Checks the fit settings: a journal style, an optional tolerance and one scatter value per
 * element from carbon on. Text is read line by line; a line that is not understood is named with
 * its number and leaves its setting at the default, while the other lines still apply. Formatting
 * writes the journal and the scatter, and the tolerance only when one is set, so settings read
 * back equal and an unset tolerance keeps following the journal. A missing file gives the
 * defaults, and a byte-order mark before the first line is skipped.
 */
#include "core/files/fit_settings.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

namespace carvex {
namespace {

TEST(FitSettingsTest, DefaultsAreTheJournalsAndTheStudysScatter) {
    const FitSettings settings;
    EXPECT_EQ(settings.journal, JournalStyle::kAcs);
    // With no tolerance set, the journal decides: 0.4 for ACS and 0.3 for RSC. A tolerance set by
    // hand, here 0.5, wins over either.
    EXPECT_EQ(settings.toleranceInForce(), 0.4);
    FitSettings rsc;
    rsc.journal = JournalStyle::kRsc;
    EXPECT_EQ(rsc.toleranceInForce(), 0.3);
    rsc.tolerance = 0.5;
    EXPECT_EQ(rsc.toleranceInForce(), 0.5);
    EXPECT_EQ(settings.scatter, DefaultScatter());
    EXPECT_EQ(settings.scatter[kChlorine], 0.25);
}

struct TextCase {
    const char* name;
    const char* text;
    JournalStyle journal;
    // nullopt means none was read, so toleranceInForce falls back on the journal's value.
    std::optional<double> tolerance;
    std::vector<double> scatter;  // from carbon on; the elements past these keep the default
    std::vector<std::string> problems;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class FitSettingsTextTest : public ::testing::TestWithParam<TextCase> {};

// Each problem must match in order and wording, compared through its English text.
TEST_P(FitSettingsTextTest, ReadsWhatItUnderstandsAndNamesTheRest) {
    const TextCase& c = GetParam();
    const FitSettingsReading reading = ReadFitSettingsText(c.text);
    EXPECT_EQ(reading.settings.journal, c.journal) << c.name;
    EXPECT_EQ(reading.settings.tolerance, c.tolerance) << c.name;
    AnalysedValues scatter = DefaultScatter();
    // The case lists only the leading values. Copying them over the defaults builds the whole
    // expected array, so an empty list means all defaults.
    std::copy(c.scatter.begin(), c.scatter.end(), scatter.begin());
    EXPECT_EQ(reading.settings.scatter, scatter) << c.name;
    EXPECT_EQ(EnglishTexts(reading.problems), c.problems) << c.name;
}

// BadLinesKeepTheirDefaults shows the refusals side by side: an unknown journal, tolerance 0 and
// -1, two scatter values, which are too few, and a scatter line with a non-number are each named,
// while the last tolerance, 0.2, is the one kept. Tolerance 101 and eleven scatter values are
// refused too, and a decimal comma reads as a point.
const TextCase kTextCases[] = {
    {"Empty", "", JournalStyle::kAcs, std::nullopt, {0.25, 0.25, 0.25, 0.25}, {}},
    {"All",
     "journal RSC\ntolerance 0.35\nscatter 0.3 0.2 0.15\n",
     JournalStyle::kRsc,
     0.35,
     {0.3, 0.2, 0.15, 0.25},
     {}},
    {"WithSulfur",
     "scatter 0.3 0.2 0.15 0.35\n",
     JournalStyle::kAcs,
     std::nullopt,
     {0.3, 0.2, 0.15, 0.35},
     {}},
    {"CommentsBlanksAndCrLf",
     "# mine\r\n\r\n  journal   rsc  # as the group writes\r\n",
     JournalStyle::kRsc,
     std::nullopt,
     {0.25, 0.25, 0.25, 0.25},
     {}},
    {"BadLinesKeepTheirDefaults",
     "journal Nature\ntolerance 0\ntolerance -1\nscatter 0.1 0.2\nscatter 0.1 x 0.2\nsigma 1\n"
     "tolerance 0.2\n",
     JournalStyle::kAcs,
     0.2,
     {0.25, 0.25, 0.25, 0.25},
     {"line 1: not understood, the default is used: \"journal Nature\"",
      "line 2: not understood, the default is used: \"tolerance 0\"",
      "line 3: not understood, the default is used: \"tolerance -1\"",
      "line 4: not understood, the default is used: \"scatter 0.1 0.2\"",
      "line 5: not understood, the default is used: \"scatter 0.1 x 0.2\"",
      "line 6: not understood, the default is used: \"sigma 1\""}},
    {"NumbersWithAComma",
     "tolerance 0,35\n",
     JournalStyle::kAcs,
     0.35,
     {0.25, 0.25, 0.25, 0.25},
     {}},
    {"OtherElements",
     "scatter 0.3 0.2 0.15 0.35 0.4 0.25 0.3\n",
     JournalStyle::kAcs,
     std::nullopt,
     {0.3, 0.2, 0.15, 0.35, 0.4, 0.25, 0.3},
     {}},
    {"MoreThanTheElements",
     "scatter 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3 0.3\n",
     JournalStyle::kAcs,
     std::nullopt,
     {},
     {"line 1: not understood, the default is used: \"scatter 0.3 0.3 0.3 0.3 0.3 0.3 0.3 "
      "0.3 0.3 0.3 0.3\""}},
    {"BeyondAHundred",
     "tolerance 101\n",
     JournalStyle::kAcs,
     std::nullopt,
     {0.25, 0.25, 0.25, 0.25},
     {"line 1: not understood, the default is used: \"tolerance 101\""}},
};

INSTANTIATE_TEST_SUITE_P(Table, FitSettingsTextTest, ::testing::ValuesIn(kTextCases),
                         testing::CaseName{});

TEST(FitSettingsTest, WrittenSettingsReadBack) {
    FitSettings settings;
    settings.journal = JournalStyle::kRsc;
    settings.tolerance = 0.35;
    settings.scatter[kCarbon] = 0.3;
    settings.scatter[kHydrogen] = 0.125;
    settings.scatter[kNitrogen] = 0.2;
    settings.scatter[kSulfur] = 0.4;
    // Four scatter values are written even at their defaults. With chlorine changed, the values
    // run on through chlorine, the seventh, and the two between are filled with 0.25.
    EXPECT_EQ(FormatFitSettings(settings),
              "journal RSC\ntolerance 0.35\nscatter 0.3 0.125 0.2 0.4\n");
    // An element past sulfur is written, with those before it, only where it is not the default.
    settings.scatter[kChlorine] = 0.3;
    EXPECT_EQ(FormatFitSettings(settings),
              "journal RSC\ntolerance 0.35\nscatter 0.3 0.125 0.2 0.4 0.25 0.25 0.3\n");
    const testing::TempFolder folder;
    const std::filesystem::path path = folder / "carvex.conf";
    ASSERT_TRUE(WriteFitSettingsFile(path, settings).ok());
    const FitSettingsReading read = ReadFitSettingsFile(path);
    EXPECT_TRUE(read.status.ok());
    // A file the program wrote reads without a single problem line.
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.settings.journal, settings.journal);
    EXPECT_EQ(read.settings.tolerance, settings.tolerance);
    EXPECT_EQ(read.settings.scatter, settings.scatter);
    // The journal's own tolerance is not written, so it follows the journal.
    EXPECT_EQ(FormatFitSettings(FitSettings{}), "journal ACS\nscatter 0.25 0.25 0.25 0.25\n");
}

// An editor's byte-order mark before the first line is no part of it: RSC stays RSC.
TEST(FitSettingsTest, AByteOrderMarkIsNoPartOfTheFirstLine) {
    const testing::TempFolder folder;
    const std::filesystem::path path = folder / "carvex.conf";
    // The three bytes before journal are the mark; were they kept, the first line would not read
    // as RSC.
    std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBFjournal RSC\ntolerance 0.3\n";
    const FitSettingsReading read = ReadFitSettingsFile(path);
    EXPECT_TRUE(read.status.ok());
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.settings.journal, JournalStyle::kRsc);
}

TEST(FitSettingsTest, AMissingFileGivesTheDefaultsAndAFolderIsRefused) {
    const testing::TempFolder folder;
    const std::filesystem::path missing = folder / "carvex.conf";
    const FitSettingsReading none = ReadFitSettingsFile(missing);
    // A missing file is no error: the status is ok and the defaults are used.
    EXPECT_TRUE(none.status.ok());
    EXPECT_EQ(none.settings.journal, JournalStyle::kAcs);
    // The folder itself is passed as the file, and reading it fails with a message saying so.
    const FitSettingsReading notAFile = ReadFitSettingsFile(folder.path());
    EXPECT_FALSE(notAFile.status.ok());
    EXPECT_NE(notAFile.status.message().English().find("a folder, not a regular file"),
              std::string::npos)
        << notAFile.status.message();
}

}  // namespace
}  // namespace carvex
