#include "core/chemistry/full_stops.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "core/chemistry/formula_chars.h"
#include "core/chemistry/formula_notation.h"
#include "core/text/formula_messages.h"
#include "core/text/messages.h"
#include "core/text/words.h"

namespace carvex {
namespace {

using namespace formula_chars;

constexpr char kJoiner = '*';

bool IsValidNumber(std::string_view text) {
    const auto points = std::count(text.begin(), text.end(), '.');
    return points <= 1 && text.size() > static_cast<std::size_t>(points) && text.back() != '.';
}

// 3.0 and 2.00: a fraction of zeros only, which no one writes in a count.
bool HasZeroFraction(std::string_view number) {
    const std::size_t point = number.find('.');
    return point != std::string_view::npos && point + 1 < number.size() &&
           number.find_first_not_of('0', point + 1) == std::string_view::npos;
}

// A multiplier no one writes after an adduct dot: 0, or 05.
bool IsImplausibleMultiplier(std::string_view number) {
    if (number.empty()) {
        return false;
    }
    const bool allZero = number.find_first_not_of("0.") == std::string_view::npos;
    const bool leadingZero = number.size() > 1 && number[0] == '0' && number[1] != '.';
    return allZero || leadingZero;
}

// A reading of one run of digits and full stops after a symbol or group: no adduct dot (a
// decimal count), or the adduct dot at one of its full stops.
struct RunReading {
    std::optional<std::size_t> dot;  // index in the working text
};

struct NumberRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t anchor = 0;  // the symbol's first letter or the group's "("
    std::vector<RunReading> readings;
};

enum class Follow { kFormulaPart, kEnd, kOther };

class FullStopReader {
  public:
    FullStopReader(TracedText& working, const ElementTable& elements, std::string_view source,
                   const std::function<bool(std::size_t)>& typedFullStop)
        : m_working(working),
          m_text(working.text),
          m_elements(elements),
          m_source(source),
          m_typedFullStop(typedFullStop) {}

    FullStopReading read();

  private:
    bool isTypedFullStop(std::size_t pos) const {
        return m_text[pos] == '.' && m_typedFullStop(m_working.origin[pos]);
    }
    void leaveOutTheLast();
    std::optional<std::size_t> anchorBefore(std::size_t runBegin) const;
    Follow followAt(std::size_t pos) const;
    bool collectRuns();
    void readingsOf(NumberRun& run, Follow follow) const;
    bool decide();
    std::pair<std::size_t, std::size_t> partAround(std::size_t pos,
                                                   const std::set<std::size_t>& dots) const;
    std::vector<std::string> symbolsIn(std::size_t begin, std::size_t end) const;
    bool isBare(std::size_t begin, std::size_t end) const;
    // True when `holds` is true of every run that reads two ways.
    template <class Test>
    bool everyAmbiguousRun(Test holds) const {
        return std::all_of(m_runs.begin(), m_runs.end(), [&](const NumberRun& run) {
            return run.readings.size() < 2 || holds(run);
        });
    }
    bool beginsAComponent(std::size_t begin, std::size_t end) const;
    bool allDotsPlausible(const std::set<std::size_t>& dots) const;
    bool anyDotBeforeACation(const std::set<std::size_t>& dots) const;
    bool allCountsPlausible(const std::set<std::size_t>& dots) const;
    bool allCountsRebuilt(const std::set<std::size_t>& dots) const;
    bool anyRunReadsOnly(bool asDot) const;
    std::set<std::size_t> dotsWith(bool ambiguousAsDots) const;
    std::string sourceWith(std::size_t dotOrigin) const;
    std::string sourceWithCount(const NumberRun& run) const;
    std::string trimmedSource() const;

