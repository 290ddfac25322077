#include "core/chemistry/full_stops.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/chemistry/formula_chars.h"
#include "core/chemistry/formula_notation.h"
#include "core/chemistry/full_stop_reader.h"
#include "core/text/formula_messages.h"
#include "core/text/messages.h"
#include "core/text/words.h"

namespace carvex {
namespace full_stops {

using namespace formula_chars;

// The part of an adduct a position belongs to: from the joiner or group opening before it to
// the joiner or group closing after it, at its own depth.
std::pair<std::size_t, std::size_t> FullStopReader::partAround(
    std::size_t pos, const std::set<std::size_t>& dots) const {
    const auto isJoiner = [&](std::size_t i) { return m_text[i] == kJoiner || dots.count(i); };
    std::size_t begin = pos;
    for (int depth = 0; begin > 0; --begin) {
        const char c = m_text[begin - 1];
        if (c == ')') {
            ++depth;
        } else if (c == '(' && depth-- == 0) {
            break;
        } else if (depth == 0 && isJoiner(begin - 1)) {
            break;
        }
    }
    std::size_t end = pos;
    for (int depth = 0; end < m_text.size(); ++end) {
        const char c = m_text[end];
        if (c == '(') {
            ++depth;
        } else if (c == ')' && depth-- == 0) {
            break;
        } else if (depth == 0 && end != pos && isJoiner(end)) {
            break;
        }
    }
    return {begin, end};
}

std::vector<std::string> FullStopReader::symbolsIn(std::size_t begin, std::size_t end) const {
    std::vector<std::string> symbols;
    for (std::size_t pos = begin; pos < end; ++pos) {
        if (IsUpper(m_text[pos])) {
            const std::size_t length = pos + 1 < end && IsLower(m_text[pos + 1]) ? 2 : 1;
            symbols.emplace_back(m_text.substr(pos, length));
        }
    }
    return symbols;
}

// A part of one element alone, as C8 or Rh: no adduct a chemist writes.
bool FullStopReader::isBare(std::size_t begin, std::size_t end) const {
    std::vector<std::string> symbols = symbolsIn(begin, end);
    std::sort(symbols.begin(), symbols.end());
    return std::unique(symbols.begin(), symbols.end()) - symbols.begin() <= 1;
}

// The full stops of ambiguous runs read as adduct dots (or none of them), with the runs that
// read one way only.
std::set<std::size_t> FullStopReader::dotsWith(bool ambiguousAsDots) const {
    std::set<std::size_t> dots;
    for (const NumberRun& run : m_runs) {
        const bool ambiguous = run.readings.size() > 1;
        const RunReading& chosen =
            ambiguous && ambiguousAsDots ? run.readings.back() : run.readings.front();
        if (chosen.dot) {
            dots.insert(*chosen.dot);
        }
    }
    return dots;
}

// CAS writes a salt's cation as a part of one metal atom with its multiplier before it
// (C6H8O7.3Na); no other bare element is a part of an adduct, and a count after the symbol
// (S66.6Zn55) is a formula as the reports write it.
bool FullStopReader::beginsAComponent(std::size_t begin, std::size_t end) const {
    const std::vector<std::string> symbols = symbolsIn(begin, end);
    if (symbols.size() != 1 || end == begin || !IsLetter(m_text[end - 1])) {
        return false;
    }
    const int position = ElementPosition(m_elements, symbols.front());
    if (position < 0) {
        return false;
    }
    constexpr std::array<int, 22> kNonmetals = {1,  2,  5,  6,  7,  8,  9,  10, 14, 15, 16,
                                                17, 18, 33, 34, 35, 36, 52, 53, 54, 85, 86};
    const int atomicNumber = m_elements.elements[static_cast<std::size_t>(position)].atomicNumber;
    return std::find(kNonmetals.begin(), kNonmetals.end(), atomicNumber) == kNonmetals.end();
}

bool FullStopReader::allDotsPlausible(const std::set<std::size_t>& dots) const {
    return everyAmbiguousRun([&](const NumberRun& run) {
        const std::size_t dot = *run.readings.back().dot;
        const auto [begin, end] = partAround(dot, dots);
        const auto plausiblePart = [this](std::size_t from, std::size_t to) {
            return !isBare(from, to) || beginsAComponent(from, to);
        };
        return plausiblePart(begin, dot) && plausiblePart(dot + 1, end);
    });
}

// Some ambiguous full stop, read as an adduct dot, is followed by a metal alone: the CAS notation
// of salts, where reading the formula as the reports write counts would be a guess.
bool FullStopReader::anyDotBeforeACation(const std::set<std::size_t>& dots) const {
    return !everyAmbiguousRun([&](const NumberRun& run) {
        const std::size_t dot = *run.readings.back().dot;
        const auto [begin, end] = partAround(dot, dots);
        return !(isBare(dot + 1, end) && beginsAComponent(dot + 1, end));
    });
}

// A formula with decimal counts is a rebuilt one, which names each element once.
bool FullStopReader::allCountsPlausible(const std::set<std::size_t>& dots) const {
    return everyAmbiguousRun([&](const NumberRun& run) {
        const auto [begin, end] = partAround(run.begin, dots);
        std::vector<std::string> symbols = symbolsIn(begin, end);
        std::sort(symbols.begin(), symbols.end());
        return std::adjacent_find(symbols.begin(), symbols.end()) == symbols.end();
    });
}

// Every ambiguous part, read with decimal counts, lists its elements once each in the table's
// order: a formula as the reports rebuild it.
bool FullStopReader::allCountsRebuilt(const std::set<std::size_t>& dots) const {
    return everyAmbiguousRun([&](const NumberRun& run) {
        const auto [begin, end] = partAround(run.begin, dots);
        int last = -1;
        for (const std::string& symbol : symbolsIn(begin, end)) {
            const int position = ElementPosition(m_elements, symbol);
            if (position <= last) {
                return false;
            }
            last = position;
        }
        return true;
    });
}

// A full stop of the formula that reads one way only: a decimal point in a count, or an adduct
// dot.
bool FullStopReader::anyRunReadsOnly(bool asDot) const {
    return std::any_of(m_runs.begin(), m_runs.end(), [asDot](const NumberRun& run) {
        return run.readings.size() == 1 && run.readings.front().dot.has_value() == asDot;
    });
}

std::string FullStopReader::trimmedSource() const {
    return std::string(TrimSpacesAndTabs(m_source));
}

// The typed formula with the adduct dot written where a full stop stands.
std::string FullStopReader::sourceWith(std::size_t dotOrigin) const {
    std::string text(m_source);
    text.replace(dotOrigin, 1, "\xC2\xB7");
    return std::string(TrimSpacesAndTabs(text));
}

// The typed formula with the count in parentheses, where no full stop can be an adduct dot.
std::string FullStopReader::sourceWithCount(const NumberRun& run) const {
    std::string text(m_source);
    text.insert(m_working.origin[run.end - 1] + 1, ")");
    text.insert(m_working.origin[run.anchor], "(");
    return std::string(TrimSpacesAndTabs(text));
}

bool FullStopReader::decide() {
    // A run reads at most two ways, as a decimal count or with one adduct dot: two places for
    // the dot (1.5.2H2O) leave one with a whole count.
    const auto ambiguous = std::find_if(
        m_runs.begin(), m_runs.end(), [](const NumberRun& run) { return run.readings.size() > 1; });
    const NumberRun* firstAmbiguous = ambiguous == m_runs.end() ? nullptr : &*ambiguous;
    std::set<std::size_t> dots = dotsWith(true);
    if (firstAmbiguous != nullptr) {
        const std::set<std::size_t> countDots = dotsWith(false);
        const bool onlyCounts = anyRunReadsOnly(false);
        const bool onlyDots = anyRunReadsOnly(true);
        bool asDots = allDotsPlausible(dots);
        bool asCounts = allCountsPlausible(countDots);
        // The rules that drop a reading hold first; only between two plausible readings does the
        // rest of the formula decide: a full stop that reads one way only, or else the order in
        // which the reports write counts, unless a metal alone follows the dot.
        if (asDots && asCounts) {
            if (onlyCounts != onlyDots) {
                asDots = onlyDots;
                asCounts = onlyCounts;
            } else if (!anyDotBeforeACation(dots) && allCountsRebuilt(countDots)) {
                asDots = false;
            }
        }
        if (asDots == asCounts) {
            m_reading.refusal = messages::FullStopDotOrPoint(
                trimmedSource(), sourceWith(m_working.origin[*firstAmbiguous->readings[1].dot]),
                sourceWithCount(*firstAmbiguous));
            return false;
        }
        if (asCounts) {
            dots = dotsWith(false);
        }
    }
    for (const std::size_t dot : dots) {
        m_working.text[dot] = kJoiner;
        m_reading.adductDots.push_back(m_working.origin[dot]);
    }
    return true;
}

FullStopReading FullStopReader::read() {
    leaveOutTheLast();
    if (collectRuns()) {
        decide();
    }
    return std::move(m_reading);
}

}  // namespace full_stops

FullStopReading ReadFullStops(TracedText& working, const ElementTable& elements,
                              std::string_view source,
                              const std::function<bool(std::size_t)>& typedFullStop) {
    return full_stops::FullStopReader(working, elements, source, typedFullStop).read();
}

}  // namespace carvex
