#include "core/formula_parser.h"

#include <cfloat>
#include <cmath>
#include <string_view>

#include "core/number_text.h"

namespace carvex {
namespace {

// Character classes of ASCII only: bytes of multi-byte characters belong to none of them.
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsLetter(char c) {
    return IsUpper(c) || IsLower(c);
}
bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}
char ToUpper(char c) {
    return IsLower(c) ? static_cast<char>(c - 32) : c;
}
char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c + 32) : c;
}

std::size_t NumberRunEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsNumberChar(text[pos])) {
        ++pos;
    }
    return pos;
}

// A run of digits and points counts as far as it forms a number: 1.2.3 counts 1.2, a lone
// point counts 0.
double RunValue(std::string_view run) {
    return ParseNumber(run);
}

// Largest number of digits after a decimal point among the numbers of the text as typed; the
// rebuilt formula prints fractional counts with that many decimals.
int CountDecimalPlaces(std::string_view text) {
    bool afterPoint = false;
    int tally = 0;
    int maximum = 0;
    for (const char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (IsNumberChar(c)) {
            if (afterPoint) {
                ++tally;
            }
        } else {
            afterPoint = false;
            tally = 0;
        }
        if (tally > maximum) {
            maximum = tally;
        }
    }
    return maximum;
}

std::string ExpandAbbreviations(std::string_view text,
                                const std::vector<Abbreviation>& abbreviations) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const Abbreviation* match = nullptr;
        for (const Abbreviation& abbreviation : abbreviations) {
            if (!abbreviation.name.empty() && text.substr(pos).starts_with(abbreviation.name)) {
                match = &abbreviation;
                break;
            }
        }
        if (match == nullptr) {
            out += text[pos];
            ++pos;
            continue;
        }
        pos += match->name.size();
        // Ph2 means (C6H5)2: a number after the name multiplies the whole abbreviation.
        const bool multiplied = pos < text.size() && IsNumberChar(text[pos]);
        if (multiplied) {
            out += '(';
        }
        out += match->formula;
        if (multiplied) {
            out += ')';
        }
    }
    return out;
}

// With the letter case ignored, every letter is upper case except the second letter of a
// bracketed two-letter symbol: [cl]ch3 becomes ClCH3. A bracket that does not enclose two
// letters means nothing and is dropped, so no character of the formula is lost with it.
std::string FoldLetterCase(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '[') {
            if (pos + 2 < text.size() && IsLetter(text[pos + 1]) && IsLetter(text[pos + 2])) {
                out += ToUpper(text[pos + 1]);
                out += ToLower(text[pos + 2]);
                pos += 3;
                if (pos < text.size() && text[pos] == ']') {
                    ++pos;
                }
            } else {
                ++pos;
            }
            continue;
        }
        if (c != ']') {
            out += ToUpper(c);
        }
        ++pos;
    }
    return out;
}

std::string StripBrackets(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != '[' && c != ']') {
            out += c;
        }
    }
    return out;
}

// Counts produced inside groups are written with six decimals. A product beyond the range of
// doubles is written as the largest finite value, so the working text never holds "inf" or
// "nan" letters that the element scan would read as symbols.
std::string CountText(double value) {
    if (std::isnan(value)) {
        value = 0.0;
    } else if (std::isinf(value)) {
        value = value > 0 ? DBL_MAX : -DBL_MAX;
    }
    return FormatFixed(value, 6);
}

struct Group {
    std::size_t open = 0;   // position of "("
    std::size_t close = 0;  // position of the matching ")"
    std::size_t end = 0;    // end of the multiplier run after ")"
    double multiplier = 1.0;
};

enum class GroupSearch { kFound, kNoGroup, kUnmatchedOpen };

// The innermost group is the one closed by the first ")"; it opens at the last "(" before it.
GroupSearch FindInnermostGroup(std::string_view text, std::size_t from, Group& group) {
    const std::size_t close = text.find(')', from);
    if (close == std::string_view::npos) {
        return text.find('(') == std::string_view::npos ? GroupSearch::kNoGroup
                                                        : GroupSearch::kUnmatchedOpen;
    }
    const std::size_t open = text.rfind('(', close);
    if (open == std::string_view::npos) {
        // A ")" before any "(" ends the formula; the element scan stops there.
        return GroupSearch::kNoGroup;
    }
    group.open = open;
    group.close = close;
    group.end = NumberRunEnd(text, close + 1);
    group.multiplier =
        group.end > close + 1 ? RunValue(text.substr(close + 1, group.end - close - 1)) : 1.0;
    return GroupSearch::kFound;
}

