#pragma once

#include "core/files/data_file.h"

namespace carvex::testing {

// The element table of the shipped data file, read once: the weights a manuscript check uses.
inline const ElementTable& ShippedElements() {
    static const ElementTable elements = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false).elements;
    return elements;
}

}  // namespace carvex::testing
