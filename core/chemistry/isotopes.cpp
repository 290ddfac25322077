/*
 * Finds isotopes in kIsotopes by their label or reader's token, maps a symbol the reader met to
 * the slot that holds its count, and gives an element's mass or isotopes together with those of
 * its isotopes. Element slots come first and are asked through the given positions; isotope slots
 * come after them through IsotopeSlot. Both mass and held-isotope functions check the position
 * against the table's element count before indexing.
 */
#include "core/chemistry/isotopes.h"

#include <algorithm>

#include "core/chemistry/element_table.h"

namespace carvex {
namespace {

// Field is a pointer to a string_view member of Isotope, so one linear scan serves both labels and
// tokens; the first match wins and -1 means none, e.g. token "Jc" gives 2.
template <class Field>
int IsotopeBy(std::string_view text, Field field) {
    for (std::size_t i = 0; i < kIsotopes.size(); ++i) {
        if (kIsotopes[i].*field == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

int IsotopeByLabel(std::string_view label) {
    return IsotopeBy(label, &Isotope::label);
}

int IsotopeByToken(std::string_view token) {
    return IsotopeBy(token, &Isotope::token);
}

int SymbolSlot(const SymbolPositions& positions, std::string_view symbol) {
    const int position = positions(symbol);
    if (position >= 0) {
        return position;
    }
    // The table is asked first and the token only on -1; the slot then lies past every element
    // slot, e.g. Jc at kMaxElements + 2.
    const int isotope = IsotopeByToken(symbol);
    return isotope < 0 ? -1 : static_cast<int>(IsotopeSlot(static_cast<std::size_t>(isotope)));
}

double ElementMass(const ElementCounts& counts, const ElementTable& elements, int position) {
    if (position < 0 || position >= elements.elementCount()) {
        return 0.0;
    }
    // The element's own count at its table weight, then each isotope of the same symbol at its own
    // mass: for H, the D and [3H] counts add in too.
    double mass = counts[static_cast<std::size_t>(position)] * elements.weightAt(position);
    const std::string& symbol = elements.elements[static_cast<std::size_t>(position)].symbol;
    for (std::size_t i = 0; i < kIsotopes.size(); ++i) {
        if (kIsotopes[i].element == symbol) {
            mass += counts[IsotopeSlot(i)] * kIsotopes[i].mass;
        }
    }
    return mass;
}

std::vector<std::string> IsotopesHeld(const std::vector<const ElementCounts*>& formulas,
                                      const ElementTable& elements, int position) {
    std::vector<std::string> held;
    if (position < 0 || position >= elements.elementCount()) {
        return held;
    }
    const std::string& symbol = elements.elements[static_cast<std::size_t>(position)].symbol;
    // Kept only when any formula has a nonzero count in that isotope's slot and it belongs to this
    // element; output follows kIsotopes order, so [17O] comes before [18O].
    for (std::size_t i = 0; i < kIsotopes.size(); ++i) {
        const bool holds = std::any_of(formulas.begin(), formulas.end(), [i](const auto* counts) {
            return (*counts)[IsotopeSlot(i)] != 0.0;
        });
        if (holds && kIsotopes[i].element == symbol) {
            held.emplace_back(kIsotopes[i].written);
        }
    }
    return held;
}

}  // namespace carvex
