/*
 * Checks CheckSearchRanges against a table of three-slot range sets: usable sets must pass, and
 * each refused set must fail with kind kSearchRange and exactly the expected message. The slots
 * are solvent 1, solvent 2 and water, in the order the messages name them. A null message marks a
 * case that must be accepted, and PrintTo and CaseName name each run after its case.
 */
#include "analysis/search_limits.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/case_name.h"
namespace carvex {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Gives 21 amounts from 0 to 1; kNone gives only the amount 0.
constexpr SolventRange kDefault{0, 1, 0.05};
constexpr SolventRange kNone{0, 0, 1};

struct LimitCase {
    const char* name;
    SearchRanges ranges;
    const char* message;  // nullptr: accepted
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckSearchRangesTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CheckSearchRangesTest, AcceptsUsableRangesAndSaysWhyOthersAreRefused) {
    const LimitCase& c = GetParam();
    const Status checked = CheckSearchRanges(c.ranges);
    if (c.message == nullptr) {
        // On an unexpected refusal, the refusal's message is printed to show why.
        EXPECT_TRUE(checked.ok()) << checked.message();
    } else {
        EXPECT_EQ(checked.kind(), FailureKind::kSearchRange);
        EXPECT_EQ(checked.message(), c.message);
    }
}

// LongSingleList runs from 0 to 9999 in steps of 0.01, which is 999,901 amounts, just under the
// 1000000 cap. TinyStep gives about 10^9 amounts, and for DenormalStep 1 divided by 1e-320
// overflows a double, yet the count message still comes. NaN and infinite steps fail the
// greater-than-0 test. An infinite INIT or END with a step of 1 gets the finite-number message,
// not the count one.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckSearchRangesTest,
    ::testing::Values(
        LimitCase{"Defaults", {kDefault, kDefault, kDefault}, nullptr},
        LimitCase{"FinestGridChemistsUse",
                  {SolventRange{0, 5, 0.01}, SolventRange{0, 5, 0.01}, SolventRange{0, 5, 0.01}},
                  nullptr},
        LimitCase{"LongSingleList", {SolventRange{0, 9999, 0.01}, kNone, kNone}, nullptr},
        // The grid's size alone refuses nothing: 10^12 combinations are searched.
        LimitCase{"TenToTheTwelve",
                  {SolventRange{0, 99.99, 0.01}, SolventRange{0, 99.99, 0.01},
                   SolventRange{0, 99.99, 0.01}},
                  nullptr},
        LimitCase{"ZeroStep",
                  {kDefault, SolventRange{0, 1, 0}, kDefault},
                  "The STEP of solvent 2 must be a number greater than 0."},
        LimitCase{"NegativeStep",
                  {SolventRange{0, 1, -0.05}, kNone, kDefault},
                  "The STEP of solvent 1 must be a number greater than 0."},
        LimitCase{"NaNStep",
                  {kDefault, kNone, SolventRange{0, 1, kNaN}},
                  "The STEP of water must be a number greater than 0."},
        LimitCase{"InfiniteStep",
                  {kDefault, kNone, SolventRange{0, 1, kInf}},
                  "The STEP of water must be a number greater than 0."},
        LimitCase{"InfiniteEnd",
                  {SolventRange{0, kInf, 1}, kNone, kNone},
                  "The INIT and END of solvent 1 must be finite numbers."},
        LimitCase{"InfiniteInit",
                  {kNone, kNone, SolventRange{-kInf, 0, 1}},
                  "The INIT and END of water must be finite numbers."},
        LimitCase{"TinyStep",
                  {SolventRange{0, 1, 1e-9}, kNone, kNone},
                  "The range of solvent 1 gives more than 1000000 amounts; use a larger STEP."},
        LimitCase{"DenormalStep",
                  {kNone, SolventRange{0, 1, 1e-320}, kNone},
                  "The range of solvent 2 gives more than 1000000 amounts; use a larger STEP."}),
    testing::CaseName{});

}  // namespace
}  // namespace carvex
