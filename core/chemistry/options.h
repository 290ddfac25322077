#pragma once

#include "core/text/limits.h"

namespace carvex {

// Which sentences a report holds for each candidate.
enum class ReportStyle {
    kAll = 1,       // the mol line and every journal's sentences
    kAcs = 2,       // American Chemical Society
    kPharm = 3,     // Pharmaceutical Society of Japan
    kAcsPharm = 4,  // both of these
    kChem = 5,      // Chemical Society of Japan
};

// The six user options, kept in the settings file between runs. The fields hold the values as
// the file gives them and are written back unchanged; the program reads them through the typed
// accessors (a flag is on only when it is 1).
struct Options {
    int minimizeErrorSum = 0;
    int ignoreCase = 0;
    int reportStyle = 1;
    int waterOnAtStart = 0;
    int calcThirds = 1;
    int showBestThree = 3;

    bool minimizesErrorSum() const { return minimizeErrorSum == 1; }
    bool ignoresCase() const { return ignoreCase == 1; }
    bool checksWaterAtStart() const { return waterOnAtStart == 1; }
    bool triesThirds() const { return calcThirds == 1; }
    // The best three are shown for every value but 1, as the menu shows it; the menu and the
    // search read this one answer (a 0 or 2 from the file never keeps fewer than the menu says).
    bool showsBestThree() const { return showBestThree != 1; }
    // How many candidates a search keeps and reports: 1 or 3.
    int keptCandidates() const { return showsBestThree() ? kMaxBestCandidates : 1; }
    // The writers: what the program sets, it sets as a value the file and the readers share.
    void setTriesThirds(bool on) { calcThirds = on ? 1 : 0; }
    void chooseStyle(ReportStyle chosen) { reportStyle = static_cast<int>(chosen); }

    // A settings file may hold any number: one no style knows is the last style, as the menu
    // checks it, so the reports print what the menu says. The number itself is written back.
    ReportStyle style() const {
        return reportStyle >= 1 && reportStyle <= 5 ? static_cast<ReportStyle>(reportStyle)
                                                    : ReportStyle::kChem;
    }
};

}  // namespace carvex
