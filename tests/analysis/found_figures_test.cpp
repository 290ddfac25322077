/*
 * Checks that found values print as typed in the report and in the ACS and RSC fit sentences, for
 * C20H25NO3 analysed with the shipped element and solvent data. Each case is read from page inputs
 * in estimation mode and passed to Analyse. The test then looks for the expected Found text in the
 * first report and in each journal's sentence. Where a replicate note is given, it also compares
 * the first replicate line.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_request.h"
#include "analysis/analysis_run.h"
#include "analysis/fit_explanation.h"
#include "core/files/data_file.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

// The found values typed, and how each text prints them: rounded half up on the decimals typed,
// a mean of replicates on the exact decimal mean, the RSC's one decimal keeping a 5 in the
// second.
struct FiguresCase {
    const char* name;
    std::array<std::string, 4> found;  // as typed: C, H, N, S
    const char* twoDecimals;           // "C, 56.21; H, 7.75; N, 4.11" (ACS, reports)
    // RSC form: one decimal, unless the two-decimal figure has a 5 in its second place, as 62.95
    // and 5.45 keep it.
    const char* rsc;
    const char* replicates;  // the panel's note on the first element given as replicates
};

// GoogleTest calls this overload to print a parameter in failure output; only the case name is
// written, not the array of typed values.
void PrintTo(const FiguresCase& c, std::ostream* os) {
    *os << c.name;
}

class FoundFiguresTest : public ::testing::TestWithParam<FiguresCase> {};

// C20H25NO3 alone, whatever was found: every text prints the figures the chemist typed.
TEST_P(FoundFiguresTest, PrintAsTypedInEveryText) {
    const FiguresCase& c = GetParam();
    const DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
    ASSERT_TRUE(shipped.status.ok());
    PageInputs inputs;
    inputs.formulaInput = "C20H25NO3";
    inputs.foundText = c.found;
    const RequestReading reading = ReadRequest(inputs, AnalysisMode::kEstimation, RunOrigin::kPage);
    ASSERT_TRUE(reading.status.ok()) << reading.status.message();
    Options options;
    options.reportStyle = 1;  // every style
    const AnalysisResult result =
        Analyse(reading.request, shipped.elements, shipped.solvents, options);
    ASSERT_TRUE(result.status.ok());
    const std::string report = BuildReports(reading.request, result, options).front();
    const std::string found = c.twoDecimals;
    // The report carries the found line twice, once closing a sentence before a CRLF and once
    // before the percent sign and the Calcd part; both must appear.
    EXPECT_NE(report.find(". Found: " + found + ".\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\r\nFound: " + found + "%. Calcd for"), std::string::npos) << report;
    for (const JournalStyle journal : {JournalStyle::kAcs, JournalStyle::kRsc}) {
        FitSettings settings;
        settings.journal = journal;
        const FitExplanation fit =
            ExplainFit(reading.request, shipped.elements, shipped.solvents, options, settings);
        ASSERT_TRUE(fit.status.ok());
        // ACS keeps the two-decimal list; RSC uses its own list, followed by the formula's
        // requires clause.
        const std::string expected = journal == JournalStyle::kAcs
                                         ? ". Found: " + found + "."
                                         : "Found: " + std::string(c.rsc) + ". C20H25NO3 requires";
        EXPECT_NE(fit.sentence.find(expected), std::string::npos) << fit.sentence;
        // An empty replicates string skips the note check, for cases typed without slashes.
        if (c.replicates[0] != '\0') {
            ASSERT_FALSE(fit.replicates.empty());
            EXPECT_EQ(fit.replicates.front(), c.replicates);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FoundFiguresTest,
    ::testing::Values(FiguresCase{"FiveInTheThirdPlace",
                                  {"73.355", "7.705", "4.275", ""},
                                  "C, 73.36; H, 7.71; N, 4.28",
                                  "C, 73.4; H, 7.7; N, 4.3",
                                  ""},
                      FiguresCase{"MeansOfDuplicates",
                                  {"56.11/56.30", "7.75", "4.10/4.11", ""},
                                  "C, 56.21; H, 7.75; N, 4.11",
                                  "C, 56.2; H, 7.75; N, 4.1",
                                  "Found C 56.21: the mean of 2 values, 56.11 to 56.30."},
                      FiguresCase{"MeanOfTriplicatesAtATie",
                                  {"73.001/73.002/73.012", "7.70", "4.30", ""},
                                  "C, 73.01; H, 7.70; N, 4.30",
                                  "C, 73.0; H, 7.7; N, 4.3",
                                  "Found C 73.01: the mean of 3 values, 73.00 to 73.01."},
                      FiguresCase{"RscKeepsAFiveInTheSecondDecimal",
                                  {"62.95", "5.449", "4.150", ""},
                                  "C, 62.95; H, 5.45; N, 4.15",
                                  "C, 62.95; H, 5.45; N, 4.15",
                                  ""},
                      FiguresCase{"CommaAndSulfur",
                                  {"73,355", "7.70", "4.30", "0.145"},
                                  "C, 73.36; H, 7.70; N, 4.30; S, 0.15",
                                  "C, 73.4; H, 7.7; N, 4.3; S, 0.15",
                                  ""}),
    testing::CaseName{});

}  // namespace
}  // namespace carvex
