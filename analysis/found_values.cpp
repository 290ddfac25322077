#include "analysis/found_values.h"

#include <algorithm>
#include <vector>

#include "core/text/messages.h"
#include "core/text/number_text.h"
#include "core/text/words.h"

namespace carvex {
namespace {

constexpr std::array<std::string_view, kAnalysedElements> kFoundFields = {"FOUND C", "FOUND H",
                                                                          "FOUND N", "FOUND S"};
constexpr int kMaxReplicates = 3;

}  // namespace

FoundField ReadFoundField(std::string_view text, std::string_view field) {
    FoundField read;
    const std::string_view value = TrimSpacesAndTabs(text);
    if (value.empty() || value == "-") {
        return read;
    }
    std::vector<DecimalFigure> replicates;
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = value.find('/', from);
        const std::string_view part =
            value.substr(from, slash == std::string_view::npos ? slash : slash - from);
        const TypedNumber number = ReadTypedNumber(part);
        if (number.kind != TypedNumber::Kind::kNumber) {
            read.refusal = messages::NotANumber(field, text);
            return read;
        }
        if (!(number.value >= 0.0 && number.value <= 100.0)) {
            read.refusal = messages::NotAPercentage(field, text);
            return read;
        }
        if (++read.spread.replicates > kMaxReplicates) {
            read.refusal = messages::TooManyReplicates(field, text);
            return read;
        }
        const DecimalFigure figure = DecimalFigure::FromTyped(part).value_or(DecimalFigure());
        if (read.spread.replicates == 1 || number.value < read.spread.low.value()) {
            read.spread.low = figure;
        }
        if (read.spread.replicates == 1 || number.value > read.spread.high.value()) {
            read.spread.high = figure;
        }
        replicates.push_back(figure);
        if (slash == std::string_view::npos) {
            break;
        }
        from = slash + 1;
    }
    read.given = true;
    read.mean = DecimalFigure::MeanOf(replicates);
    return read;
}

FoundReading ReadFoundValues(const std::array<std::string, kAnalysedElements>& texts) {
    FoundReading reading;
    std::array<FoundField, kAnalysedElements> fields;
    for (std::size_t e = 0; e < fields.size(); ++e) {
        fields[e] = ReadFoundField(texts[e], kFoundFields[e]);
        if (fields[e].refusal && !reading.refusal) {
            reading.refusal = fields[e].refusal;
            reading.fieldAt = static_cast<int>(e);
        }
    }
    int determined = 0;
    for (std::size_t e = 0; e < fields.size(); ++e) {
        const bool emptyNitrogenOfChn =
            e == kNitrogen && !fields[kSulfur].given && TrimSpacesAndTabs(texts[e]).empty();
        reading.values.figure[e] = fields[e].mean;
        reading.values.mean[e] = fields[e].mean.value();
        reading.values.spread[e] = fields[e].spread;
        reading.values.determined[e] = fields[e].given || emptyNitrogenOfChn;
        determined += reading.values.determined[e] ? 1 : 0;
    }
    if (!reading.refusal && determined < 2) {
        reading.refusal = messages::TooFewFoundValues();
        const auto& determinedFlags = reading.values.determined;
        const auto firstEmpty = std::find(determinedFlags.begin(), determinedFlags.end(), false);
        reading.fieldAt = static_cast<int>(firstEmpty - determinedFlags.begin());
    }
    return reading;
}

}  // namespace carvex
