/*
 * Loads the data file shipped with the program and checks its element, abbreviation and solvent
 * tables. The checks cover sizes and leading rows, atomic weights against standard values, and the
 * naming rules the table editor enforces. They also cover the formulas ParseFormula must give for
 * abbreviations, alone or inside compounds. Several tests load under both letter-case settings and
 * need the same counts either way. Each test loads its own copy through LoadShipped, so a test
 * that edits its copy leaves the others unaffected.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/chemistry/formula_parser.h"
#include "core/chemistry/standard_atomic_weights.h"
#include "core/files/data_file.h"
#include "core/text/limits.h"
#include "tests/support/case_name.h"

namespace carvex {
namespace {

// Owns the three results of one ReadDataFile call, moved out so a test can hold and edit them.
struct Shipped {
    Status result;
    ElementTable elements;
    SolventTable solvents;
};

Shipped LoadShipped(bool ignoreCase) {
    // ignoreCase is passed to the reader, and some tests load with both values and compare the
    // results.
    DataFileReading read = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, ignoreCase);
    return {std::move(read.status), std::move(read.elements), std::move(read.solvents)};
}

// Returns true when each character is an ASCII letter or digit, or a square bracket when
// bracketsAllowed is set. The empty string passes, so callers check lengths separately.
bool IsAlphanumeric(const std::string& text, bool bracketsAllowed) {
    for (const char c : text) {
        const bool alnum =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum && !(bracketsAllowed && (c == '[' || c == ']'))) {
            return false;
        }
    }
    return true;
}

TEST(ShippedDataTest, LoadsWithCarbonAndHydrogenFirstAndNitrogenAndOxygenPresent) {
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok()) << shipped.result.message();
    const auto& elements = shipped.elements.elements;
    // The shipped element table is filled to capacity with carbon at 0 and hydrogen at 1. Nitrogen
    // and oxygen are found through their stored indexes, not fixed positions.
    ASSERT_EQ(elements.size(), static_cast<std::size_t>(kMaxElements));
    EXPECT_EQ(elements[0].symbol, "C");
    EXPECT_EQ(elements[1].symbol, "H");
    EXPECT_EQ(elements[static_cast<std::size_t>(shipped.elements.nitrogenIndex)].symbol, "N");
    EXPECT_EQ(elements[static_cast<std::size_t>(shipped.elements.oxygenIndex)].symbol, "O");
    EXPECT_LE(shipped.elements.abbreviations.size(), static_cast<std::size_t>(kMaxAbbreviations));
    EXPECT_LE(shipped.solvents.solvents.size(), static_cast<std::size_t>(kMaxSolvents));
    // The first solvent row carries no atoms at all.
    EXPECT_EQ(shipped.solvents.solvents[0].counts, ElementCounts{});
}

TEST(ShippedDataTest, HoldsTheCurrentStandardAtomicWeights) {
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    // Pairs are compared with exact double equality, so each weight here must match the stored
    // value to the last digit.
    const std::set<std::pair<std::string, double>> expected = {
        {"H", 1.008},       {"C", 12.011},     {"N", 14.007},     {"O", 15.999},
        {"S", 32.06},       {"Cl", 35.45},     {"Br", 79.904},    {"B", 10.81},
        {"Si", 28.085},     {"Mg", 24.305},    {"Li", 6.94},      {"F", 18.998403},
        {"Na", 22.989769},  {"P", 30.973762},  {"Co", 58.933194}, {"I", 126.90447},
        {"Au", 196.96657},  {"K", 39.0983},    {"Fe", 55.845},    {"Cu", 63.546},
        {"Zn", 65.38},      {"Pd", 106.42},    {"Pt", 195.084},   {"Zr", 91.222},
        {"Ar", 39.95},      {"Pb", 207.2},     {"Hf", 178.486},   {"U", 238.02891},
        {"Cs", 132.905452}, {"Ru", 101.07},    {"Rh", 102.90549}, {"Ir", 192.217},
        {"Gd", 157.249},    {"Lu", 174.96669}, {"Tc", 98},        {"Og", 294}};
    // The set is keyed on the (symbol, weight) pair, so a symbol stored with a different weight
    // counts as missing.
    std::set<std::pair<std::string, double>> held;
    for (const Element& element : shipped.elements.elements) {
        held.insert({element.symbol, element.atomicWeight});
    }
    for (const auto& weight : expected) {
        EXPECT_TRUE(held.count(weight)) << weight.first << " " << weight.second;
    }
}

TEST(ShippedDataTest, NamesAndFormulasFollowTheEditorRules) {
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    std::set<std::string> symbols;
    for (const Element& element : shipped.elements.elements) {
        symbols.insert(element.symbol);
    }
    const auto& abbreviations = shipped.elements.abbreviations;
    for (std::size_t i = 0; i < abbreviations.size(); ++i) {
        const Abbreviation& a = abbreviations[i];
        // Names run from 2 to 6 characters, with a trailing star counted in the length.
        EXPECT_GE(a.name.size(), 2u) << a.name;
        EXPECT_LE(a.name.size(), 6u) << a.name;
        // Cp* and Tp*, the permethylated ligands, end in a star.
        const std::string plain =
            a.name.ends_with('*') ? a.name.substr(0, a.name.size() - 1) : a.name;
        EXPECT_TRUE(IsAlphanumeric(plain, false)) << a.name;
        EXPECT_TRUE(IsAlphanumeric(a.formula, true)) << a.formula;
        // Propyl, acetyl, tosyl and neopentyl share their names with praseodymium, actinium,
        // tennessine and neptunium: the name reads as the abbreviation, [Pr] as the element.
        if (symbols.count(a.name) != 0) {
            // Only these four names may equal an element symbol; any other clash fails and names
            // the abbreviation.
            EXPECT_TRUE(a.name == "Pr" || a.name == "Ac" || a.name == "Ts" || a.name == "Np")
                << a.name;
        }
        // A longer name that begins with a shorter one must come first, or it never matches.
        for (std::size_t j = i + 1; j < abbreviations.size(); ++j) {
            EXPECT_FALSE(abbreviations[j].name.starts_with(a.name))
                << abbreviations[j].name << " comes after " << a.name;
        }
    }
    // Solvent names take no brackets, while formulas may, as in CH2[Cl]2.
    for (const Solvent& solvent : shipped.solvents.solvents) {
        EXPECT_GE(solvent.name.size(), 2u) << solvent.name;
        EXPECT_GE(solvent.formula.size(), 2u) << solvent.formula;
        EXPECT_TRUE(IsAlphanumeric(solvent.name, false)) << solvent.name;
        EXPECT_TRUE(IsAlphanumeric(solvent.formula, true)) << solvent.formula;
    }
}

// Folding the letter case must not change which atoms a solvent formula counts, compared row by
// row in the same order.
TEST(ShippedDataTest, SolventCountsAreTheSameWithEitherLetterCaseSetting) {
    const Shipped off = LoadShipped(false);
    const Shipped on = LoadShipped(true);
    ASSERT_TRUE(off.result.ok());
    ASSERT_TRUE(on.result.ok());
    ASSERT_EQ(off.solvents.solvents.size(), on.solvents.solvents.size());
    for (std::size_t i = 0; i < off.solvents.solvents.size(); ++i) {
        EXPECT_EQ(off.solvents.solvents[i].counts, on.solvents.solvents[i].counts)
            << off.solvents.solvents[i].name;
    }
}

TEST(ShippedDataTest, AbbreviationsMeanTheSameWithEitherLetterCaseSetting) {
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    for (const Abbreviation& abbreviation : shipped.elements.abbreviations) {
        const ParsedFormula off = ParseFormula(abbreviation.name, shipped.elements, false);
        const ParsedFormula on = ParseFormula(abbreviation.name, shipped.elements, true);
        // Each name parsed alone as a formula gives the same counts under both settings, and never
        // a count of nothing.
        EXPECT_EQ(off.counts, on.counts) << abbreviation.name;
        EXPECT_NE(off.counts, ElementCounts{}) << abbreviation.name;
    }
}

TEST(ShippedDataTest, HoldsEveryElementOnce) {
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    std::set<int> numbers;
    std::set<std::string> symbols;
    for (const Element& element : shipped.elements.elements) {
        numbers.insert(element.atomicNumber);
        symbols.insert(element.symbol);
        EXPECT_GT(element.atomicWeight, 0.0) << element.symbol;
    }
    // The atomic numbers are exactly 1 through 118, each once, with 118 distinct symbols and every
    // weight above zero.
    EXPECT_EQ(numbers.size(), 118u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 118);
    EXPECT_EQ(symbols.size(), 118u);
}

TEST(ShippedDataTest, EveryFormulaReadsUnderBothLetterCaseSettings) {
    for (const bool ignoreCase : {false, true}) {
        const Shipped shipped = LoadShipped(ignoreCase);
        ASSERT_TRUE(shipped.result.ok());
        // UnreadableEntries lists each table entry whose formula fails to read, and that list must
        // be empty under both settings.
        EXPECT_EQ(EnglishTexts(UnreadableEntries(shipped.elements, shipped.solvents, ignoreCase)),
                  std::vector<std::string>{});
    }
}

// Each abbreviation, as a formula of its own or as chemists write it in a compound, against
// its formula written out by hand (Hill order as the shipped table gives it).
TEST(ShippedDataTest, AbbreviationsHaveTheirFormulas) {
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    const std::pair<const char*, const char*> expected[] = {
        {"Cp*", "C10H15"},
        {"Cp", "C5H5"},
        {"Tol", "C7H7"},
        {"Dipp", "C12H17"},
        {"Ad", "C10H15"},
        {"Tr", "C19H15"},
        {"Piv", "C5H9O"},
        {"PMB", "C8H9O"},
        {"THP", "C5H9O"},
        {"MOM", "C2H5O"},
        {"TBDPS", "C16H19Si"},
        {"Bpin", "C6H12BO2"},
        {"nbd", "C7H8"},
        {"coe", "C8H14"},
        {"dppp", "C27H26P2"},
        {"dppb", "C28H28P2"},
        {"dmpe", "C6H16P2"},
        {"tmeda", "C6H16N2"},
        {"en", "C2H8N2"},
        {"hfac", "C5HF6O2"},
        {"salen", "C16H14N2O2"},
        {"terpy", "C15H11N3"},
        {"Tp", "C9H10BN6"},
        {"dppf", "C34H28FeP2"},
        {"Fe(Cp)2", "C10H10Fe"},
        {"[Cp*]2ZrCl2", "C20H30Cl2Zr"},
        // Tetrakis(3,5-bis(trifluoromethyl)phenyl)borate, written three ways.
        {"BArF", "C32H12BF24"},
        {"BArF4", "C32H12BF24"},
        {"BArF24", "C32H12BF24"},
        {"[H(OEt2)2][BArF4]", "C40H33BF24O2"},
        {"NaBArF", "C32H12BF24Na"},
        {"IMes", "C21H24N2"},
        {"(IMes)CuCl", "C21H24ClCuN2"},
        {"IPr", "C27H36N2"},
        {"IPrAuCl", "C27H36AuClN2"},
        {"Phen", "C12H8N2"},
        {"Tp*", "C15H22BN6"},
        {"Tp*Cu", "C15H22BCuN6"},
        {"pin", "C6H12O2"},
        {"B2pin2", "C12H24B2O4"},
        {"dmso", "C2H6OS"},
        {"thf", "C4H8O"},
        {"dme", "C4H10O2"},
        {"ppy", "C11H8N"},
        {"Ir(ppy)3", "C33H24IrN3"},
        {"dtbbpy", "C18H24N2"},
        {"[Ir(dtbbpy)(ppy)2]PF6", "C40H40F6IrN4P"},
        {"COD", "C8H12"},
        {"nBu", "C4H9"},
        {"sBu", "C4H9"},
        {"nBuLi", "C4H9Li"},
        {"Pd(P(tBu)3)2", "C24H54P2Pd"}};
    // Each typed text must parse without a refusal and give exactly the expected formula text. So
    // abbreviations expand inside brackets, parentheses and multipliers: Fe(Cp)2 doubles C5H5 and
    // adds Fe, giving C10H10Fe.
    for (const auto& [typed, formula] : expected) {
        const ParsedFormula parsed = ParseFormula(typed, shipped.elements, false);
        // value_or prints an empty Message when there is no refusal, so the stream expression is
        // valid either way.
        EXPECT_FALSE(parsed.refusal.has_value())
            << typed << ": " << parsed.refusal.value_or(Message());
        EXPECT_EQ(parsed.formulaText, formula) << typed;
    }
}

struct HiddenSymbolCase {
    const char* name;
    const char* typed;
    const char* formula;
    std::vector<std::string> warnings;
};

// Gives gtest the case name to print instead of the struct's bytes.
void PrintTo(const HiddenSymbolCase& c, std::ostream* os) {
    *os << c.name;
}

class ShippedAbbreviationTest : public ::testing::TestWithParam<HiddenSymbolCase> {};

// Propyl hides praseodymium: the name reads as the abbreviation and says so where the element
// is a reading a chemist may mean; alone in square brackets it is the element.
TEST_P(ShippedAbbreviationTest, AnAbbreviationThatIsAlsoASymbolIsSaidWhereTheElementIsPlausible) {
    const HiddenSymbolCase& c = GetParam();
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    const ParsedFormula parsed = ParseFormula(c.typed, shipped.elements, false);
    // PrCl3 reads as propyl plus three chlorines, C3H7Cl3, while [Pr]Cl3 keeps praseodymium and
    // gives Cl3Pr.
    EXPECT_EQ(parsed.formulaText, c.formula) << c.typed;
    // Warnings are compared as an ordered list of English texts, so a case that expects none fails
    // on any warning.
    EXPECT_EQ(EnglishTexts(parsed.warnings), c.warnings) << c.typed;
}

// As a worked case, Ac2O is two acetyls and an oxygen: 2 × C2H3O plus O gives C4H6O3, with one
// warning for Ac.
INSTANTIATE_TEST_SUITE_P(
    Table, ShippedAbbreviationTest,
    ::testing::Values(
        HiddenSymbolCase{"PrCl3",
                         "PrCl3",
                         "C3H7Cl3",
                         {"Pr read as the abbreviation Pr (C3H7); write [Pr] for the element."}},
        HiddenSymbolCase{"NpMgBr",
                         "NpMgBr",
                         "C5H11BrMg",
                         {"Np read as the abbreviation Np (C5H11); write [Np] for the element."}},
        HiddenSymbolCase{"Ac2O",
                         "Ac2O",
                         "C4H6O3",
                         {"Ac read as the abbreviation Ac (C2H3O); write [Ac] for the element."}},
        // On a heteroatom, or before OH or NH, the name is the group.
        HiddenSymbolCase{"PdOAc2", "Pd(OAc)2", "C4H6O4Pd", {}},
        HiddenSymbolCase{"TiOPr4", "Ti(OPr)4", "C12H28O4Ti", {}},
        HiddenSymbolCase{"TsNH2", "TsNH2", "C7H9NO2S", {}},
        HiddenSymbolCase{"C6H5STs", "C6H5STs", "C13H12O2S2", {}},
        HiddenSymbolCase{"TsOH", "TsOH", "C7H8O3S", {}},
        HiddenSymbolCase{"PrOH", "PrOH", "C3H8O", {}},
        HiddenSymbolCase{"AcNH2", "AcNH2", "C2H5NO", {}},
        HiddenSymbolCase{"BracketedPrCl3", "[Pr]Cl3", "Cl3Pr", {}},
        HiddenSymbolCase{"BracketedNpO2", "[Np]O2", "NpO2", {}}),
    testing::CaseName{});

// Square brackets keep the element when the case of the symbols is ignored too.
TEST(ShippedDataTest, ABracketedSymbolIsTheElementWithTheCaseIgnored) {
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    // The bracketed element and the folded chlorine both come out in standard letter case and Hill
    // order: Cl3Pr.
    const ParsedFormula folded = ParseFormula("[pr][cl]3", shipped.elements, true);
    EXPECT_FALSE(folded.refusal.has_value()) << folded.refusal.value_or(Message());
    EXPECT_EQ(folded.formulaText, "Cl3Pr");
}

TEST(ShippedDataTest, TheWeightsAreTheStandardOnes) {
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    // An unedited table gives no edited weights and a note that names only the source. The
    // standard list has one entry per shipped element.
    EXPECT_EQ(EditedAtomicWeights(shipped.elements), std::vector<std::string>{});
    EXPECT_EQ(AtomicWeightsNote(shipped.elements), "Atomic weights: CIAAW 2021 (2024 revisions).");
    EXPECT_EQ(StandardAtomicWeights().size(), shipped.elements.elements.size());
}

TEST(ShippedDataTest, EditedWeightsAreNamed) {
    Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    std::vector<Element>& elements = shipped.elements.elements;
    for (Element& element : elements) {
        if (element.symbol == "Lu") {
            element.atomicWeight = 174.9668;  // the value before the 2024 revision
        }
    }
    // The added row D, with atomic number 1, is named after Lu because the note follows table
    // order and D sits at the end.
    elements.push_back({"D", 1, 2.014102});
    EXPECT_EQ(AtomicWeightsNote(shipped.elements),
              "Atomic weights: CIAAW 2021 (2024 revisions); edited: Lu and D.");
    // Now C, H, Lu and D are all edited, so the note names the first three in table order and sums
    // up the rest as "1 more".
    elements[0].atomicWeight = 12.0;
    elements[1].atomicWeight = 1.0;
    EXPECT_EQ(AtomicWeightsNote(shipped.elements),
              "Atomic weights: CIAAW 2021 (2024 revisions); edited: C, H, Lu and 1 more.");
}

TEST(ShippedDataTest, CommonSolventsHaveTheirFormulas) {
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    // Returns the row with that name, or null when no solvent has it.
    const auto find = [&](const std::string& name) -> const Solvent* {
        for (const Solvent& solvent : shipped.solvents.solvents) {
            if (solvent.name == name) {
                return &solvent;
            }
        }
        return nullptr;
    };
    // Gives the position of a symbol in the element table, which is how solvent counts are
    // indexed, or 0 when the symbol is absent.
    const auto index = [&](const char* symbol) {
        for (std::size_t j = 0; j < shipped.elements.elements.size(); ++j) {
            if (shipped.elements.elements[j].symbol == symbol) {
                return j;
            }
        }
        return std::size_t{0};
    };
    const Solvent* dichloromethane = find("CH2Cl2");
    ASSERT_NE(dichloromethane, nullptr);
    // For CH2Cl2, carbon at index 0 counts 1, hydrogen at index 1 counts 2, and chlorine counts 2.
    EXPECT_EQ(dichloromethane->counts[0], 1);
    EXPECT_EQ(dichloromethane->counts[1], 2);
    EXPECT_EQ(dichloromethane->counts[index("Cl")], 2);
    const Solvent* dmf = find("DMF");
    ASSERT_NE(dmf, nullptr);
    // DMF reads as C3H7NO, so the counts are 3, 7, 1 and 1.
    EXPECT_EQ(dmf->counts[0], 3);
    EXPECT_EQ(dmf->counts[1], 7);
    EXPECT_EQ(dmf->counts[index("N")], 1);
    EXPECT_EQ(dmf->counts[index("O")], 1);
}

}  // namespace
}  // namespace carvex
