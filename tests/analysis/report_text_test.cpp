/*
 * Checks each piece of an analysis report against exact expected strings: the mol line of formula
 * and solvents, the formula suffix of solvent and water amounts, the ACS, pharm and chem texts,
 * the error line, and the calculation block with its weight conversion. Every test starts from the
 * HydrateWithChloroform fixture, whose found and calculated figures are set by hand, and changes
 * only the fields its case needs. Context builds the ReportContext and maps a style number through
 * Options, as loading settings would. The style and calculation tables join per-line macros into
 * whole blocks, each line ending in CR LF.
 */
#include "analysis/report_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/solvent_range.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

// A compound and one mixture of it, as a report reads them.
struct Candidate {
    Compound compound;
    // Amounts, calculated percentages and per-element errors, which the report functions read
    // beside the compound.
    Evaluation mixture;
};

// Sets one found value as the chemist typed it, and as the arithmetic takes it.
void SetFound(Compound& compound, std::size_t element, const char* typed) {
    // The typed figure is kept beside the double so that report rounding can work from the digits
    // as typed, as the 2.675 case in PharmAndChemTextsCarryBothSetsOfFigures shows.
    compound.foundFigures[element] = DecimalFigure::FromTyped(typed).value();
    // The arithmetic value comes from the same figure, so the two stored forms of one found value
    // cannot disagree.
    compound.found[element] = compound.foundFigures[element].value();
}

// C10H12N2O with half a CHCl3 and a third of water, its figures set by hand.
Candidate HydrateWithChloroform() {
    Candidate c;
    c.compound.formulaText = "C10H12N2O";
    c.compound.solventsInUse = 1;
    c.compound.solvents[0].solventIndex = 1;
    c.compound.solvents[0].name = "CHCl3";
    SetFound(c.compound, 0, "59.5");
    SetFound(c.compound, 1, "6.1");
    SetFound(c.compound, 2, "9.4");
    // Amounts in slot order: 0.5 for CHCl3, nothing in the second slot, a third for water. The
    // suffix tests pass {solvent, 0.0, water} in the same order. These amounts give the suffix
    // *0.50CHCl3*1/3H2O seen throughout.
    c.mixture.amounts = {0.5, 0.0, kOneThird};
    // The calculated percentages are set directly rather than derived from the formula, so the
    // expected texts can quote 60.12, 6.05 and 10.00.
    c.mixture.calculated.calculated[kCarbon] = 60.12;
    c.mixture.calculated.calculated[kHydrogen] = 6.05;
    c.mixture.calculated.calculated[kNitrogen] = 10.0;
    return c;
}

// `style` as the settings file holds it.
ReportContext Context(AnalysisMode mode = AnalysisMode::kEstimation, int style = 1) {
    ReportContext context;
    context.mode = mode;
    context.typedFormula = "C10H12N2O";
    context.waterInUse = true;
    Options options;
    options.reportStyle = style;
    // Options::style() turns the stored number into the style the report uses. ReportStyleTest
    // shows that 0 and 9 both give the same output as 5.
    context.style = options.style();
    return context;
}

// Fills the C, H and N errors the ACS text judges pass or fail by. In the ACS table, 0.4 passes
// and 0.41 fails.
void SetErrors(Evaluation& c, double errorC, double errorH, double errorN) {
    c.error[kCarbon] = errorC;
    c.error[kHydrogen] = errorH;
    c.error[kNitrogen] = errorN;
    // largestError is what ErrorLine prints, so it is kept equal to the largest of the three
    // errors.
    c.largestError = std::max({errorC, errorH, errorN});
}

TEST(ReportTextTest, MolLineListsTheSolventsInUseAndWater) {
    Compound c = HydrateWithChloroform().compound;
    // Each solvent prints as solvN:name and water as solv:H2O. Every entry is followed by a space,
    // which leaves a trailing space before the end.
    EXPECT_EQ(MolLine(c, Context()), "mol: C10H12N2O solv1:CHCl3 solv:H2O ");
    c.solventsInUse = 2;  // listed whatever its amount
    c.solvents[1].solventIndex = 2;
    c.solvents[1].name = "MeOH";
    ReportContext noWater = Context();
    // Outside calculation mode, turning water off drops the H2O entry.
    noWater.waterInUse = false;
    EXPECT_EQ(MolLine(c, noWater), "mol: C10H12N2O solv1:CHCl3 solv2:MeOH ");
    // CALCULATION lists water when its box is checked, even with no water amount.
    ReportContext calculation = Context(AnalysisMode::kCalculation);
    calculation.waterInUse = false;
    calculation.calculationWaterChecked = true;
    // With no solvents in use, only the formula and the checked water entry remain.
    c.solventsInUse = 0;
    EXPECT_EQ(MolLine(c, calculation), "mol: C10H12N2O solv:H2O ");
}

