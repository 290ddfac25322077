#include "program/option_toggles.h"

namespace carvex {
namespace {

int& FlagOf(Options& options, OptionToggle option) {
    switch (option) {
        case OptionToggle::kCalcThirds:
            return options.calcThirds;
        case OptionToggle::kMinimizeErrorSum:
            return options.minimizeErrorSum;
        case OptionToggle::kIgnoreCase:
            return options.ignoreCase;
        case OptionToggle::kWaterOnAtStart:
            return options.waterOnAtStart;
        case OptionToggle::kShowBestThree:
            break;
    }
    return options.showBestThree;
}

}  // namespace

bool IsOn(const Options& options, OptionToggle option) {
    switch (option) {
        case OptionToggle::kCalcThirds:
            return options.triesThirds();
        case OptionToggle::kMinimizeErrorSum:
            return options.minimizesErrorSum();
        case OptionToggle::kIgnoreCase:
            return options.ignoresCase();
        case OptionToggle::kWaterOnAtStart:
            return options.checksWaterAtStart();
        case OptionToggle::kShowBestThree:
            break;
    }
    return options.showsBestThree();
}

void Toggle(Options& options, OptionToggle option) {
    const bool on = IsOn(options, option);
    if (option == OptionToggle::kShowBestThree) {
        options.showBestThree = on ? 1 : kMaxBestCandidates;
    } else {
        FlagOf(options, option) = on ? 0 : 1;
    }
}

}  // namespace carvex
