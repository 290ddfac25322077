// Text from files on its way to a terminal or a status line, and the byte-order mark some
// editors write before it.
#include "core/text/words.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace carvex {
namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    std::string shown;
};

void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

class EscapeControlsTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeControlsTest, ShowsEveryControlCharacterAsItsCode) {
    EXPECT_EQ(EscapeControls(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EscapeControlsTest,
    ::testing::Values(
        EscapeCase{"PlainTextStays", "C6H6 \xC2\xB7 H2O: 75 %", "C6H6 \xC2\xB7 H2O: 75 %"},
        // A terminal title set, then the bell that ends it.
        EscapeCase{"TitleSequence", "C6H6\x1b]0;pwned\x07", "C6H6\\x1b]0;pwned\\x07"},
        EscapeCase{"ClipboardSequence", "\x1b]52;c;cm0gLXJm\x1b\\", "\\x1b]52;c;cm0gLXJm\\x1b\\"},
        EscapeCase{"LineBreaksAndTabs", "a\r\nb\tc", "a\\x0d\\x0ab\\x09c"},
        EscapeCase{"DeleteAndZero", std::string("x\x7f") + '\0' + "y", "x\\x7f\\x00y"},
        // C1 controls (U+0080 to U+009F) act on some terminals too: CSI is U+009B.
        EscapeCase{"C1ControlSequenceIntroducer",
                   "\xC2\x9B"
                   "2J",
                   "\\u009b2J"},
        EscapeCase{"LettersAfterC2Stay",
                   "\xC2\xB0"
                   "C",
                   "\xC2\xB0"
                   "C"},
        EscapeCase{"CutSequenceAtTheEnd", "x\xC2", "x\xC2"}),
    testing::CaseName{});

TEST(WithoutByteOrderMarkTest, OnlyALeadingMarkIsLeftOut) {
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF"
                                   "1\n0 CH4\n"),
              "1\n0 CH4\n");
    EXPECT_EQ(WithoutByteOrderMark("1\n\xEF\xBB\xBF"), "1\n\xEF\xBB\xBF");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
    EXPECT_EQ(WithoutByteOrderMark(""), "");
}

}  // namespace
}  // namespace carvex
