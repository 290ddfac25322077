#pragma once

#include "core/chemistry/options.h"

namespace carvex {

// The options the menu turns on and off.
enum class OptionToggle {
    kCalcThirds,
    kMinimizeErrorSum,
    kIgnoreCase,
    kWaterOnAtStart,
    kShowBestThree
};

// Whether the option is on: what the menu's check mark shows and what the program does.
bool IsOn(const Options& options, OptionToggle option);

// Turns the option over as its menu item shows it: on becomes off (0, or 1 for the best three)
// and off becomes on (1, or 3 for the best three). A settings file's odd value (a 2 for a flag)
// counts as what the menu shows, so every choice of the item changes the check mark.
void Toggle(Options& options, OptionToggle option);

}  // namespace carvex
