#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/chemistry/analysed_elements.h"

namespace carvex {

struct Element {
    std::string symbol;  // at most 2 characters
    int atomicNumber = 0;
    double atomicWeight = 0.0;
};

// A name a chemist types inside a formula (Ph) and the formula put in its place (C6H5).
struct Abbreviation {
    std::string name;     // at most 6 characters
    std::string formula;  // at most 255 characters
};

// The elements and abbreviations of the data file. Positions carry meaning: element 0 is carbon
// and element 1 hydrogen; nitrogen and oxygen are found by atomic number (7 and 8) and their
// positions kept in nitrogenIndex and oxygenIndex, sulfur (16) in sulfurIndex. The element order
// is also the order in which symbols are written into a rebuilt formula.
struct ElementTable {
    std::vector<Element> elements;            // at most kMaxElements
    std::vector<Abbreviation> abbreviations;  // at most kMaxAbbreviations
    int nitrogenIndex = 0;
    int oxygenIndex = 0;
    int sulfurIndex = -1;  // -1 while the table holds no sulfur: every %S is then 0

    // Number of elements taking part in computations, never more than the capacity.
    int elementCount() const;
    // Atomic weight of position j, or 0 for a position the list does not hold.
    double weightAt(int j) const;
};

// The position of the symbol in the element list, or -1.
int ElementPosition(const ElementTable& elements, std::string_view symbol);

// The positions of the symbols met while one formula is read, each looked up in the list once:
// a long formula names the same few symbols again and again, and the line under the formula is
// read at every keystroke. Holds the table by reference; it must not change meanwhile.
class SymbolPositions {
  public:
    explicit SymbolPositions(const ElementTable& elements) : m_elements(elements) {
        m_known.fill(kUnknown);
    }
    int operator()(std::string_view symbol) const;

  private:
    static constexpr std::int16_t kUnknown = -2;
    const ElementTable& m_elements;
    // By capital and small letter (or none): A, Ab, ..., Zz.
    mutable std::array<std::int16_t, 26 * 27> m_known;
};

// The position in the table of each analysed element: C and H first, N, O and S at nitrogenIndex,
// oxygenIndex and sulfurIndex, the others by symbol (-1 where the table holds none: its
// percentage is then 0).
PerAnalysedElement<int> AnalysedPositions(const ElementTable& table);

// Points nitrogenIndex and oxygenIndex at the elements with atomic numbers 7 and 8, scanning in
// order so that with duplicates the last one wins; an index whose element is missing keeps its
// previous value. sulfurIndex points at atomic number 16, or is -1 when the table holds none.
void UpdateSpecialIndexes(ElementTable& table);

// True for a weight above 0 and below kMaxAtomicWeight that stays so written with six decimals,
// as the data file and the element editor show it: a weight of 1e308 would make every
// percentage infinite, and one that shows as 0.000000 would not load back.
bool IsAcceptableAtomicWeight(double weight);

}  // namespace carvex
