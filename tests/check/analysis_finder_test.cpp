/*
 * Tests FindAnalyses against a table of journal sentences. Each case's text is wrapped in
 * PlainText and searched with the shipped element table. Every mention found is rendered into one
 * string of formula, calculated figures, found figures and line, so a whole case compares as one
 * vector of strings. A second vector of UnreadableMention values is compared beside it, where an
 * empty expectation means kNone for every mention.
 */
#include "check/analysis_finder.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/check/shipped_elements.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

// "C14H12O3S | C 64.60, H 4.65 | C 64.56, H 4.70 | line 2": what a mention holds, as printed.
std::string Rendered(const AnalysisMention& mention, const PlainText& text) {
    const auto figures = [](const std::vector<PrintedFigure>& list) {
        std::string rendered;
        for (const PrintedFigure& f : list) {
            // The separator depends on whether anything was rendered yet, so only later pairs get
            // ", ": {C, 64.60} then {H, 4.65} gives "C 64.60, H 4.65".
            rendered += (rendered.empty() ? "" : ", ") + f.symbol + " " + f.figure;
        }
        return rendered;
    };
    return mention.formula + " | " + figures(mention.calcd) + " | " + figures(mention.found) +
           " | line " + std::to_string(text.lineAt(mention.offset));
}

// One row of the parameter table: the input text and what every mention in it must render to, in
// order.
struct ShapeCase {
    const char* name;
    std::string text;
    std::vector<std::string> read;                   // each mention found, rendered
    // Defaulted to empty so rows whose mentions all read fully need not list kNone once per
    // mention.
    std::vector<UnreadableMention> unreadable = {};  // each mention's, when not all kNone
};

// GoogleTest finds this overload by argument-dependent lookup and prints only the case name for a
// parameter, instead of the struct's raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class FindAnalysesTest : public ::testing::TestWithParam<ShapeCase> {};

// The sentences journals print, as authors and PDFs write them, read to their formula and
// figures; what is no elemental analysis is left alone, and what cannot be checked says why.
TEST_P(FindAnalysesTest, ReadsTheShapesJournalsPrint) {
    const ShapeCase& c = GetParam();
    const PlainText text(c.text);
    // ShippedElements reads the data file once per process, so every row checks formulas against
    // the same weights.
    const std::vector<AnalysisMention> mentions = FindAnalyses(text, testing::ShippedElements());
    std::vector<std::string> read;
    std::vector<UnreadableMention> unreadable;
    for (const AnalysisMention& mention : mentions) {
        read.push_back(Rendered(mention, text));
        unreadable.push_back(mention.unreadable);
    }
    EXPECT_EQ(read, c.read);
    // The all-kNone expectation is built with read.size() entries, so its length follows the
    // mentions actually found, and a row with no mentions expects an empty vector.
    if (c.unreadable.empty()) {
        EXPECT_EQ(unreadable,
                  std::vector<UnreadableMention>(read.size(), UnreadableMention::kNone));
    } else {
        // Rows that list reasons give one per mention, in the same order as their rendered
        // strings.
        EXPECT_EQ(unreadable, c.unreadable);
    }
}

