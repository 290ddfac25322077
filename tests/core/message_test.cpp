#include "core/text/message.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "core/text/fit_messages.h"
#include "core/text/formula_messages.h"
#include "core/text/messages.h"
#include "core/text/status.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

// A stand-in language that marks each template it translates and moves its arguments around,
// as a translation into another word order does.
std::string Pseudo(const char* english) {
    static const std::map<std::string, std::string> kTemplates = {
        {"%1 is not in the element table.", "<%1 not in table>"},
        {"The formula of the solvent %1 cannot be read: %2", "<%2 / solvent %1>"},
        {"%1 and %2", "%2 & %1"},
    };
    const auto found = kTemplates.find(english);
    return found != kTemplates.end() ? found->second : std::string(english);
}

struct PlacesCase {
    const char* name;
    Message message;
    std::string english;
};

void PrintTo(const PlacesCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageArgumentsTest : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(MessageArgumentsTest, ArgumentsTakeTheirPlacesInOnePass) {
    const PlacesCase& c = GetParam();
    EXPECT_EQ(c.message.English(), c.english) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageArgumentsTest,
    ::testing::Values(
        PlacesCase{"Verbatim", Message::Verbatim("C6H6 %1"), "C6H6 %1"},
        PlacesCase{"Argument", messages::NotInElementTable("Zr"),
                   "Zr is not in the element table."},
        // A typed text that holds a marker is never searched for markers itself.
        PlacesCase{"MarkerInAnArgument", messages::NotUnderstoodFrom("%1%2"),
                   "Not understood from \"%1%2\" on."},
        // A marker is one digit: a digit after it is the text's own.
        PlacesCase{"DigitAfterAMarker", Message("%10", {Message::Verbatim("C")}), "C0"},
        PlacesCase{"CountReadWithALeadingZero", messages::CountBeginsWithAPoint("C", ".5"),
                   "C.5 read as C0.5; write \xC2\xB7 for an adduct."},
        PlacesCase{"OneArgumentUsedTwice", messages::AbbreviationHidesElement("Pr", "C3H7"),
                   "Pr read as the abbreviation Pr (C3H7); write [Pr] for the element."},
        PlacesCase{
            "Nested", messages::SolventNotReadable("DMSO", messages::NotInElementTable("S")),
            "The formula of the solvent DMSO cannot be read: S is not in the element table."},
        PlacesCase{"MarkerWithoutAnArgumentStays", Message("%1 and %3", {Message::Verbatim("a")}),
                   "a and %3"},
        PlacesCase{"PercentSignAlone", Message("100 % of %1", {Message::Verbatim("C")}),
                   "100 % of C"}),
    testing::CaseName{});

TEST(MessageTest, ATranslatorReachesEveryNestedTemplate) {
    const Message nested = messages::SolventNotReadable("DMSO", messages::NotInElementTable("S"));
    EXPECT_EQ(nested.Text(Pseudo), "<<S not in table> / solvent DMSO>");
    // Arguments are put in where the translation places them, not in the English order.
    const Message pair("%1 and %2", {Message::Verbatim("A"), Message::Verbatim("B")});
    EXPECT_EQ(pair.Text(Pseudo), "B & A");
}

TEST(MessageTest, ListsJoinTheirItemsInTheVerdict) {
    const Message verdict = messages::FitVerdict(
        Message::Verbatim("0.50 H2O (0.40-0.60)"), 0.5, 0.12, 0.4, messages::FitWindow::kWithin, {},
        {Message::Verbatim("A"), Message::Verbatim("B"), messages::FormulaAlone()});
    EXPECT_EQ(verdict,
              "Best explained by 0.50 H2O (0.40-0.60), weight 50 %: largest error 0.12 %, within "
              "0.40 %. About as good: A, B and the formula alone.");
}

// A status that is ok answers every question: its kind is none and it has nothing to say.
TEST(StatusTest, AnOkStatusHasNoKindAndNoMessage) {
    const Status done;
    EXPECT_TRUE(done.ok());
    EXPECT_EQ(done.kind(), FailureKind::kNone);
    EXPECT_TRUE(done.message().empty());
    const Status failed{FailureKind::kFile, Message::Verbatim("gone")};
    EXPECT_EQ(failed.kind(), FailureKind::kFile);
    EXPECT_EQ(failed.message().English(), "gone");
}

}  // namespace
}  // namespace carvex