struct SuffixCase {
    const char* name;
    double solvent;
    double water;
    bool waterInUse;
    const char* suffix;
};

class FormulaSuffixTest : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(FormulaSuffixTest, WritesThirdsAsFractionsAndOtherAmountsWithTwoDecimals) {
    const SuffixCase& s = GetParam();
    ReportContext context = Context();
    context.waterInUse = s.waterInUse;
    // The middle amount is always 0, so only the solvent slot and the water amount vary.
    EXPECT_EQ(FormulaSuffix(HydrateWithChloroform().compound, {s.solvent, 0.0, s.water}, context),
              s.suffix);
}

// Exact thirds print as 1/3 or 2/3, but 0.3333333 is near a third without equalling it and prints
// as 0.33. Zero amounts, and water not in use, add nothing. 0.125 and 0.005 go up to 0.13 and
// 0.01, and 12.50 shows the amount has no width cap.
INSTANTIATE_TEST_SUITE_P(
    Table, FormulaSuffixTest,
    ::testing::Values(SuffixCase{"SolventAndThirdOfWater", 0.5, kOneThird, true,
                                 "*0.50CHCl3*1/3H2O"},
                      SuffixCase{"TwoThirds", kTwoThirds, kTwoThirds, true, "*2/3CHCl3*2/3H2O"},
                      SuffixCase{"NearlyAThird", 0.33, 0.3333333, true, "*0.33CHCl3*0.33H2O"},
                      SuffixCase{"ZeroAmountsAddNothing", 0, 0, true, ""},
                      SuffixCase{"WaterNotInUse", 1.25, 1, false, "*1.25CHCl3"},
                      SuffixCase{"HalfUpRounding", 0.125, 0.005, true, "*0.13CHCl3*0.01H2O"},
                      SuffixCase{"LargeAmount", 12.5, 0, true, "*12.50CHCl3"}),
    testing::CaseName{});

struct AcsCase {
    const char* name;
    double errorC, errorH, errorN;
    const char* text;
};

class AcsTextTest : public ::testing::TestWithParam<AcsCase> {};

TEST_P(AcsTextTest, ListsPassingElementsThenFailingOnes) {
    const AcsCase& a = GetParam();
    Candidate c = HydrateWithChloroform();
    SetErrors(c.mixture, a.errorC, a.errorH, a.errorN);
    // The formula is passed in whole, suffix included, so AcsText only places it in parentheses.
    EXPECT_EQ(AcsText(c.compound, c.mixture, "C10H12N2O*0.50CHCl3*1/3H2O"), a.text);
}

// Passing elements are listed by symbol after the formula. Each failing one adds "X: calcd, a;
// found, b" with both figures at two decimals, and failures are joined by commas. When all fail,
// the period follows the parenthesis directly.
INSTANTIATE_TEST_SUITE_P(
    Table, AcsTextTest,
    ::testing::Values(
        AcsCase{"AllPass", 0.1, 0.2, 0.4, "Anal. (C10H12N2O*0.50CHCl3*1/3H2O) C, H, N."},
        AcsCase{"OnlyCFails", 0.62, 0.05, 0.4,
                "Anal. (C10H12N2O*0.50CHCl3*1/3H2O) H, N. C: calcd, 60.12; found, 59.50."},
        AcsCase{"OnlyHFails", 0.1, 0.41, 0.2,
                "Anal. (C10H12N2O*0.50CHCl3*1/3H2O) C, N. H: calcd, 6.05; found, 6.10."},
        AcsCase{"CAndNFail", 0.62, 0.05, 0.6,
                "Anal. (C10H12N2O*0.50CHCl3*1/3H2O) H. C: calcd, 60.12; found, 59.50, "
                "N: calcd, 10.00; found, 9.40."},
        AcsCase{"HAndNFail", 0.1, 0.5, 0.6,
                "Anal. (C10H12N2O*0.50CHCl3*1/3H2O) C. H: calcd, 6.05; found, 6.10, "
                "N: calcd, 10.00; found, 9.40."},
        AcsCase{"AllFail", 0.62, 0.5, 0.6,
                "Anal. (C10H12N2O*0.50CHCl3*1/3H2O). C: calcd, 60.12; found, 59.50, "
                "H: calcd, 6.05; found, 6.10, N: calcd, 10.00; found, 9.40."},
        // 0.405 is stored as 0.41 by the search's rounding and fails.
        AcsCase{"RoundedErrorJustAbove", 0.41, 0.0, 0.0,
                "Anal. (C10H12N2O*0.50CHCl3*1/3H2O) H, N. C: calcd, 60.12; found, 59.50."}),
    testing::CaseName{});

