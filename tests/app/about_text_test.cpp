/*
 * Tests BuildAboutText, which follows the program's name and version with a line on the latest
 * version. That line is a fixed sentence when no answer came, and otherwise holds the answer as
 * received. Each case gives the expected tail after kHead, and every text must stay within
 * kMaxAboutTextLength.
 */
#include "app/about_text.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace carvex {
namespace {

std::string Repeat(const char* piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

const std::string kHead = std::string("Carvex version ") + kProgramVersion +
                          "\n\nCHN elemental analysis calculator for chemists.";

struct AboutCase {
    const char* name;
    std::optional<std::string> received;
    std::string text;
};

class BuildAboutTextTest : public ::testing::TestWithParam<AboutCase> {};

TEST_P(BuildAboutTextTest, SaysTheLatestVersionOrThatItCouldNotBeChecked) {
    const AboutCase& c = GetParam();
    const std::string text = BuildAboutText(c.received);
    EXPECT_EQ(text, kHead + c.text);
    EXPECT_LE(text.size(), kMaxAboutTextLength);
}

// Line breaks and markup are kept as text, and a leading byte-order mark is dropped. The answer is
// cut at 31 bytes, so 1000 nines keep 31. Each invalid byte becomes the three bytes shown, and
// these count toward the cut: 100 bytes of 0x80 give ten of them, 30 bytes, since an eleventh
// would pass 31.
INSTANTIATE_TEST_SUITE_P(
    Table, BuildAboutTextTest,
    ::testing::Values(
        AboutCase{"NoAnswer", std::nullopt,
                  "\nThe latest version could not be checked: the product's server did not "
                  "answer."},
        AboutCase{"Version", std::string("3.4.2"), "\nThe latest version is 3.4.2."},
        AboutCase{"LineBreakKept", std::string("3.4.2\r\n"), "\nThe latest version is 3.4.2\r\n."},
        AboutCase{"EmptyAnswer", std::string(), "\nThe latest version is ."},
        // An editor's byte-order mark is no part of the answer.
        AboutCase{"ByteOrderMarkLeftOut",
                  std::string("\xEF\xBB\xBF"
                              "3.4.2"),
                  "\nThe latest version is 3.4.2."},
        AboutCase{"MarkupAsText", std::string("<b>4</b>"), "\nThe latest version is <b>4</b>."},
        AboutCase{"LongCutAt31", std::string(1000, '9'),
                  "\nThe latest version is " + std::string(31, '9') + "."},
        // 10 three-byte characters are 30 bytes; the 11th would pass 31 and is left out.
        AboutCase{"CutOnACharacterBoundary", Repeat("版", 11),
                  "\nThe latest version is " + Repeat("版", 10) + "."},
        AboutCase{"InvalidBytesReplaced", std::string("3\xff\xc3"),
                  "\nThe latest version is 3" + Repeat("\xEF\xBF\xBD", 2) + "."},
        AboutCase{"InvalidBytesStillCut", std::string(100, '\x80'),
                  "\nThe latest version is " + Repeat("\xEF\xBF\xBD", 10) + "."}),
    testing::CaseName{});

}  // namespace
}  // namespace carvex
