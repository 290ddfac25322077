#include <gtest/gtest.h>

#include <string>

#include "check/analysis_check.h"
#include "check/pdf_text.h"
#include "core/text/check_messages.h"
#include "tests/check/shipped_elements.h"
#include "tests/support/small_pdf.h"

namespace carvex {
namespace {

using testing::PdfPage;

// C14H13O3.5S, 269.314: C 62.438, H 4.866.
// "Anal. Calcd for C14H12O3S·0.5H2O: ..." with the counts set as subscripts, as a word
// processor writes them.
testing::PdfLine SubscriptedAnalysis(const std::string& calcd, const std::string& found) {
    return {{"Anal. Calcd for C", false},
            {"14", true},
            {"H", false},
            {"12", true},
            {"O", false},
            {"3", true},
            {"S\xB7"
             "0.5H",
             false},
            {"2", true},
            {"O: " + calcd + ". Found: " + found + ".", false}};
}

// A PDF made here reads to the same analyses as its text: each on its page and line, the
// subscripts back in their formula, the middle dot kept.
TEST(PdfCheckTest, ReadsAPdfAsItsText) {
    const std::vector<PdfPage> pages = {
        {{{"Supporting Information", false}},
         {{"Compound 3 was obtained as needles.", false}},
         SubscriptedAnalysis("C, 62.44; H, 4.87", "C, 62.40; H, 4.90")},
        {{{"Compound 4.", false}}, SubscriptedAnalysis("C, 62.44; H, 4.87", "C, 61.70; H, 4.90")},
    };
    const PdfText pdf = ReadPdfText(testing::SmallPdf(pages));
    ASSERT_FALSE(pdf.problem.has_value()) << *pdf.problem;
    ASSERT_EQ(pdf.pages.size(), 2u);
    const TextCheck check = CheckPages(pdf.pages, testing::ShippedElements(), 0.4);
    ASSERT_EQ(check.analyses.size(), 2u);
    const CheckedAnalysis& first = check.analyses[0];
    EXPECT_EQ(first.page, 1u);
    EXPECT_EQ(first.line, 3u);
    EXPECT_EQ(first.mention.formula, "C14H12O3S\u00B70.5H2O");
    EXPECT_TRUE(first.holds()) << ::testing::PrintToString(EnglishTexts(first.problems));
    const CheckedAnalysis& second = check.analyses[1];
    EXPECT_EQ(second.page, 2u);
    EXPECT_EQ(second.line, 2u);
    EXPECT_EQ(EnglishTexts(second.problems),
              std::vector<std::string>{
                  "Found C 61.70 lies 0.74 from the printed calcd 62.44, outside \u00B10.40."});
}

TEST(PdfCheckTest, SaysWhyAPdfCannotBeRead) {
    const PdfText damaged = ReadPdfText("%PDF-1.4\n" + std::string(64, '\x01'));
    ASSERT_TRUE(damaged.problem.has_value());
    EXPECT_EQ(*damaged.problem, messages::PdfNotRead());
}

}  // namespace
}  // namespace carvex
