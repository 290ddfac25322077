#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/chemistry/element_counts.h"
#include "core/chemistry/element_table.h"

namespace carvex {

// An isotope a formula may name: D, or a bracketed mass number and symbol ([13C], [3H]).
struct Isotope {
    std::string_view label;    // 2H
    std::string_view element;  // H
    // How the rebuilt formula writes it: D for deuterium, the bracketed label for the others.
    std::string_view written;
    // The two letters the reader works with: a capital no element symbol begins with (or D)
    // and a small letter, so that counts, groups and adducts treat it as any symbol.
    std::string_view token;
    double mass;  // atomic mass, u
};

// Atomic masses from the Atomic Mass Evaluation 2020 (Wang et al., Chinese Physics C 45 (2021)
// 030003), rounded to nine decimals.
inline constexpr std::array<Isotope, 7> kIsotopes = {{
    {"2H", "H", "D", "D", 2.014101778},
    {"3H", "H", "[3H]", "Jt", 3.016049281},
    {"13C", "C", "[13C]", "Jc", 13.003354835},
    {"15N", "N", "[15N]", "Jn", 15.000108898},
    {"17O", "O", "[17O]", "Jp", 16.999131756},
    {"18O", "O", "[18O]", "Jo", 17.999159612},
    {"34S", "S", "[34S]", "Js", 33.967867003},
}};

// The reader's token for a label that makes hydrogen atoms of what follows deuterium ([D6]DMSO is
// C2D6OS): the token and its count.
inline constexpr std::string_view kDeuteriumExchangeToken = "Q";

// Where an isotope's count lies in ElementCounts: after every element the table can hold.
constexpr std::size_t IsotopeSlot(std::size_t isotope) {
    return static_cast<std::size_t>(kMaxElements) + isotope;
}
static_assert(kIsotopes.size() == kIsotopeSlots);

// The isotope with this label (13C) or reader's token (Jc), or -1.
int IsotopeByLabel(std::string_view label);
int IsotopeByToken(std::string_view token);

// The count slot of a symbol the reader met (an element of the table or an isotope's token),
// or -1.
int SymbolSlot(const SymbolPositions& positions, std::string_view symbol);

// Count of an element with its isotopes, each by its own mass: the element's mass in a formula.
double ElementMass(const ElementCounts& counts, const ElementTable& elements, int position);

// The isotopes of the element at `position` that any of the formulas holds, as the rebuilt
// formula writes them (D, [3H]); empty for none or a position the table does not hold.
std::vector<std::string> IsotopesHeld(const std::vector<const ElementCounts*>& formulas,
                                      const ElementTable& elements, int position);

}  // namespace carvex
