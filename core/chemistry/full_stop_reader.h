#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/chemistry/full_stops.h"

// The reader behind ReadFullStops, shared by its two files: the runs of digits and full stops
// with the readings each can have (full_stop_runs.cpp), and the rules that choose among them
// (full_stops.cpp). Not for use elsewhere.
namespace carvex::full_stops {

inline constexpr char kJoiner = '*';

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

}  // namespace carvex::full_stops