TEST(ReportTextTest, PharmAndChemTextsCarryBothSetsOfFigures) {
    Candidate c = HydrateWithChloroform();
    c.mixture.calculated.calculated[kCarbon] = 59.125;  // exact tie: rounds up
    c.mixture.calculated.calculated[kHydrogen] =
        2.675;                         // computed, 2.67499999999999982...: rounds down
    SetFound(c.compound, 1, "2.675");  // typed: rounds half up on what was typed
    // 9.405 as typed rounds half up to 9.41 in both texts.
    SetFound(c.compound, 2, "9.405");
    // Pharm gives the calculated figures first and then the found ones. Chem reverses that order
    // and closes each list with a percent sign.
    EXPECT_EQ(PharmText(c.compound, c.mixture, "C10H12N2O*0.50CHCl3"),
              "Anal. Calcd for C10H12N2O*0.50CHCl3: C, 59.13; H, 2.67; N, 10.00. "
              "Found: C, 59.50; H, 2.68; N, 9.41.");
    EXPECT_EQ(ChemText(c.compound, c.mixture, "C10H12N2O*0.50CHCl3"),
              "Found: C, 59.50; H, 2.68; N, 9.41%. "
              "Calcd for C10H12N2O*0.50CHCl3: C, 59.13; H, 2.67; N, 10.00%.");
    // ErrorLine reads only largestError and prints it to two decimals.
    c.mixture.largestError = 0.63;
    EXPECT_EQ(ErrorLine(c.mixture), "0.63% error.");
}

struct ChnsCase {
    const char* name;
    ElementFlags determined;
    double errorS;
    const char* acs;
    const char* pharm;
    const char* chem;
};

class ChnsTextTest : public ::testing::TestWithParam<ChnsCase> {};

// A CHNS analysis prints S after N in the pattern of C, H and N; an element not determined is
// left out of every text.
TEST_P(ChnsTextTest, PrintsTheElementsDetermined) {
    const ChnsCase& k = GetParam();
    Candidate c = HydrateWithChloroform();
    c.mixture.calculated.calculated[kSulfur] = 12.32;
    // Slot 3 is sulfur, after C, H and N in slots 0 to 2.
    SetFound(c.compound, 3, "12.0");
    c.compound.determined = k.determined;
    // With N not determined, its error is 0, so it cannot become largestError.
    SetErrors(c.mixture, 0.1, 0.2, k.determined[2] ? 0.3 : 0.0);
    c.mixture.error[kSulfur] = k.errorS;
    // largestError has to include the sulfur error, just as the evaluation's own maximum would.
    c.mixture.largestError = std::max(c.mixture.largestError, k.errorS);
    const char* formula = "C10H12N2O*0.50CHCl3";
    EXPECT_EQ(AcsText(c.compound, c.mixture, formula), k.acs);
    EXPECT_EQ(PharmText(c.compound, c.mixture, formula), k.pharm);
    EXPECT_EQ(ChemText(c.compound, c.mixture, formula), k.chem);
}

