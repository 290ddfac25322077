#pragma once

namespace carvex {

// The six user options, kept in the settings file between runs. Flags count as on only when
// they are 1; showBestThree is the number of candidates a search reports.
struct Options {
    int minimizeErrorSum = 0;
    int ignoreCase = 0;
    int reportStyle = 1;
    int waterOnAtStart = 0;
    int calcThirds = 1;
    int showBestThree = 3;
};

}  // namespace carvex
