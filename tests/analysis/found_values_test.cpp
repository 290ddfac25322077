/*
 * Table-driven tests for reading typed found values. ReadFoundField turns one field's text into a
 * mean and a replicate spread, or into a refusal that names the field. ReadFoundValues combines
 * the C, H, N and S fields and an others text into determined flags, means, figures and an order
 * of elements, and reports the index of the field at fault. Each parameterised test checks a
 * refusal first and returns early, so the value checks run only on reads that succeed. Expected
 * decimals go through DecimalFigure and are compared exactly, not as rounded doubles.
 */
#include "analysis/found_values.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/case_name.h"

namespace carvex {
namespace {

// The mean, lowest and highest replicate as exact decimals ("56.205"), as the field gives them.
struct FieldCase {
    // Label of the case; the checks themselves never read it.
    const char* name;
    // The field's text as typed; it is read under the field name "FOUND C", which begins every
    // expected refusal.
    const char* text;
    // False for blank or dashed text, where mean, low and high all stay 0 and replicates is 0.
    bool given;
    const char* mean;
    // How many slash-separated values were read: 1 for a single value, 2 or 3 for replicates, 0
    // when nothing was given.
    int replicates;
    const char* low;
    const char* high;
    // The whole expected message; nullptr means the read must succeed, and any other value makes
    // the test check only the message and that given stayed false.
    const char* refusal;
};

// Parses an expected decimal string the way typed text is parsed, so that 56.205 is compared as
// that exact decimal; every string in the table must parse.
DecimalFigure Exactly(const char* decimal) {
    return DecimalFigure::FromTyped(decimal).value();
}

class FoundFieldTest : public ::testing::TestWithParam<FieldCase> {};

// One value, the mean of two or three replicates, or nothing; anything else is refused with the
// field's name.
TEST_P(FoundFieldTest, ReadsOneValueOrTheMeanOfReplicates) {
    const FieldCase& c = GetParam();
    const FoundField read = ReadFoundField(c.text, "FOUND C");
    // A refused read is checked only for its message and its given flag; its mean and spread are
    // not compared.
    if (c.refusal != nullptr) {
        ASSERT_TRUE(read.refusal.has_value()) << c.text;
        EXPECT_EQ(*read.refusal, c.refusal);
        EXPECT_FALSE(read.given);
        return;
    }
    // gtest builds the streamed message only when the assertion fails, so the refusal is
    // dereferenced only when it is set.
    ASSERT_FALSE(read.refusal.has_value()) << *read.refusal;
    EXPECT_EQ(read.given, c.given);
    // On a mismatch this prints the mean at kMeanPlaces decimals, so a mean that does not
    // terminate, such as the triplicate's 4.0766…, shows its digits.
    EXPECT_EQ(read.mean, Exactly(c.mean)) << read.mean.Fixed(DecimalFigure::kMeanPlaces);
    EXPECT_EQ(read.spread.replicates, c.replicates);
    EXPECT_EQ(read.spread.low, Exactly(c.low));
    EXPECT_EQ(read.spread.high, Exactly(c.high));
}

// Worked means: (71.32 + 71.40) / 2 = 71.36; (56.11 + 56.30) / 2 = 56.205 keeps its third decimal
// instead of being rounded; 4.10 + 4.02 + 4.11 = 12.23, and 12.23 / 3 = 4.07666… is compared to
// the forty digits given. Low and high are the smallest and largest replicate. A comma is read as
// the point. A lone dash means not given, while "-/1" and a slash at either end are refused as not
// a number. "-1" parses but is refused for its range, as is a replicate of 100.1.
INSTANTIATE_TEST_SUITE_P(
    Table, FoundFieldTest,
    ::testing::Values(
        FieldCase{"Empty", "", false, "0", 0, "0", "0", nullptr},
        FieldCase{"Blanks", "  \t", false, "0", 0, "0", "0", nullptr},
        FieldCase{"Dash", " - ", false, "0", 0, "0", "0", nullptr},
        FieldCase{"One", "71.32", true, "71.32", 1, "71.32", "71.32", nullptr},
        FieldCase{"AsTyped", "5.555", true, "5.555", 1, "5.555", "5.555", nullptr},
        FieldCase{"CommaAsThePoint", "71,32", true, "71.32", 1, "71.32", "71.32", nullptr},
        FieldCase{"Duplicates", "71.32/71.40", true, "71.36", 2, "71.32", "71.40", nullptr},
        FieldCase{"DuplicatesWithAFiveInTheThirdPlace", "56.11/56.30", true, "56.205", 2, "56.11",
                  "56.30", nullptr},
        FieldCase{"TriplicatesWithBlanks", "4.10 / 4.02/4.12", true, "4.08", 3, "4.02", "4.12",
                  nullptr},
        FieldCase{"TriplicatesWithoutAnEndingMean", "4.10/4.02/4.11", true,
                  "4.0766666666666666666666666666666666666666", 3, "4.02", "4.11", nullptr},
        FieldCase{"Zero", "0", true, "0", 1, "0", "0", nullptr},
        FieldCase{"FourValues", "1/2/3/4", false, "0", 0, "0", "0",
                  "FOUND C: \"1/2/3/4\" gives more than three values; give one, or two or three "
                  "separated by /."},
        FieldCase{"TrailingSlash", "71.3/", false, "0", 0, "0", "0",
                  "FOUND C: \"71.3/\" is not a number."},
        FieldCase{"LeadingSlash", "/71.3", false, "0", 0, "0", "0",
                  "FOUND C: \"/71.3\" is not a number."},
        FieldCase{"ALetter", "71.3/7l.4", false, "0", 0, "0", "0",
                  "FOUND C: \"71.3/7l.4\" is not a number."},
        FieldCase{"AReplicateAboveAHundred", "99.9/100.1", false, "0", 0, "0", "0",
                  "FOUND C: \"99.9/100.1\" is not between 0 and 100."},
        FieldCase{"Negative", "-1", false, "0", 0, "0", "0",
                  "FOUND C: \"-1\" is not between 0 and 100."},
        FieldCase{"DashWithANumber", "-/1", false, "0", 0, "0", "0",
                  "FOUND C: \"-/1\" is not a number."}),
    testing::CaseName{});

// One case for ReadFoundValues: the FOUND C, H, N and S texts, the expected determined flags and
// means for each analysed element, and the index of the field a refusal must name.
struct ValuesCase {
    const char* name;
    std::array<std::string, 4> texts;
    ElementFlags determined;
    AnalysedValues mean;
    int refusedField;  // -1: read
};

class FoundValuesTest : public ::testing::TestWithParam<ValuesCase> {};

// An empty field is an element not determined, except nitrogen in a CHN analysis, which an
// empty field reads as 0 %; at least two elements must be given.
TEST_P(FoundValuesTest, SaysWhichElementsWereDetermined) {
    const ValuesCase& c = GetParam();
    // The others text is empty, so only the four fields decide which elements are determined.
    const FoundReading reading = ReadFoundValues(c.texts, "");
    if (c.refusedField >= 0) {
        ASSERT_TRUE(reading.refusal.has_value());
        // Only the field index is checked here; the message is checked in the suite for other
        // elements.
        EXPECT_EQ(reading.fieldAt, c.refusedField);
        return;
    }
    ASSERT_FALSE(reading.refusal.has_value()) << *reading.refusal;
    EXPECT_EQ(reading.values.determined, c.determined);
    // Means are compared with EXPECT_DOUBLE_EQ, which allows a few units in the last place,
    // because a mean such as 71.36 built from replicates need not be the same double as the
    // literal.
    for (std::size_t e = 0; e < kAnalysedElements; ++e) {
        EXPECT_DOUBLE_EQ(reading.values.mean[e], c.mean[e]) << e;
    }
}

// Used by the Chns row, where all four fields are given and N is an explicit 0.
constexpr ElementFlags kAll = kChnsDetermined;

// An empty N counts as a determined 0 % only while S is empty: in CarbonAndTheEmptyNitrogen, C and
// that N make the two elements needed. A dashed N, or an empty N beside a given S, is not
// determined. Replicates are meaned first, so N is (4.10 + 4.12 + 4.14) / 3 = 12.36 / 3 = 4.12.
// With fewer than two determined, the refusal names field 1 for a lone C beside an empty H and a
// dashed N, and field 0 when everything is empty or S stands alone. "x" in S is refused at index
// 3.
INSTANTIATE_TEST_SUITE_P(
    Table, FoundValuesTest,
    ::testing::Values(
        ValuesCase{"Chn", {"60.1", "6.2", "3.3", ""}, kChnDetermined, {60.1, 6.2, 3.3, 0}, -1},
        ValuesCase{"EmptyNitrogenOfChnIsZero",
                   {"60.1", "6.2", "", ""},
                   kChnDetermined,
                   {60.1, 6.2, 0, 0},
                   -1},
        ValuesCase{"DashedNitrogenIsNotDetermined",
                   {"60.1", "6.2", "-", ""},
                   {true, true, false, false},
                   {60.1, 6.2, 0, 0},
                   -1},
        ValuesCase{"Chns", {"64.6", "4.65", "0", "12.32"}, kAll, {64.6, 4.65, 0, 12.32}, -1},
        ValuesCase{"EmptyNitrogenWithSulfurIsNotDetermined",
                   {"64.6", "4.65", "", "12.32"},
                   {true, true, false, true},
                   {64.6, 4.65, 0, 12.32},
                   -1},
        ValuesCase{"HydrogenNotDetermined",
                   {"64.6", "", "3.1", ""},
                   {true, false, true, false},
                   {64.6, 0, 3.1, 0},
                   -1},
        ValuesCase{"CarbonAndSulfurOnly",
                   {"64.6", "-", "-", "12.3"},
                   {true, false, false, true},
                   {64.6, 0, 0, 12.3},
                   -1},
        ValuesCase{"ReplicatesAreMeaned",
                   {"71.32/71.40", "7.75", "4.10/4.12/4.14", ""},
                   kChnDetermined,
                   {71.36, 7.75, 4.12, 0},
                   -1},
        // C with the empty N read as 0 % are two; with N written as -, C is alone.
        ValuesCase{"CarbonAndTheEmptyNitrogen",
                   {"60.1", "", "", ""},
                   {true, false, true, false},
                   {60.1, 0, 0, 0},
                   -1},
        ValuesCase{"OneElementIsTooFew", {"60.1", "", "-", ""}, {}, {}, 1},
        ValuesCase{"NothingIsTooFew", {"", "", "", ""}, {}, {}, 0},
        ValuesCase{"SulfurAloneIsTooFew", {"", "", "", "12.3"}, {}, {}, 0},
        ValuesCase{"ARefusalNamesItsField", {"60.1", "6.2", "3.3", "x"}, {}, {}, 3}),
    testing::CaseName{});

// One case for other elements. The expected read is either the list rebuilt from the reading or
// the refusal's English text. refusedField keeps its default of -1 for reads that must succeed,
// and refusing rows set it to kFoundOthers.
struct OthersCase {
    const char* name;
    std::array<std::string, 4> texts;  // FOUND C, H, N, S
    std::string others;
    // What was read: the determined elements in the texts' order with their values
    // ("C 60.1, H 6.2, N 0, Cl 12.31"), or the refusal and the field at fault.
    std::string read;
    int refusedField = -1;
};

class OtherElementsTest : public ::testing::TestWithParam<OthersCase> {};

// Other elements are named before their values, separated by ";", and follow C, H and N in the
// order given; an element named twice, in its own field too, or not compared is refused by name.
TEST_P(OtherElementsTest, ReadsNamedValuesInTheOrderGiven) {
    const OthersCase& c = GetParam();
    // The four fields and the others text are read together, so a clash between them, such as H in
    // both places, can be refused.
    const FoundReading reading = ReadFoundValues(c.texts, c.others);
    if (c.refusedField >= 0) {
        ASSERT_TRUE(reading.refusal.has_value());
        // Here the refusal's full English text is compared as well as the field index.
        EXPECT_EQ(reading.refusal->English(), c.read);
        EXPECT_EQ(reading.fieldAt, c.refusedField);
        return;
    }
    ASSERT_FALSE(reading.refusal.has_value()) << *reading.refusal;
    std::string read;
    // values.order lists the elements in the order they were given. Elements not determined are
    // skipped, so "Cl -" leaves no entry. Each figure is printed with Fixed(2), so a typed 40.1
    // reads back as 40.10.
    for (const std::size_t e : reading.values.order) {
        if (reading.values.determined[e]) {
            read += (read.empty() ? "" : ", ") + std::string(kAnalysedSymbols[e]) + " " +
                    reading.values.figure[e].Fixed(2);
        }
    }
    EXPECT_EQ(read, c.read);
}

// S from its own field comes right after N and before F, while S named in others follows I. In
// NitrogenNamedInstead, the empty N field beside a dashed S leaves N to be read from others, and
// Cl 5.55/5.61 is meaned to 5.58. Only others given is enough. Both a bare number and a lower-case
// symbol get the "names no element" message. A faulty value is refused under its element's own
// name, such as FOUND Cl or FOUND P, and a missing value reads as empty text.
INSTANTIATE_TEST_SUITE_P(
    Table, OtherElementsTest,
    ::testing::Values(
        OthersCase{"ChlorineAfterChn",
                   {"48.31", "3.21", "5.12", ""},
                   "Cl 12.96",
                   "C 48.31, H 3.21, N 5.12, Cl 12.96"},
        OthersCase{"InTheOrderGiven",
                   {"40.1", "3.3", "-", ""},
                   "P 4.50; Br=20.12;O: 11.07 ;",
                   "C 40.10, H 3.30, P 4.50, Br 20.12, O 11.07"},
        OthersCase{"SulfurFromItsFieldComesFirst",
                   {"40.1", "3.3", "2.1", "7.77"},
                   "F 10.2",
                   "C 40.10, H 3.30, N 2.10, S 7.77, F 10.20"},
        OthersCase{"SulfurNamedWhereItsFieldIsEmpty",
                   {"40.1", "3.3", "2.1", ""},
                   "I 25.5; S 7.77",
                   "C 40.10, H 3.30, N 2.10, I 25.50, S 7.77"},
        // An empty N with S named is no CHN analysis: N is not determined.
        OthersCase{"NitrogenNamedInstead",
                   {"40.1", "3.3", "", "-"},
                   "N 2.1; Cl 5.55/5.61",
                   "C 40.10, H 3.30, N 2.10, Cl 5.58"},
        OthersCase{
            "OnlyOthersAreEnough", {"", "", "-", ""}, "Cl 12.1; Br 20.2", "Cl 12.10, Br 20.20"},
        OthersCase{
            "DashIsNotDetermined", {"60.1", "6.2", "3.3", ""}, "Cl -", "C 60.10, H 6.20, N 3.30"},
        OthersCase{"NoElement",
                   {"60.1", "6.2", "3.3", ""},
                   "12.31",
                   "FOUND others: \"12.31\" names no element; write each as Cl 12.31.",
                   kFoundOthers},
        OthersCase{"NotCompared",
                   {"60.1", "6.2", "3.3", ""},
                   "Cl 12.1; Zn 5.2",
                   "FOUND others: Zn is not an element an analysis compares (C, H, N, S, O, F, "
                   "Cl, Br, I, P).",
                   kFoundOthers},
        OthersCase{"LowerCaseSymbol",
                   {"60.1", "6.2", "3.3", ""},
                   "cl 12.1",
                   "FOUND others: \"cl 12.1\" names no element; write each as Cl 12.31.",
                   kFoundOthers},
        OthersCase{"Twice",
                   {"60.1", "6.2", "3.3", ""},
                   "Cl 12.1; Cl 12.2",
                   "FOUND others: Cl is given twice.",
                   kFoundOthers},
        OthersCase{"InItsOwnFieldToo",
                   {"60.1", "6.2", "3.3", ""},
                   "H 6.3",
                   "FOUND others: H has a field of its own: FOUND H.",
                   kFoundOthers},
        OthersCase{"ValueNotANumber",
                   {"60.1", "6.2", "3.3", ""},
                   "Cl 12.3x",
                   "FOUND Cl: \"12.3x\" is not a number.",
                   kFoundOthers},
        OthersCase{"ValueMissing",
                   {"60.1", "6.2", "3.3", ""},
                   "Cl",
                   "FOUND Cl: \"\" is not a number.",
                   kFoundOthers},
        OthersCase{"ValueNotAPercentage",
                   {"60.1", "6.2", "3.3", ""},
                   "P 104",
                   "FOUND P: \"104\" is not between 0 and 100.",
                   kFoundOthers}),
    testing::CaseName{});

}  // namespace
}  // namespace carvex