// (CH3)2 becomes C2.000000H6.000000: every count of the body, written or implicit, is
// multiplied. A character that cannot belong to a formula stays where it is, so the element
// scan ends there as it would outside a group.
std::string MultiplyGroup(std::string body, double multiplier) {
    if (body.empty() || !IsNumberChar(body.back())) {
        body += '1';
    }
    const std::string multiplierText = CountText(multiplier);
    std::string out;
    bool symbolWaiting = false;
    std::size_t pos = 0;
    while (pos < body.size()) {
        const char c = body[pos];
        if (IsNumberChar(c)) {
            const std::size_t end = NumberRunEnd(body, pos);
            out += CountText(RunValue(std::string_view(body).substr(pos, end - pos)) * multiplier);
            symbolWaiting = false;
            pos = end;
            continue;
        }
        if (IsUpper(c) || !IsLower(c)) {
            if (symbolWaiting) {
                out += multiplierText;
            }
            symbolWaiting = IsUpper(c);
        }
        out += c;
        ++pos;
    }
    return out;
}

// Deep nesting around a large body multiplies that body once per level. Texts a chemist can
// write stay far below this bound (a thousand-fold nesting of a 250-atom abbreviation costs a
// few million units); past it the expansion stops, the text counts nothing, and the caller
// refuses the formula instead of the program freezing.
constexpr std::size_t kMaxExpansionWork = std::size_t{64} << 20;

// Past the work bound the text is left empty.
void ExpandGroups(std::string& text) {
    // Nothing before the last replaced group holds a ")", so each search starts there.
    std::size_t from = 0;
    std::size_t work = 0;
    for (;;) {
        Group group;
        const GroupSearch found = FindInnermostGroup(text, from, group);
        if (found == GroupSearch::kNoGroup) {
            return;
        }
        if (found == GroupSearch::kUnmatchedOpen) {
            // A "(" that is never closed runs to the end of the formula: C6H5(CH3 is C7H8.
            std::erase(text, '(');
            return;
        }
        const std::string body = text.substr(group.open + 1, group.close - group.open - 1);
        const std::string multiplied = MultiplyGroup(body, group.multiplier);
        // Formatting costs far more per character than moving the rest of the text along.
        work += body.size() + multiplied.size() + (text.size() - group.end) / 16;
        if (work > kMaxExpansionWork) {
            text.clear();
            return;
        }
        text.replace(group.open, group.end - group.open, multiplied);
        from = group.open;
    }
}

// The position of the symbol in the element list, or -1.
int ElementPosition(const ElementTable& elements, std::string_view symbol) {
    for (int j = 0; j < elements.elementCount(); ++j) {
        if (elements.elements[static_cast<std::size_t>(j)].symbol == symbol) {
            return j;
        }
    }
    return -1;
}

void ScanElements(std::string_view text, const ElementTable& elements, ParsedFormula& parsed) {
    std::size_t pos = 0;
    while (pos < text.size() && (IsLetter(text[pos]) || IsNumberChar(text[pos]))) {
        if (!IsUpper(text[pos])) {
            // A lower-case letter without its capital, or a number after no symbol (the 2 of
            // 2H2O), counts nothing.
            ++pos;
            continue;
        }
        const std::size_t symbolLength = pos + 1 < text.size() && IsLower(text[pos + 1]) ? 2 : 1;
        const std::string_view symbol = text.substr(pos, symbolLength);
        pos += symbolLength;
        const std::size_t runEnd = NumberRunEnd(text, pos);
        const double count = runEnd > pos ? RunValue(text.substr(pos, runEnd - pos)) : 1.0;
        pos = runEnd;
        const int position = ElementPosition(elements, symbol);
        if (position < 0) {
            parsed.unread.emplace_back(symbol);
        } else {
            parsed.counts[static_cast<std::size_t>(position)] += count;
        }
    }
    if (pos < text.size()) {
        parsed.unread.emplace_back(text.substr(pos));
    }
}

std::string RebuildFormulaText(const ElementCounts& counts, const ElementTable& elements,
                               int decimalPlaces) {
    std::string text;
    for (int j = 0; j < elements.elementCount(); ++j) {
        const double count = counts[static_cast<std::size_t>(j)];
        if (count == 0.0) {
            continue;
        }
        text += elements.elements[static_cast<std::size_t>(j)].symbol;
        if (count == 1.0) {
            continue;
        }
        text += FormatFixed(count, count == std::trunc(count) ? 0 : decimalPlaces);
    }
    return text;
}

}  // namespace

ParsedFormula ParseFormula(std::string_view text, const ElementTable& elements, bool ignoreCase) {
    ParsedFormula parsed;
    parsed.expandedText = ExpandAbbreviations(text, elements.abbreviations);
    std::string working =
        ignoreCase ? FoldLetterCase(parsed.expandedText) : StripBrackets(parsed.expandedText);
    ExpandGroups(working);
    ScanElements(working, elements, parsed);
    parsed.formulaText =
        RebuildFormulaText(parsed.counts, elements, CountDecimalPlaces(parsed.expandedText));
    return parsed;
}

}  // namespace carvex
