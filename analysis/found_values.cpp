/*
 * Reads the found percentages of an elemental analysis: each field holds one value or up to three
 * slash-separated replicates, reduced to a mean and a low/high spread, and a semicolon-separated
 * field names further elements by symbol. ReadFoundValues gathers each element's text (TextsOf),
 * reads every element through ReadFoundField, marks which are determined, orders them (OrderOf)
 * and requires at least two. Only the first refusal met is kept, with the index of the field at
 * fault.
 */
#include "analysis/found_values.h"

#include <algorithm>
#include <vector>

#include "core/text/found_messages.h"
#include "core/text/messages.h"
#include "core/text/number_text.h"
#include "core/text/words.h"

namespace carvex {
namespace {

// A fourth replicate refuses the field, so "a/b/c/d" is rejected.
constexpr int kMaxReplicates = 3;

}  // namespace

FoundField ReadFoundField(std::string_view text, std::string_view field) {
    FoundField read;
    const std::string_view value = TrimSpacesAndTabs(text);
    // Empty or "-" leaves given false with no refusal: not determined, not an error.
    if (value.empty() || value == "-") {
        return read;
    }
    std::vector<DecimalFigure> replicates;
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = value.find('/', from);
        // With no slash the npos length takes the rest; e.g. "12.31/12.40" yields "12.31", then
        // from 6 yields "12.40".
        const std::string_view part =
            value.substr(from, slash == std::string_view::npos ? slash : slash - from);
        const TypedNumber number = ReadTypedNumber(part);
        if (number.kind != TypedNumber::Kind::kNumber) {
            read.refusal = messages::NotANumber(field, text);
            return read;
        }
        // The negated form also refuses NaN, which fails both comparisons.
        if (!(number.value >= 0.0 && number.value <= 100.0)) {
            read.refusal = messages::NotAPercentage(field, text);
            return read;
        }
        // The count is raised before the check, so the fourth replicate triggers the refusal.
        if (++read.spread.replicates > kMaxReplicates) {
            read.refusal = messages::TooManyReplicates(field, text);
            return read;
        }
        // Low and high keep the typed figure with its decimals while comparisons use the numeric
        // value; a figure that cannot be built falls back to a default DecimalFigure.
        const DecimalFigure figure = DecimalFigure::FromTyped(part).value_or(DecimalFigure());
        // The first replicate sets both ends; later ones replace an end only when strictly beyond
        // it, so ties keep the earlier figure.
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
    // Reached only when every part read cleanly; each refusal returns with given still false.
    read.given = true;
    read.mean = DecimalFigure::MeanOf(replicates);
    return read;
}

namespace {

// One entry of the other elements' field: its element and the text of its value.
struct NamedFound {
    std::size_t element = 0;
    std::string text;
};

// "Cl 12.31", "Cl=12.31" or "Cl: 12.31/12.40": the symbol, then the value.
std::optional<NamedFound> ReadNamedEntry(std::string_view entry, std::string_view field,
                                         std::optional<Message>& refusal) {
    std::size_t length = 0;
    // A symbol is one capital optionally followed by one lowercase letter, so "Cl 12" reads Cl
    // while "CL 12" reads C with the value "L 12".
    if (!entry.empty() && entry[0] >= 'A' && entry[0] <= 'Z') {
        length = entry.size() > 1 && entry[1] >= 'a' && entry[1] <= 'z' ? 2 : 1;
    }
    if (length == 0) {
        refusal = messages::NoElementNamed(field, entry);
        return std::nullopt;
    }
    const std::string_view symbol = entry.substr(0, length);
    const auto* found = std::find(kAnalysedSymbols.begin(), kAnalysedSymbols.end(), symbol);
    if (found == kAnalysedSymbols.end()) {
        std::string analysed;
        // The refusal lists every analysed symbol, comma-separated, in table order.
        for (const char* known : kAnalysedSymbols) {
            analysed += (analysed.empty() ? "" : ", ") + std::string(known);
        }
        refusal = messages::NotAnAnalysedElement(field, symbol, analysed);
        return std::nullopt;
    }
    std::string_view value = TrimSpacesAndTabs(entry.substr(length));
    if (!value.empty() && (value[0] == '=' || value[0] == ':')) {
        value = TrimSpacesAndTabs(value.substr(1));
    }
    // An element named is given: "-" says it was not determined, nothing says nothing.
    if (value.empty()) {
        // The refusal names the element's FOUND field, not the other-elements field, and quotes
        // the empty value.
        refusal = messages::NotANumber(std::string("FOUND ") + std::string(symbol), value);
        return std::nullopt;
    }
    // The symbol's position in kAnalysedSymbols serves as the element index in every per-element
    // array below.
    return NamedFound{static_cast<std::size_t>(found - kAnalysedSymbols.begin()),
                      std::string(value)};
}

// The same test ReadFoundField applies: only blanks or "-" count as not given.
bool Given(std::string_view text) {
    const std::string_view value = TrimSpacesAndTabs(text);
    return !value.empty() && value != "-";
}

// Each element's text, from its own field or the other elements' field, and the order in which
// the second names them; a refusal names the field at fault.
struct ElementTexts {
    PerAnalysedElement<std::string> text{};
    PerAnalysedElement<bool> named{};  // given in the other elements' field
    std::vector<std::size_t> namedOrder;
    std::optional<Message> refusal;
    int fieldAt = 0;
};

ElementTexts TextsOf(const std::array<std::string, kFoundFieldCount>& fields,
                     std::string_view others, std::string_view othersField) {
    ElementTexts texts;
    // Own fields fill the first kFoundFieldCount entries; elements beyond them get text only from
    // the other-elements field.
    std::copy(fields.begin(), fields.end(), texts.text.begin());
    std::size_t from = 0;
    // `from <= size` lets a last entry without a trailing semicolon be read, its npos end clamped
    // to the size; empty entries such as ";;" are skipped, and the loop stops at the first
    // refusal.
    while (from <= others.size() && !texts.refusal) {
        const std::size_t end = std::min(others.find(';', from), others.size());
        const std::string_view entry = TrimSpacesAndTabs(others.substr(from, end - from));
        from = end + 1;
        if (entry.empty()) {
            continue;
        }
        const std::optional<NamedFound> named = ReadNamedEntry(entry, othersField, texts.refusal);
        if (!named) {
            break;
        }
        const std::string_view symbol = kAnalysedSymbols[named->element];
        // An element named twice, or named while its own field holds a value, is refused; an own
        // field of "-" lets this field supply it.
        if (texts.named[named->element]) {
            texts.refusal = messages::FoundTwice(othersField, symbol);
        } else if (named->element < kFoundFieldCount && Given(fields[named->element])) {
            texts.refusal = messages::FoundInItsOwnField(othersField, symbol);
        } else {
            texts.text[named->element] = named->text;
            texts.named[named->element] = true;
            texts.namedOrder.push_back(named->element);
        }
    }
    // Set whether or not a refusal occurred; it matters only with a refusal, and every refusal
    // here concerns the other-elements field.
    texts.fieldAt = kFoundOthers;
    return texts;
}

// C, H, N, then S from its own field, then the others as given, then the rest.
AnalysedOrder OrderOf(const ElementTexts& texts) {
    AnalysedOrder order{};
    std::size_t next = 0;
    PerAnalysedElement<bool> placed{};
    const auto place = [&](std::size_t e) {
        if (!placed[e]) {
            placed[e] = true;
            order[next++] = e;
        }
    };
    place(kCarbon);
    place(kHydrogen);
    place(kNitrogen);
    // When S comes from the other-elements field it goes where that field names it rather than
    // fourth.
    if (!texts.named[kSulfur]) {
        place(kSulfur);
    }
    for (const std::size_t e : texts.namedOrder) {
        place(e);
    }
    for (const std::size_t e : kUsualOrder) {
        place(e);
    }
    return order;
}

}  // namespace

FoundReading ReadFoundValues(const std::array<std::string, kFoundFieldCount>& fields,
                             std::string_view others, std::string_view othersField) {
    FoundReading reading;
    const ElementTexts texts = TextsOf(fields, others, othersField);
    // A refusal here is kept, but every element is still read so values and order are filled in.
    if (texts.refusal) {
        reading.refusal = texts.refusal;
        reading.fieldAt = texts.fieldAt;
    }
    PerAnalysedElement<FoundField> read;
    for (std::size_t e = 0; e < kAnalysedElements; ++e) {
        read[e] = ReadFoundField(texts.text[e], std::string("FOUND ") + kAnalysedSymbols[e]);
        if (read[e].refusal && !reading.refusal) {
            reading.refusal = read[e].refusal;
            // The field at fault is the other-elements field when the element was named there or
            // has no own field.
            reading.fieldAt =
                texts.named[e] || e >= kFoundFieldCount ? kFoundOthers : static_cast<int>(e);
        }
    }
    int determined = 0;
    for (std::size_t e = 0; e < kAnalysedElements; ++e) {
        // A blank N field, with S not given and N not named elsewhere, still counts N as
        // determined with an unread field's mean, whereas "-" there leaves it undetermined.
        const bool emptyNitrogenOfChn = e == kNitrogen && !read[kSulfur].given &&
                                        !texts.named[kNitrogen] &&
                                        TrimSpacesAndTabs(fields[kNitrogen]).empty();
        reading.values.figure[e] = read[e].mean;
        reading.values.mean[e] = read[e].mean.value();
        reading.values.spread[e] = read[e].spread;
        reading.values.determined[e] = read[e].given || emptyNitrogenOfChn;
        determined += reading.values.determined[e] ? 1 : 0;
    }
    reading.values.order = OrderOf(texts);
    // Checked only when nothing else refused; e.g. C given with N typed as "-" counts one and is
    // refused, while a blank N would make two.
    if (!reading.refusal && determined < 2) {
        reading.refusal = messages::TooFewFoundValues();
        const auto& determinedFlags = reading.values.determined;
        // Points at the first own field not determined, or one past the own fields when all are.
        const auto firstEmpty =
            std::find(determinedFlags.begin(), determinedFlags.begin() + kFoundFieldCount, false);
        reading.fieldAt = static_cast<int>(firstEmpty - determinedFlags.begin());
    }
    return reading;
}

}  // namespace carvex
