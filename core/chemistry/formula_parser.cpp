#include "core/chemistry/formula_parser.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string_view>

#include "core/chemistry/formula_chars.h"
#include "core/chemistry/formula_notation.h"
#include "core/chemistry/isotopes.h"
#include "core/text/formula_messages.h"
#include "core/text/messages.h"
#include "core/text/number_text.h"

namespace carvex {
namespace {

using namespace formula_chars;

std::size_t NumberRunEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsNumberChar(text[pos])) {
        ++pos;
    }
    return pos;
}

// The notation check lets through only counts of one number (a digit and one point at most).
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
// write stay far below the bound (a thousand-fold nesting of a 250-atom abbreviation costs a
// few million units); past it the expansion stops, the text counts nothing, and the caller
// refuses the formula instead of the program freezing.
// False past `limit` units of work; `work` tells what was spent.
bool ExpandGroups(std::string& text, std::size_t limit, std::size_t& work) {
    // Nothing before the last replaced group holds a ")", so each search starts there.
    std::size_t from = 0;
    for (;;) {
        Group group;
        const GroupSearch found = FindInnermostGroup(text, from, group);
        if (found == GroupSearch::kNoGroup) {
            return true;
        }
        if (found == GroupSearch::kUnmatchedOpen) {
            // A "(" that is never closed runs to the end of the formula: C6H5(CH3 is C7H8.
            std::erase(text, '(');
            return true;
        }
        const std::string body = text.substr(group.open + 1, group.close - group.open - 1);
        const std::string multiplied = MultiplyGroup(body, group.multiplier);
        // Formatting costs far more per character than moving the rest of the text along.
        work += body.size() + multiplied.size() + (text.size() - group.end) / 16;
        if (work > limit) {
            return false;
        }
        text.replace(group.open, group.end - group.open, multiplied);
        from = group.open;
    }
}

// The text holds only what the notation check let through: symbols of the table, isotopes'
// tokens, counts after them and groups multiplied out. Returns the hydrogen atoms a deuterium
// label ([D6]) makes deuterium.
double ScanElements(std::string_view text, const ElementTable& elements, ElementCounts& counts) {
    const SymbolPositions positions(elements);
    double exchanged = 0.0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!IsUpper(text[pos])) {
            ++pos;
            continue;
        }
        const std::size_t symbolLength = pos + 1 < text.size() && IsLower(text[pos + 1]) ? 2 : 1;
        const std::string_view symbol = text.substr(pos, symbolLength);
        pos += symbolLength;
        const std::size_t runEnd = NumberRunEnd(text, pos);
        const double count = runEnd > pos ? RunValue(text.substr(pos, runEnd - pos)) : 1.0;
        pos = runEnd;
        if (symbol == kDeuteriumExchangeToken) {
            exchanged += count;
            continue;
        }
        const int slot = SymbolSlot(positions, symbol);
        if (slot >= 0) {
            counts[static_cast<std::size_t>(slot)] += count;
        }
    }
    return exchanged;
}

// The isotopes of an element are written right after it (C6D6, C5[13C]H6); those of an element
// the table does not hold, at the end.
std::string RebuildFormulaText(const ElementCounts& counts, const ElementTable& elements,
                               int decimalPlaces) {
    std::string text;
    const auto write = [&](std::string_view symbol, double count) {
        if (count == 0.0) {
            return;
        }
        text += symbol;
        if (count != 1.0) {
            text += FormatFixed(count, count == std::trunc(count) ? 0 : decimalPlaces);
        }
    };
    std::array<bool, kIsotopes.size()> written{};
    for (int j = 0; j < elements.elementCount(); ++j) {
        const std::string& symbol = elements.elements[static_cast<std::size_t>(j)].symbol;
        write(symbol, counts[static_cast<std::size_t>(j)]);
        for (std::size_t i = 0; i < kIsotopes.size(); ++i) {
            if (!written[i] && kIsotopes[i].element == symbol) {
                write(kIsotopes[i].written, counts[IsotopeSlot(i)]);
                written[i] = true;
            }
        }
    }
    for (std::size_t i = 0; i < kIsotopes.size(); ++i) {
        if (!written[i]) {
            write(kIsotopes[i].written, counts[IsotopeSlot(i)]);
        }
    }
    return text;
}

