#include <algorithm>
#include <string>

#include "core/chemistry/formula_chars.h"
#include "core/chemistry/full_stop_reader.h"
#include "core/text/formula_messages.h"
#include "core/text/messages.h"

namespace carvex::full_stops {
namespace {

using namespace formula_chars;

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

}  // namespace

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

}  // namespace carvex::full_stops