    TracedText& m_working;
    const std::string& m_text;
    const ElementTable& m_elements;
    std::string_view m_source;
    const std::function<bool(std::size_t)>& m_typedFullStop;
    std::vector<NumberRun> m_runs;
    FullStopReading m_reading;
};

void FullStopReader::leaveOutTheLast() {
    if (m_text.empty() || !isTypedFullStop(m_text.size() - 1)) {
        return;
    }
    m_reading.leftOut = m_working.origin.back();
    m_reading.warnings.push_back(messages::FullStopAtEndLeftOut());
    m_working.text.pop_back();
    m_working.origin.pop_back();
}

// The symbol or group a run of digits and points after it counts, or nothing when the run
// stands after neither (a multiplier after a joiner, a leading number).
std::optional<std::size_t> FullStopReader::anchorBefore(std::size_t runBegin) const {
    if (runBegin == 0) {
        return std::nullopt;
    }
    const char before = m_text[runBegin - 1];
    if (IsUpper(before)) {
        return runBegin - 1;
    }
    if (IsLower(before)) {
        return runBegin >= 2 && IsUpper(m_text[runBegin - 2]) ? std::optional(runBegin - 2)
                                                              : std::nullopt;
    }
    if (before != ')') {
        return std::nullopt;
    }
    int depth = 0;
    for (std::size_t pos = runBegin; pos-- > 0;) {
        if (m_text[pos] == ')') {
            ++depth;
        } else if (m_text[pos] == '(' && --depth == 0) {
            return pos;
        }
    }
    return std::nullopt;
}

Follow FullStopReader::followAt(std::size_t pos) const {
    if (pos == m_text.size()) {
        return Follow::kEnd;
    }
    return IsUpper(m_text[pos]) || m_text[pos] == '(' ? Follow::kFormulaPart : Follow::kOther;
}

// Every reading a run can have: as one number, or with the adduct dot at one of its full stops
// when a formula part follows; readings no one writes are dropped where another remains.
void FullStopReader::readingsOf(NumberRun& run, Follow follow) const {
    const std::string_view digits = std::string_view(m_text).substr(run.begin, run.end - run.begin);
    std::vector<RunReading> readings;
    std::vector<bool> implausible;
    if (IsValidNumber(digits) && (digits.back() != '.' || follow != Follow::kFormulaPart)) {
        readings.push_back({});
        implausible.push_back(false);
    }
    for (std::size_t i = 0; i < digits.size() && follow == Follow::kFormulaPart; ++i) {
        if (!isTypedFullStop(run.begin + i)) {
            continue;
        }
        const std::string_view count = digits.substr(0, i);
        const std::string_view multiplier = digits.substr(i + 1);
        // A multiplier that begins with a full stop would make the two one dot (N..5HCl).
        if ((!count.empty() && !IsValidNumber(count)) ||
            (!multiplier.empty() && (!IsValidNumber(multiplier) || multiplier.front() == '.'))) {
            continue;
        }
        readings.push_back({run.begin + i});
        // A count of 0 before an adduct dot ((H2O)0.5C6H6 read as (H2O)0·5C6H6) is none either,
        // and nor is a fraction there where a whole count reads: C12H22O11.1.5H2O is
        // C12H22O11·1.5H2O, as CAS writes counts whole.
        const bool zeroCount =
            !count.empty() && count.find_first_not_of("0.") == std::string_view::npos;
        const bool fractionalCount = count.find('.') != std::string_view::npos;
        implausible.push_back(zeroCount || fractionalCount || HasZeroFraction(count) ||
                              IsImplausibleMultiplier(multiplier));
    }
    const bool anyPlausible =
        std::find(implausible.begin(), implausible.end(), false) != implausible.end();
    for (std::size_t k = 0; k < readings.size(); ++k) {
        if (!anyPlausible || !implausible[k]) {
            run.readings.push_back(readings[k]);
        }
    }
}

bool FullStopReader::collectRuns() {
    for (std::size_t pos = 0; pos < m_text.size();) {
        if (!IsNumberChar(m_text[pos])) {
            ++pos;
            continue;
        }
        NumberRun run;
        run.begin = pos;
        bool typedPoint = false;
        bool otherPoint = false;
        while (pos < m_text.size() && IsNumberChar(m_text[pos])) {
            typedPoint = typedPoint || isTypedFullStop(pos);
            otherPoint = otherPoint || (m_text[pos] == '.' && !isTypedFullStop(pos));
            ++pos;
        }
        run.end = pos;
        const std::optional<std::size_t> anchor = anchorBefore(run.begin);
        // A multiplier after a joiner, a leading number and an abbreviation's own decimals are
        // the notation check's to judge.
        if (!typedPoint || otherPoint || !anchor) {
            continue;
        }
        run.anchor = *anchor;
        readingsOf(run, followAt(run.end));
        if (run.readings.empty()) {
            const std::string_view digits =
                std::string_view(m_text).substr(run.begin, run.end - run.begin);
            const std::size_t doubled = digits.find("..");
            if (doubled != std::string_view::npos) {
                m_reading.notUnderstoodAt = m_working.origin[run.begin + doubled + 1];
            } else if (std::count(digits.begin(), digits.end(), '.') > 1) {
                m_reading.refusal = messages::CountWithTwoPoints(digits);
            } else {
                const std::size_t stop = digits.find('.');
                m_reading.notUnderstoodAt = m_working.origin[run.begin + stop];
            }
            return false;
        }
        m_runs.push_back(std::move(run));
    }
    return true;
}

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

}  // namespace

FullStopReading ReadFullStops(TracedText& working, const ElementTable& elements,
                              std::string_view source,
                              const std::function<bool(std::size_t)>& typedFullStop) {
    return FullStopReader(working, elements, source, typedFullStop).read();
}

}  // namespace carvex