// One reading of the text, with the abbreviations that would begin inside an element symbol at
// the places listed read as symbols instead.
ParsedFormula ParseOnce(std::string_view text, const ElementTable& elements, bool ignoreCase,
                        ExpansionBudget& budget, const std::vector<std::size_t>& readAsSymbols,
                        std::vector<SymbolSite>& sites) {
    FormulaNotation notation = ReadNotation(text, elements, ignoreCase, readAsSymbols);
    sites = std::move(notation.sites);
    ParsedFormula parsed;
    parsed.expandedText = std::move(notation.substituted);
    parsed.readText = std::move(notation.read);
    parsed.warnings = std::move(notation.warnings);
    if (notation.refusal) {
        parsed.refusal = std::move(notation.refusal);
        return parsed;
    }
    std::string working = std::move(notation.working.text);
    std::size_t work = 0;
    const bool sharedBoundFirst = budget.remaining < kMaxExpansionWork;
    const bool expanded =
        ExpandGroups(working, std::min(budget.remaining, kMaxExpansionWork), work);
    budget.remaining -= std::min(work, budget.remaining);
    if (!expanded) {
        budget.exhausted = budget.exhausted || sharedBoundFirst;
        parsed.refusal = messages::NestedTooDeeply();
        return parsed;
    }
    const double exchanged = ScanElements(working, elements, parsed.counts);
    if (exchanged > 0.0) {
        double& hydrogen = parsed.counts[1];
        if (exchanged > hydrogen + 1e-9) {
            parsed.refusal = messages::MoreDeuteriumThanHydrogen(FormatFewestDecimals(exchanged, 6),
                                                                 FormatFewestDecimals(hydrogen, 6));
            return parsed;
        }
        hydrogen = std::max(0.0, hydrogen - exchanged);
        parsed.counts[IsotopeSlot(0)] += exchanged;
    }
    parsed.formulaText =
        RebuildFormulaText(parsed.counts, elements, CountDecimalPlaces(parsed.expandedText));
    return parsed;
}

}  // namespace

ParsedFormula ParseFormula(std::string_view text, const ElementTable& elements, bool ignoreCase) {
    ExpansionBudget budget{kMaxExpansionWork};
    return ParseFormula(text, elements, ignoreCase, budget);
}

// Where an abbreviation begins inside an element symbol (PtBu3), both readings are tried: the one
// that reads is taken, the same compound either way is taken as it is, and two different
// compounds are refused, naming both. Sites are settled from the left, later ones read as
// abbreviations meanwhile, as the text reads without the question.
ParsedFormula ParseFormula(std::string_view text, const ElementTable& elements, bool ignoreCase,
                           ExpansionBudget& budget) {
    std::vector<std::size_t> asSymbols;
    std::vector<std::size_t> settled;
    std::vector<SymbolSite> sites;
    ParsedFormula reading = ParseOnce(text, elements, ignoreCase, budget, asSymbols, sites);
    for (;;) {
        const auto open = std::find_if(sites.begin(), sites.end(), [&](const SymbolSite& site) {
            return std::find(settled.begin(), settled.end(), site.position) == settled.end();
        });
        if (open == sites.end()) {
            return reading;
        }
        const SymbolSite site = *open;
        settled.push_back(site.position);
        std::vector<std::size_t> withSymbol = asSymbols;
        withSymbol.push_back(site.position);
        std::vector<SymbolSite> otherSites;
        ParsedFormula other = ParseOnce(text, elements, ignoreCase, budget, withSymbol, otherSites);
        if (!reading.refusal && !other.refusal && reading.counts != other.counts) {
            ParsedFormula refused;
            refused.expandedText = std::move(reading.expandedText);
            refused.refusal = messages::TwoReadings(site.piece, site.asAbbreviation, site.asSymbol,
                                                    site.asAbbreviation, site.writtenAsSymbol);
            return refused;
        }
        if (reading.refusal && !other.refusal) {
            asSymbols = std::move(withSymbol);
            reading = std::move(other);
            sites = std::move(otherSites);
        }
    }
}

}  // namespace carvex
