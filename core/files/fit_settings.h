#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chemistry/analysed_elements.h"
#include "core/text/message.h"
#include "core/text/status.h"

namespace carvex {

// The journal whose sentence the verdict of a fit gives to paste.
enum class JournalStyle {
    kAcs,  // American Chemical Society: "Anal. Calcd for ...: C, 71.40; ... Found: ..."
    kRsc,  // Royal Society of Chemistry: "Found: C, 63.1; ... C13H13NO4 requires C, 63.2; ...%"
};

// The largest error each journal accepts, in percentage points.
inline constexpr double kAcsTolerance = 0.4;
inline constexpr double kRscTolerance = 0.3;

// The scatter of found values about the truth, per analysed element, in percentage points. In
// an international study of five pure compounds analysed by 18 services, 10.8 % of the results
// lay outside ±0.4 % (Kuveke et al., ACS Cent. Sci. 2022, 8, 855): for a normal scatter that is
// σ = 0.4 / 1.607 = 0.25.
// Journals hold every element to the same ±0.4 %, so the other elements take the same default.
inline constexpr double kDefaultScatter = 0.25;
constexpr AnalysedValues DefaultScatter() {
    AnalysedValues scatter{};
    for (double& sigma : scatter) {
        sigma = kDefaultScatter;
    }
    return scatter;
}

// What a verdict reads besides the search, kept across starts in a file of its own beside the
// options (the options file keeps its six numbers).
struct FitSettings {
    JournalStyle journal = JournalStyle::kAcs;
    std::optional<double> tolerance;  // unset: the journal's own
    AnalysedValues scatter = DefaultScatter();

    double toleranceInForce() const {
        return tolerance.value_or(journal == JournalStyle::kRsc ? kRscTolerance : kAcsTolerance);
    }
};

// "journal ACS", "tolerance 0.4", "scatter 0.25 0.25 0.25 0.25" (C, H, N, S, then O, F, Cl, Br,
// I and P; an element a line leaves out keeps its default, C, H and N given at least), one a line;
// "#" starts a comment. The file lists the elements up to S, and further only up to the last
// whose scatter is not the default.
// A line the reader does not understand is named in `problems` and its setting keeps its
// default; the rest of the file is read.
struct FitSettingsReading {
    FitSettings settings;
    std::vector<Message> problems;
    Status status;  // the file exists but could not be read
};
FitSettingsReading ReadFitSettingsText(std::string_view text);
FitSettingsReading ReadFitSettingsFile(const std::filesystem::path& path);

std::string FormatFitSettings(const FitSettings& settings);
Status WriteFitSettingsFile(const std::filesystem::path& path, const FitSettings& settings);

// "ACS" or "RSC"; and back, without regard to letter case.
std::string_view JournalName(JournalStyle style);
std::optional<JournalStyle> JournalNamed(std::string_view name);

// A tolerance or scatter a user may set: from 0.01 to 100 percentage points (the file keeps six
// decimals, and a finer figure means nothing for an analysis).
bool IsAcceptableFitFigure(double value);

}  // namespace carvex
