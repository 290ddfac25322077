/*
 * These tests check writing the data file. `FormatDataFile` turns the element and solvent tables
 * plus a given time stamp into CRLF text: counted, tab-separated records with weights to six
 * decimals, then a "modified" trailer. `WriteDataFile` stores that text at a path and reports
 * failures as a `Status`. Round trips through the reader check what survives, including that a
 * second write gives the same bytes apart from the stamp. `ScratchDirectory` gives each test its
 * own folder and removes it afterwards, so folder listings can show that only the target file is
 * left.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/files/data_file.h"
#include "tests/support/batch_fixture.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

namespace fs = std::filesystem;

// The fields are filled by hand and never normalised, so the weekday must be passed in; the
// formatter prints the day name from `tm_wday`, where 0 is Sunday and 4 is Thursday. `tm_year`
// counts from 1900 and `tm_mon` from 0.
std::tm Stamp(int year, int month, int day, int weekday, int hour, int minute, int second) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_wday = weekday;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

std::string ReadBytes(const fs::path& path) {
    // Binary mode returns the CRLF line ends byte for byte on every platform.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScratchDirectory {
  public:
    // The folder is named after the running test, so each test writes into a folder of its own.
    ScratchDirectory() : m_path(fs::path(::testing::TempDir()) / ("carvex-writer-" + Unique())) {
        fs::create_directories(m_path);
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        // Owner permissions on the folder are restored before removal so a narrowed mode cannot
        // block it. Errors are ignored so the destructor never throws.
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

  private:
    static std::string Unique() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    fs::path m_path;
};

TEST(FormatDataFileTest, WritesTheExactLayout) {
    ElementTable elements;
    // At six decimals 1.00794 is written as 1.007940 and 18.998403162 as 18.998403.
    elements.elements = {{"C", 6, 12.011}, {"H", 1, 1.00794}, {"F", 9, 18.998403162}};
    elements.abbreviations = {{"Me", "CH3"}};
    SolventTable solvents;
    solvents.solvents.resize(2);
    solvents.solvents[0].name = "none";
    solvents.solvents[0].formula = "00";
    solvents.solvents[1].name = "CH2Cl2";
    solvents.solvents[1].formula = "CH2[Cl]2";

    // Weekday 4 prints Thu, and single-digit fields are zero-padded, so 9, 7, 3 print as 09:07:03.
    EXPECT_EQ(FormatDataFile(elements, solvents, Stamp(2026, 3, 5, 4, 9, 7, 3)),
              "3\r\n"
              "C\t6\t12.011000\r\n"
              "H\t1\t1.007940\r\n"
              "F\t9\t18.998403\r\n"
              "1\r\n"
              "Me\tCH3\r\n"
              "2\r\n"
              "none\t00\r\n"
              "CH2Cl2\tCH2[Cl]2\r\n"
              "\r\n"
              "modified Thu Mar 05 09:07:03 2026\r\n"
              "\r\n");
}

TEST(FormatDataFileTest, EmptyTablesWriteZeroCounts) {
    // Empty tables still write all three counts and the trailer.
    EXPECT_EQ(FormatDataFile({}, {}, Stamp(2026, 12, 31, 0, 23, 59, 59)),
              "0\r\n0\r\n0\r\n\r\nmodified Sun Dec 31 23:59:59 2026\r\n\r\n");
}

TEST(WriteDataFileTest, RoundTripGivesTheSameTablesWithWeightsToSixDecimals) {
    ScratchDirectory directory;
    const fs::path path = directory.path() / "cvx.dat";
    ElementTable elements = testing::SmallElementTable();
    // Written to six decimals this becomes 1.007941, which is what the reader must give back.
    elements.elements[1].atomicWeight = 1.00794123456;
    // `MakeSolventTable` works out each solvent's counts from `elements`, so the counts after the
    // round trip can be compared with these.
    const SolventTable solvents = testing::MakeSolventTable(
        elements, {{"none", "00"}, {"CH2Cl2", "CH2[Cl]2"}, {"Et2O", "Et2O"}});
    ASSERT_TRUE(WriteDataFile(path, elements, solvents).ok());

    const DataFileReading read = ReadDataFile(path, false);
    ASSERT_TRUE(read.status.ok());
    const ElementTable& readElements = read.elements;
    const SolventTable& readSolvents = read.solvents;
    ASSERT_EQ(readElements.elements.size(), elements.elements.size());
    for (std::size_t i = 0; i < elements.elements.size(); ++i) {
        EXPECT_EQ(readElements.elements[i].symbol, elements.elements[i].symbol);
        EXPECT_EQ(readElements.elements[i].atomicNumber, elements.elements[i].atomicNumber);
    }
    EXPECT_EQ(readElements.elements[0].atomicWeight, 12.011);
    EXPECT_EQ(readElements.elements[1].atomicWeight, 1.007941);
    ASSERT_EQ(readElements.abbreviations.size(), 3u);
    EXPECT_EQ(readElements.abbreviations[2].name, "Ph");
    EXPECT_EQ(readElements.abbreviations[2].formula, "C6H5");
    ASSERT_EQ(readSolvents.solvents.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(readSolvents.solvents[i].name, solvents.solvents[i].name);
        EXPECT_EQ(readSolvents.solvents[i].formula, solvents.solvents[i].formula);
        EXPECT_EQ(readSolvents.solvents[i].counts, solvents.solvents[i].counts);
    }
    EXPECT_EQ(readElements.nitrogenIndex, elements.nitrogenIndex);
    EXPECT_EQ(readElements.oxygenIndex, elements.oxygenIndex);

    // Writing what was read gives the same bytes but for the time stamp.
    const std::string first = ReadBytes(path);
    ASSERT_TRUE(WriteDataFile(path, readElements, readSolvents).ok());
    const std::string second = ReadBytes(path);
    // Everything before "modified" must match; only the time stamp line may differ.
    EXPECT_EQ(first.substr(0, first.find("modified")), second.substr(0, second.find("modified")));
    // After both writes the folder holds only cvx.dat, so no side file is left behind.
    EXPECT_EQ(testing::FolderEntries(directory.path()), std::vector<std::string>{"cvx.dat"});
}

TEST(WriteDataFileTest, TheExtremeWeightsReadBackAsWritten) {
    ElementTable elements;
    // These weights sit at the ends of the allowed range at six decimals: 1e-6 writes as 0.000001,
    // above 0, and 999.999999 stays below 1000, so both read back and write the same text.
    elements.elements = {{"C", 6, 999.999999}, {"H", 1, 1e-6}};
    const std::string first = FormatDataFile(elements, {}, Stamp(2026, 1, 1, 4, 0, 0, 0));
    std::istringstream in(first);
    const DataFileReading read = ReadDataStream(in, false);
    ASSERT_TRUE(read.status.ok());
    EXPECT_EQ(FormatDataFile(read.elements, {}, Stamp(2026, 1, 1, 4, 0, 0, 0)), first);
}

TEST(WriteDataFileTest, ReplacesAnExistingFileWhole) {
    ScratchDirectory directory;
    const fs::path path = directory.path() / "cvx.dat";
    // The old content is far longer than the new table. No 'x' may remain, so the write must leave
    // no tail of the old bytes.
    std::ofstream(path, std::ios::binary) << std::string(100000, 'x');
    ASSERT_TRUE(WriteDataFile(path, testing::WholeWeightTable(), {}).ok());
    const std::string written = ReadBytes(path);
    EXPECT_EQ(written.rfind("4\r\nC\t6\t12.000000\r\n", 0), 0u);
    EXPECT_EQ(written.find('x'), std::string::npos);
}

TEST(WriteDataFileTest, KeepsThePermissionsOfTheFileItReplaces) {
#if defined(_WIN32)
    // `GTEST_SKIP` ends the test here on Windows.
    GTEST_SKIP() << "Windows files have a read-only attribute, not owner, group and other modes";
#endif
    ScratchDirectory directory;
    const fs::path path = directory.path() / "cvx.dat";
    std::ofstream(path, std::ios::binary) << "old";
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, mode);
    ASSERT_TRUE(WriteDataFile(path, testing::WholeWeightTable(), {}).ok());
    EXPECT_EQ(fs::status(path).permissions(), mode);
}

TEST(WriteDataFileTest, ReadOnlyFileIsLeftIntactAndReported) {
    ScratchDirectory directory;
    const fs::path path = directory.path() / "cvx.dat";
    std::ofstream(path, std::ios::binary) << "old contents";
    // The file is read-only for everyone, so the write must fail, keep the old bytes and leave no
    // extra file in the folder.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(WriteDataFile(path, testing::WholeWeightTable(), {}).ok());
    EXPECT_EQ(ReadBytes(path), "old contents");
    EXPECT_EQ(testing::FolderEntries(directory.path()), std::vector<std::string>{"cvx.dat"});
}

TEST(WriteDataFileTest, MissingDirectoryIsReported) {
    ScratchDirectory directory;
    const Status written =
        WriteDataFile(directory.path() / "gone" / "cvx.dat", testing::WholeWeightTable(), {});
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.kind(), FailureKind::kFile);
    // The message must name the file, so a missing folder is reported in terms of the path asked
    // for.
    EXPECT_NE(written.message().English().find("cvx.dat"), std::string::npos) << written.message();
}

}  // namespace
}  // namespace carvex
