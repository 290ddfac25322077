#pragma once

#include <string_view>
#include <vector>

#include "core/text/message.h"

namespace carvex {

// A substance that commonly spoils an elemental analysis besides the solvents: a drying agent or
// a salt of the work-up, a base's salt, grease, a reagent's by-product. Offered beside the
// solvents; its formula takes a solvent's place.
struct CommonImpurity {
    std::string_view formula;  // one unit, in the formula language (C2H6OSi per repeat unit)
    Message name;              // "sodium chloride"
};

// The common impurities, in the order the solvent lists offer them.
std::vector<CommonImpurity> CommonImpurities();

}  // namespace carvex