// S passes at 0.32 and fails at 0.52, matching the 0.4 limit seen for C, H and N. The pharm and
// chem texts list every determined element whatever its error.
INSTANTIATE_TEST_SUITE_P(
    Table, ChnsTextTest,
    ::testing::Values(
        ChnsCase{"AllPass",
                 {true, true, true, true},
                 0.32,
                 "Anal. (C10H12N2O*0.50CHCl3) C, H, N, S.",
                 "Anal. Calcd for C10H12N2O*0.50CHCl3: C, 60.12; H, 6.05; N, 10.00; S, 12.32. "
                 "Found: C, 59.50; H, 6.10; N, 9.40; S, 12.00.",
                 "Found: C, 59.50; H, 6.10; N, 9.40; S, 12.00%. Calcd for C10H12N2O*0.50CHCl3: "
                 "C, 60.12; H, 6.05; N, 10.00; S, 12.32%."},
        ChnsCase{"SulfurFails",
                 {true, true, true, true},
                 0.52,
                 "Anal. (C10H12N2O*0.50CHCl3) C, H, N. S: calcd, 12.32; found, 12.00.",
                 "Anal. Calcd for C10H12N2O*0.50CHCl3: C, 60.12; H, 6.05; N, 10.00; S, 12.32. "
                 "Found: C, 59.50; H, 6.10; N, 9.40; S, 12.00.",
                 "Found: C, 59.50; H, 6.10; N, 9.40; S, 12.00%. Calcd for C10H12N2O*0.50CHCl3: "
                 "C, 60.12; H, 6.05; N, 10.00; S, 12.32%."},
        ChnsCase{"NitrogenNotDetermined",
                 {true, true, false, true},
                 0.32,
                 "Anal. (C10H12N2O*0.50CHCl3) C, H, S.",
                 "Anal. Calcd for C10H12N2O*0.50CHCl3: C, 60.12; H, 6.05; S, 12.32. "
                 "Found: C, 59.50; H, 6.10; S, 12.00.",
                 "Found: C, 59.50; H, 6.10; S, 12.00%. Calcd for C10H12N2O*0.50CHCl3: "
                 "C, 60.12; H, 6.05; S, 12.32%."},
        ChnsCase{"HydrogenNotDeterminedSulfurFails",
                 {true, false, true, true},
                 0.52,
                 "Anal. (C10H12N2O*0.50CHCl3) C, N. S: calcd, 12.32; found, 12.00.",
                 "Anal. Calcd for C10H12N2O*0.50CHCl3: C, 60.12; N, 10.00; S, 12.32. "
                 "Found: C, 59.50; N, 9.40; S, 12.00.",
                 "Found: C, 59.50; N, 9.40; S, 12.00%. Calcd for C10H12N2O*0.50CHCl3: "
                 "C, 60.12; N, 10.00; S, 12.32%."}),
    testing::CaseName{});

struct StyleCase {
    const char* name;
    int style;
    const char* block;
};

class ReportStyleTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ReportStyleTest, AssemblesThePiecesOfTheStyle) {
    const StyleCase& s = GetParam();
    Candidate c = HydrateWithChloroform();
    // C at 0.62 and N at 0.6 fail while H passes, which gives the ACS macro below.
    SetErrors(c.mixture, 0.62, 0.05, 0.6);
    EXPECT_EQ(BuildReportText(c.compound, c.mixture, Context(AnalysisMode::kEstimation, s.style)),
              s.block);
}

// Expected lines for the CAndNFail errors, which BuildReportText joins according to the style.
#define MOL "mol: C10H12N2O solv1:CHCl3 solv:H2O \r\n"
#define ACS                                                                                  \
    "Anal. (C10H12N2O*0.50CHCl3*1/3H2O) H. C: calcd, 60.12; found, 59.50, N: calcd, 10.00; " \
    "found, 9.40.\r\n"
#define PHARM                                                                   \
    "Anal. Calcd for C10H12N2O*0.50CHCl3*1/3H2O: C, 60.12; H, 6.05; N, 10.00. " \
    "Found: C, 59.50; H, 6.10; N, 9.40.\r\n"
#define CHEM                                         \
    "Found: C, 59.50; H, 6.10; N, 9.40%. Calcd for " \
    "C10H12N2O*0.50CHCl3*1/3H2O: C, 60.12; H, 6.05; N, 10.00%.\r\n"
// The error line closes every block, and an extra CR LF leaves a blank line after it.
#define ERROR_LINE "0.62% error.\r\n\r\n"

// Style 1 gives the mol line and all three texts. Styles 2 to 5 pick ACS, pharm, both of those, or
// chem. Out-of-range numbers 0 and 9 behave like 5.
INSTANTIATE_TEST_SUITE_P(Table, ReportStyleTest,
                         ::testing::Values(StyleCase{"All", 1, MOL ACS PHARM CHEM ERROR_LINE},
                                           StyleCase{"Acs", 2, ACS ERROR_LINE},
                                           StyleCase{"Pharm", 3, PHARM ERROR_LINE},
                                           StyleCase{"AcsAndPharm", 4, ACS PHARM ERROR_LINE},
                                           StyleCase{"Chem", 5, CHEM ERROR_LINE},
                                           StyleCase{"ZeroIsTheLastStyle", 0, CHEM ERROR_LINE},
                                           StyleCase{"NineIsTheLastStyle", 9, CHEM ERROR_LINE}),
                         testing::CaseName{});

