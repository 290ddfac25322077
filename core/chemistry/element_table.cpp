/*
 * Lookups and checks over the element table: the positions of symbols, of the analysed elements
 * and of N, O and S, and whether an atomic weight survives being written out.
 */
#include "core/chemistry/element_table.h"

#include <algorithm>

#include "core/text/limits.h"
#include "core/text/number_text.h"

namespace carvex {

int ElementTable::elementCount() const {
    return static_cast<int>(std::min<std::size_t>(elements.size(), kMaxElements));
}

double ElementTable::weightAt(int j) const {
    if (j < 0 || j >= elementCount()) {
        return 0.0;
    }
    return elements[static_cast<std::size_t>(j)].atomicWeight;
}

void UpdateSpecialIndexes(ElementTable& table) {
    table.sulfurIndex = -1;
    for (int i = 0; i < table.elementCount(); ++i) {
        const int atomicNumber = table.elements[static_cast<std::size_t>(i)].atomicNumber;
        if (atomicNumber == 7) {
            table.nitrogenIndex = i;
        } else if (atomicNumber == 8) {
            table.oxygenIndex = i;
        } else if (atomicNumber == 16) {
            table.sulfurIndex = i;
        }
    }
}

bool IsAcceptableAtomicWeight(double weight) {
    if (!(weight > 0.0 && weight < kMaxAtomicWeight)) {
        return false;
    }
    // A weight must also survive the six-decimal text: 1e-7 passes the test above but is written
    // 0.000000 and parses back as 0, so it is refused.
    const double shown = ParseNumber(FormatFixed(weight, 6));
    return shown > 0.0 && shown < kMaxAtomicWeight;
}

int ElementPosition(const ElementTable& elements, std::string_view symbol) {
    if (symbol.empty()) {
        return -1;
    }
    const int count = elements.elementCount();
    for (int j = 0; j < count; ++j) {
        const std::string& candidate = elements.elements[static_cast<std::size_t>(j)].symbol;
        // Length and first character are compared first, so most non-matching symbols are passed
        // over without a full comparison.
        if (candidate.size() == symbol.size() && candidate.front() == symbol.front() &&
            candidate == symbol) {
            return j;
        }
    }
    return -1;
}

int SymbolPositions::operator()(std::string_view symbol) const {
    const bool capital = !symbol.empty() && symbol[0] >= 'A' && symbol[0] <= 'Z';
    const bool small = symbol.size() == 2 && symbol[1] >= 'a' && symbol[1] <= 'z';
    // Anything but a capital with an optional small letter has no key and is looked up in the list
    // every time.
    if (!capital || symbol.size() > 2 || (symbol.size() == 2 && !small)) {
        return ElementPosition(m_elements, symbol);
    }
    // Cl gives 2 * 27 + 12 = 66, and a single letter takes offset 0, so C gives 54. The largest
    // key, Zz, is 701, inside the 702 slots.
    const std::size_t key =
        static_cast<std::size_t>(symbol[0] - 'A') * 27 + (small ? symbol[1] - 'a' + 1 : 0);
    std::int16_t& known = m_known[key];
    // A missing symbol is stored as -1, so it is not searched for again either; kUnknown (-2)
    // marks keys not yet looked up.
    if (known == kUnknown) {
        known = static_cast<std::int16_t>(ElementPosition(m_elements, symbol));
    }
    return known;
}

PerAnalysedElement<int> AnalysedPositions(const ElementTable& table) {
    PerAnalysedElement<int> positions{};
    positions.fill(-1);
    // The others by symbol, as a formula names them and a chemist names the found value: the
    // first listed, as the formula reader takes it. One pass, since every search asks.
    for (int i = table.elementCount() - 1; i >= 0; --i) {
        const std::string& symbol = table.elements[static_cast<std::size_t>(i)].symbol;
        for (std::size_t e = kOxygen + 1; e < kAnalysedElements; ++e) {
            if (symbol == kAnalysedSymbols[e]) {
                positions[e] = i;
            }
        }
    }
    positions[kCarbon] = 0;
    positions[kHydrogen] = 1;
    positions[kNitrogen] = table.nitrogenIndex;
    positions[kOxygen] = table.oxygenIndex;
    positions[kSulfur] = table.sulfurIndex;
    return positions;
}

}  // namespace carvex
