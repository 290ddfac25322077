#include "core/chemistry/isotopes.h"

#include "core/chemistry/element_table.h"

namespace carvex {
namespace {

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
    const int isotope = IsotopeByToken(symbol);
    return isotope < 0 ? -1 : static_cast<int>(IsotopeSlot(static_cast<std::size_t>(isotope)));
}

double ElementMass(const ElementCounts& counts, const ElementTable& elements, int position) {
    if (position < 0 || position >= elements.elementCount()) {
        return 0.0;
    }
    double mass = counts[static_cast<std::size_t>(position)] * elements.weightAt(position);
    const std::string& symbol = elements.elements[static_cast<std::size_t>(position)].symbol;
    for (std::size_t i = 0; i < kIsotopes.size(); ++i) {
        if (kIsotopes[i].element == symbol) {
            mass += counts[IsotopeSlot(i)] * kIsotopes[i].mass;
        }
    }
    return mass;
}

bool HoldsIsotopeOf(const ElementCounts& counts, const ElementTable& elements, int position) {
    if (position < 0 || position >= elements.elementCount()) {
        return false;
    }
    const std::string& symbol = elements.elements[static_cast<std::size_t>(position)].symbol;
    for (std::size_t i = 0; i < kIsotopes.size(); ++i) {
        if (kIsotopes[i].element == symbol && counts[IsotopeSlot(i)] != 0.0) {
            return true;
        }
    }
    return false;
}

}  // namespace carvex