// The rows cover the printed shapes: calcd before or after found, calcd/found pairs, adducts with
// a middle dot, breaks across lines and PDF characters. Rows where the HRMS sentence or the prose
// must yield nothing expect empty lists. The last four rows each show one UnreadableMention
// reason. FoundWithoutCalcd has no formula, so its rendering starts with " |".
INSTANTIATE_TEST_SUITE_P(
    Table, FindAnalysesTest,
    ::testing::Values(
        ShapeCase{"Acs",
                  "Yield 81%. Anal. Calcd for C14H12O3S: C, 64.60; H, 4.65. Found: C, 64.56; H, "
                  "4.70.",
                  {"C14H12O3S | C 64.60, H 4.65 | C 64.56, H 4.70 | line 1"}},
        ShapeCase{"AcsWithPercentInParentheses",
                  "Anal. Calcd (%) for C13H13NO4: C 63.15, H 5.30, N 5.67; found: C 63.10, H "
                  "5.41, N 5.60",
                  {"C13H13NO4 | C 63.15, H 5.30, N 5.67 | C 63.10, H 5.41, N 5.60 | line 1"}},
        ShapeCase{"Rsc",
                  "Found: C, 63.1; H, 5.4; N, 5.6. C13H13NO4 requires C, 63.2; H, 5.3; N, 5.7%.",
                  {"C13H13NO4 | C 63.2, H 5.3, N 5.7 | C 63.1, H 5.4, N 5.6 | line 1"}},
        ShapeCase{"WileyWithMolecularWeight",
                  "Elemental analysis calcd (%) for C20H25NO3\u00B70.5H2O (336.43): C 71.40, H "
                  "7.79, N 4.16; found: C 71.32, H 7.75, N 4.10.",
                  {"C20H25NO3\u00B70.5H2O | C 71.40, H 7.79, N 4.16 | C 71.32, H 7.75, N 4.10 | "
                   "line 1"}},
        ShapeCase{"BlanksAroundTheAdductDotAndItsAmount",
                  "Anal. Calcd for C20H25NO3 \u00B7 0.5 H2O: C, 71.40; H, 7.79. Found: C, 71.32; "
                  "H, 7.75.",
                  {"C20H25NO3\u00B70.5H2O | C 71.40, H 7.79 | C 71.32, H 7.75 | line 1"}},
        ShapeCase{"CalcdFoundPairs",
                  "Anal. calcd/found for C14H12O3S: C, 64.60/64.52; H, 4.65/4.61; S, "
                  "12.32/12.28.",
                  {"C14H12O3S | C 64.60, H 4.65, S 12.32 | C 64.52, H 4.61, S 12.28 | line 1"}},
        ShapeCase{"FoundBeforeCalcd",
                  "Found (%): C 64.56, H 4.70. Calcd. for C14H12O3S: C 64.60, H 4.65.",
                  {"C14H12O3S | C 64.60, H 4.65 | C 64.56, H 4.70 | line 1"}},
        ShapeCase{"ElementsInAnyOrderAndHalogens",
                  "Anal. Calcd for C12H8Cl2N2O: N, 10.49; C, 53.96; Cl, 26.54; H, 3.02. Found: "
                  "Cl, 26.44; C, 53.90; N, 10.41; H, 3.05.",
                  {"C12H8Cl2N2O | N 10.49, C 53.96, Cl 26.54, H 3.02 | Cl 26.44, C 53.90, N "
                   "10.41, H 3.05 | line 1"}},
        // A sentence broken across lines, inside the figures and inside the formula.
        ShapeCase{"BrokenAcrossLines",
                  "Compound 6.\nAnal. Calcd for C20H25-\nNO3: C, 73.37;\nH, 7.70; N, 4.28. "
                  "Found:\nC, 73.30; H, 7.71; N,\n4.25.",
                  {"C20H25NO3 | C 73.37, H 7.70, N 4.28 | C 73.30, H 7.71, N 4.25 | line 2"}},
        // Copied from a PDF: subscript digits, a dot operator, no-break and thin spaces, a
        // minus sign's neighbour, CR LF line ends.
        ShapeCase{"CopiedFromAPdf",
                  "Title\r\nAnal.\u00A0Calcd for C\u2082\u2080H\u2082\u2085NO\u2083\u22C5H\u2082O: "
                  "C,\u200971.40; H, 7.79. Found: C, 71.32; H, 7.75.",
                  {"C20H25NO3\u00B7H2O | C 71.40, H 7.79 | C 71.32, H 7.75 | line 2"}},
        ShapeCase{"TwoAnalysesOneAfterTheOther",
                  "Anal. Calcd for CH4: C, 74.87; H, 25.13. Found: C, 74.80; H, 25.10.\n"
                  "Anal. Calcd for C2H6: C, 79.89; H, 20.11. Found: C, 79.80; H, 20.20.",
                  {"CH4 | C 74.87, H 25.13 | C 74.80, H 25.10 | line 1",
                   "C2H6 | C 79.89, H 20.11 | C 79.80, H 20.20 | line 2"}},
        // A mass spectrum's calculated mass is no elemental analysis.
        ShapeCase{"HighResolutionMassSpectrumLeftAlone",
                  "HRMS (ESI): calcd for C20H26NO3 [M+H]+ 328.1907, found 328.1912.",
                  {}},
        // Prose around analyses: a yield "calculated from", a crystal's calculated density, a
        // result "found" in words.
        ShapeCase{"ProseIsNoAnalysis",
                  "Elemental analyses were done; the yields were calculated from the mass. "
                  "Dcalcd = 1.412 g cm-3. We found that it was complete.",
                  {}},
        ShapeCase{"OnlyAClaim",
                  "Anal. (C20H25NO3) C, H, N.",
                  {"C20H25NO3 |  |  | line 1"},
                  {UnreadableMention::kNoFiguresAtAll}},
        ShapeCase{"CalcdWithoutFound",
                  "Anal. Calcd for C14H12O3S: C, 64.60; H, 4.65. The sample decomposed.",
                  {"C14H12O3S | C 64.60, H 4.65 |  | line 1"},
                  {UnreadableMention::kNoFoundFigures}},
        ShapeCase{"AnalysisNamedWithoutFigures",
                  "Anal. Calcd for C14H12O3S. Found: see the Supporting Information.",
                  {"C14H12O3S |  |  | line 1"},
                  {UnreadableMention::kNoCalculatedFigures}},
        ShapeCase{"FoundWithoutCalcd",
                  "Found: C, 64.56; H, 4.70.",
                  {" |  | C 64.56, H 4.70 | line 1"},
                  {UnreadableMention::kNoCalculatedForFound}}),
    testing::CaseName{});

}  // namespace
}  // namespace carvex
