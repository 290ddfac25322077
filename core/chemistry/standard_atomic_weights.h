#pragma once

#include <string>
#include <vector>

#include "core/chemistry/element_table.h"
#include "core/text/message.h"

namespace carvex {

// The atomic weights the shipped data file holds: the IUPAC standard atomic weights of the
// CIAAW 2021 table with the 2024 revisions of Gd, Lu and Zr, abridged to the conventional values
// for elements whose weight is an interval, and the mass number of the most stable isotope for
// elements without a standard atomic weight.
inline constexpr const char* kStandardAtomicWeightsName = "CIAAW 2021 (2024 revisions)";

struct StandardAtomicWeight {
    const char* symbol;
    double weight;
};
const std::vector<StandardAtomicWeight>& StandardAtomicWeights();

// The symbols of a table whose weights are not the standard ones (edited, or elements the
// standard table does not have), in table order.
std::vector<std::string> EditedAtomicWeights(const ElementTable& elements);

// "Atomic weights: CIAAW 2021 (2024 revisions)." and, when some were edited, which.
Message AtomicWeightsNote(const ElementTable& elements);

}  // namespace carvex
