#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/page_inputs.h"
#include "core/chemistry/compound.h"
#include "core/text/decimal_figure.h"
#include "core/text/message.h"

namespace carvex {

// How a found value was given: one determination, or the mean of two or three replicates.
struct FoundSpread {
    int replicates = 1;  // 0 when the field was left empty or written as -
    DecimalFigure low;   // the lowest and highest replicate, as typed
    DecimalFigure high;
};

// The found values of an analysis: each as the chemist gave it (the decimal typed, or the exact
// mean of the replicates typed) and as the arithmetic takes it, which elements were determined,
// how, and the order in which the texts name them.
struct FoundValues {
    AnalysedValues mean{};  // the double nearest each figure
    PerAnalysedElement<DecimalFigure> figure{};
    ElementFlags determined = kChnDetermined;
    PerAnalysedElement<FoundSpread> spread{};
    AnalysedOrder order = kUsualOrder;
};

// What one FOUND field holds: nothing or "-" (not determined), a percentage, or two or three
// separated by "/" ("71.32/71.40"), whose mean is the found value.
struct FoundField {
    bool given = false;
    DecimalFigure mean;
    FoundSpread spread{0, {}, {}};
    std::optional<Message> refusal;  // naming `field`
};
FoundField ReadFoundField(std::string_view text, std::string_view field);

// The name the messages give the field of other elements' found values.
inline constexpr std::string_view kOtherFoundField = "FOUND others";

// The four fields (C, H, N, S) and the other elements' found values, each named before its value
// and separated by ";" ("Cl 12.31; P 4.50", or Cl=12.31), as an analysis reads them. An element
// may be named there instead of in its own field, never in both. An element left empty or
// written as - is not determined, except nitrogen in an analysis without sulfur: a CHN analysis
// reads an empty FOUND N as 0 %, so N-free compounds need no entry. At least two elements must be
// determined; the refusal names the field at fault (kFoundC..kFoundOthers in `fieldAt`). The texts
// name C, H and N first, then the others in the order given.
struct FoundReading {
    FoundValues values;
    std::optional<Message> refusal;
    int fieldAt = 0;
};
FoundReading ReadFoundValues(const std::array<std::string, kFoundFieldCount>& fields,
                             std::string_view others,
                             std::string_view othersField = kOtherFoundField);

}  // namespace carvex