struct CalculationCase {
    const char* name;
    double weight;
    bool inMoles;
    const char* block;
};

class CalculationTextTest : public ::testing::TestWithParam<CalculationCase> {};

TEST_P(CalculationTextTest, GivesFiguresWeightAndTheConversion) {
    const CalculationCase& k = GetParam();
    Candidate c = HydrateWithChloroform();
    // A weight of 300 keeps the conversions easy to check: 12 g / 300 = 0.04 mol, and 2 mol × 300
    // = 600 g.
    c.mixture.calculated.mixtureWeight = 300;
    ReportContext context = Context(AnalysisMode::kCalculation, 4);  // the style plays no part
    context.weight = k.weight;
    context.weightInMoles = k.inMoles;
    EXPECT_EQ(BuildReportText(c.compound, c.mixture, context), k.block);
}

// Mol line, then the formula with its calculated figures, two spaces, and MW with 300 padded to
// seven characters as " 300.00".
#define CALC_HEAD                                            \
    "mol: C10H12N2O solv1:CHCl3 solv:H2O \r\n"               \
    "C10H12N2O*0.50CHCl3*1/3H2O C, 60.12 H, 6.05 N, 10.00  " \
    "MW,  300.00."

// A weight of zero or below prints no conversion line, only the closing blank line. Small values
// keep significant digits instead of two decimals: 0.005 g / 300 = 0.0000167 mol, and 0.0004 mol ×
// 300 = 0.120 g. The entered weight itself prints as 0.005 or 0.0004 rather than 0.00.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculationTextTest,
    ::testing::Values(
        CalculationCase{"NoWeight", 0, false, CALC_HEAD "\r\n\r\n"},
        CalculationCase{"NegativeWeight", -5, true, CALC_HEAD "\r\n\r\n"},
        CalculationCase{"GramsToMoles", 12, false, CALC_HEAD "\r\n12.00 g ==> 0.0400 mol.\r\n\r\n"},
        CalculationCase{"MolesToGrams", 2, true, CALC_HEAD "\r\n2.00 mol ==> 600.00 g.\r\n\r\n"},
        // A few milligrams convert to micromoles with three significant digits.
        CalculationCase{"MilligramsToMicromoles", 0.005, false,
                        CALC_HEAD "\r\n0.005 g ==> 0.0000167 mol.\r\n\r\n"},
        CalculationCase{"FractionOfAMole", 0.0004, true,
                        CALC_HEAD "\r\n0.0004 mol ==> 0.120 g.\r\n\r\n"},
        CalculationCase{"HalfAMole", 0.5, true, CALC_HEAD "\r\n0.50 mol ==> 150.00 g.\r\n\r\n"}),
    testing::CaseName{});

// 46.0684 prints as "  46.07", which fills seven characters. 12345.68 needs eight, and the field
// widens instead of cutting the number.
TEST(ReportTextTest, WeightIsRightAlignedInSevenCharacters) {
    MixturePercentages c = HydrateWithChloroform().mixture.calculated;
    ReportContext context = Context(AnalysisMode::kCalculation);
    c.mixtureWeight = 46.0684;
    // CalculationText takes the percentages alone, so the formula "X" stands in without any
    // compound.
    EXPECT_NE(CalculationText(c, "X", context).find("MW,   46.07."), std::string::npos);
    c.mixtureWeight = 12345.678;
    EXPECT_NE(CalculationText(c, "X", context).find("MW, 12345.68."), std::string::npos);
}

// A 255-character formula and a 31-character solvent name must appear whole in both the mol line
// and the ACS text.
TEST(ReportTextTest, LongFormulasAndNamesAreNeverCut) {
    Candidate c = HydrateWithChloroform();
    const std::string longName(31, 'S');
    c.compound.solvents[0].name = longName;
    ReportContext context = Context();
    const std::string formula(255, 'C');
    context.typedFormula = formula;
    // Both formula fields are set, so the long text reaches every piece that reads either one.
    c.compound.formulaText = formula;
    const std::string block = BuildReportText(c.compound, c.mixture, context);
    EXPECT_NE(block.find("mol: " + formula + " solv1:" + longName + " solv:H2O \r\n"),
              std::string::npos);
    EXPECT_NE(block.find("Anal. (" + formula + "*0.50" + longName + "*1/3H2O)"), std::string::npos);
}

}  // namespace
}  // namespace carvex
