#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/data_file.h"
#include "core/formula_parser.h"
#include "core/limits.h"

namespace carvex {
namespace {

struct Shipped {
    Status result;
    ElementTable elements;
    SolventTable solvents;
};

Shipped LoadShipped(bool ignoreCase) {
    Shipped shipped;
    shipped.result =
        ReadDataFile(CARVEX_SHIPPED_DATA_FILE, shipped.elements, shipped.solvents, ignoreCase);
    return shipped;
}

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
    ASSERT_EQ(elements.size(), static_cast<std::size_t>(kMaxElements));
    EXPECT_EQ(elements[0].symbol, "C");
    EXPECT_EQ(elements[1].symbol, "H");
    EXPECT_EQ(elements[static_cast<std::size_t>(shipped.elements.nitrogenIndex)].symbol, "N");
    EXPECT_EQ(elements[static_cast<std::size_t>(shipped.elements.oxygenIndex)].symbol, "O");
    EXPECT_LE(shipped.elements.abbreviations.size(), static_cast<std::size_t>(kMaxAbbreviations));
    EXPECT_LE(shipped.solvents.solvents.size(), static_cast<std::size_t>(kMaxSolvents));
    EXPECT_EQ(shipped.solvents.solvents[0].counts, ElementCounts{});
}

TEST(ShippedDataTest, HoldsTheCurrentStandardAtomicWeights) {
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    const std::set<std::pair<std::string, double>> expected = {
        {"H", 1.008},     {"C", 12.011},     {"N", 14.007},     {"O", 15.999},    {"S", 32.06},
        {"Cl", 35.45},    {"Br", 79.904},    {"B", 10.81},      {"Si", 28.085},   {"Mg", 24.305},
        {"Li", 6.94},     {"F", 18.998403},  {"Na", 22.989769}, {"P", 30.973762}, {"Co", 58.933194},
        {"I", 126.90447}, {"Au", 196.96657}, {"K", 39.0983},    {"Fe", 55.845},   {"Cu", 63.546},
        {"Zn", 65.38},    {"Pd", 106.42},    {"Pt", 195.084}};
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
        EXPECT_GE(a.name.size(), 2u) << a.name;
        EXPECT_LE(a.name.size(), 6u) << a.name;
        EXPECT_TRUE(IsAlphanumeric(a.name, false)) << a.name;
        EXPECT_TRUE(IsAlphanumeric(a.formula, true)) << a.formula;
        EXPECT_EQ(symbols.count(a.name), 0u) << a.name << " is an element symbol";
        // A longer name that begins with a shorter one must come first, or it never matches.
        for (std::size_t j = i + 1; j < abbreviations.size(); ++j) {
            EXPECT_FALSE(abbreviations[j].name.starts_with(a.name))
                << abbreviations[j].name << " comes after " << a.name;
        }
    }
    for (const Solvent& solvent : shipped.solvents.solvents) {
        EXPECT_GE(solvent.name.size(), 2u) << solvent.name;
        EXPECT_GE(solvent.formula.size(), 2u) << solvent.formula;
        EXPECT_TRUE(IsAlphanumeric(solvent.name, false)) << solvent.name;
        EXPECT_TRUE(IsAlphanumeric(solvent.formula, true)) << solvent.formula;
    }
}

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
        EXPECT_EQ(off.counts, on.counts) << abbreviation.name;
        EXPECT_NE(off.counts, ElementCounts{}) << abbreviation.name;
    }
}

TEST(ShippedDataTest, CommonSolventsHaveTheirFormulas) {
    const Shipped shipped = LoadShipped(false);
    ASSERT_TRUE(shipped.result.ok());
    const auto find = [&](const std::string& name) -> const Solvent* {
        for (const Solvent& solvent : shipped.solvents.solvents) {
            if (solvent.name == name) {
                return &solvent;
            }
        }
        return nullptr;
    };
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
    EXPECT_EQ(dichloromethane->counts[0], 1);
    EXPECT_EQ(dichloromethane->counts[1], 2);
    EXPECT_EQ(dichloromethane->counts[index("Cl")], 2);
    const Solvent* dmf = find("DMF");
    ASSERT_NE(dmf, nullptr);
    EXPECT_EQ(dmf->counts[0], 3);
    EXPECT_EQ(dmf->counts[1], 7);
    EXPECT_EQ(dmf->counts[index("N")], 1);
    EXPECT_EQ(dmf->counts[index("O")], 1);
}

}  // namespace
}  // namespace carvex
