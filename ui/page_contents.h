#pragma once

#include <string>

#include "core/chemistry/solvent_choice.h"

namespace carvex {

// What a tab page shows that travels with the user between the pages.
struct PageContents {
    std::string formula;  // at most 255 bytes
    // What the solvent lists choose: rows of the table (0 is no solvent), formulas, the residue.
    SolventChoice solvent1;
    SolventChoice solvent2;
    bool water = false;  // the Water box
};

// The two pages after a tab switch, and the Water flag both pages then count as recorded.
struct SwitchedPages {
    PageContents left;
    PageContents shown;
    bool recordedWater = false;
};

// A tab switch: the formula and each solvent of the page that is left move to the page that is
// shown unless that page already shows something of its own, and the page that is left is
// blanked (the results move with their box's text, see MoveResults). The Water boxes trade places
// when the left page's box is as last recorded; when it was changed since, the left page takes the
// shown page's box and the shown page's box is turned over. Both pages then count as recorded with
// the box the left page gets.
SwitchedPages SwitchPages(const PageContents& left, const PageContents& shown,
                          bool leftRecordedWater);

}  // namespace carvex
