/*
 * Checks SwitchPages against a table of cases. Each case gives the page being left, the page being
 * shown and a recorded water flag, and expects both pages and the flag afterwards. The equality
 * and print helpers let gtest compare PageContents values and show them when a case fails.
 */
#include "ui/page_contents.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace carvex {

// EXPECT_EQ needs this; it compares all four fields, so a case fails if any one of them moved
// wrongly.
bool operator==(const PageContents& a, const PageContents& b) {
    return a.formula == b.formula && a.solvent1 == b.solvent1 && a.solvent2 == b.solvent2 &&
           a.water == b.water;
}

// The residue check comes first, so a residue choice prints as "residue" whatever its kind.
// Otherwise a formula prints as "formula HCl" and a table row as its number, e.g. "2".
std::string Shown(const SolventChoice& choice) {
    return choice.residue()                               ? std::string("residue")
           : choice.kind == SolventChoice::Kind::kFormula ? "formula " + choice.formula
                                                          : std::to_string(choice.row);
}

// Prints the water bool as 0 or 1, e.g. {"CH4", 1, 0, water 0}.
void PrintTo(const PageContents& c, std::ostream* os) {
    *os << "{\"" << c.formula << "\", " << Shown(c.solvent1) << ", " << Shown(c.solvent2)
        << ", water " << c.water << "}";
}

namespace {

struct SwitchCase {
    const char* name;
    PageContents left;
    PageContents shown;
    // In every row, the shown page ends up checked when the left page's box or this flag is set.
    // The flag returned equals the shown page's box before the switch.
    bool leftRecordedWater;
    PageContents leftAfter;
    PageContents shownAfter;
    bool recordedAfter;
};

class SwitchPagesTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchPagesTest, MovesWhatThePageLeftShows) {
    const SwitchCase& c = GetParam();
    // One call gives all three outputs, so each is checked against the same switch.
    const SwitchedPages switched = SwitchPages(c.left, c.shown, c.leftRecordedWater);
    EXPECT_EQ(switched.left, c.leftAfter);
    EXPECT_EQ(switched.shown, c.shownAfter);
    EXPECT_EQ(switched.recordedWater, c.recordedAfter);
}

// Every field is set, so the first row shows that all of it moves onto the empty shown page.
const PageContents kTyped{"C10H12N2O", 2, 3, true};

INSTANTIATE_TEST_SUITE_P(Table, SwitchPagesTest,
                         ::testing::Values(
                             // The usual switch: everything moves, the Water boxes trade places.
                             SwitchCase{"EverythingMoves", kTyped, {}, true, {}, kTyped, false},
                             SwitchCase{"WaterBoxesTradePlaces",
                                        {"CH4", 0, 0, false},
                                        {"", 0, 0, true},
                                        false,
                                        {"", 0, 0, true},
                                        {"CH4", 0, 0, false},
                                        true},
                             // The page shown keeps what it holds of its own.
                             SwitchCase{"TheShownPageKeepsWhatItHolds",
                                        {"CH4", 1, 0, false},
                                        {"", 2, 0, false},
                                        false,
                                        {"", 0, 0, false},
                                        {"CH4", 2, 0, false},
                                        false},
                             // The left page's box was checked after its state was last recorded.
                             SwitchCase{"WaterCheckedSinceRecorded",
                                        {"", 0, 0, true},
                                        {"", 0, 0, false},
                                        false,
                                        {"", 0, 0, false},
                                        {"", 0, 0, true},
                                        false},
                             SwitchCase{"WaterClearedSinceRecorded",
                                        {"", 0, 0, false},
                                        {"", 0, 0, false},
                                        true,
                                        {"", 0, 0, false},
                                        {"", 0, 0, true},
                                        false}),
                         testing::CaseName{});

}  // namespace
}  // namespace carvex
