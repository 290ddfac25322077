/*
 * Turns the element, abbreviation and solvent tables into the data file's text and writes it.
 * FormatDataFile builds the whole text in memory from the tables and a given time, so it can be
 * checked without touching disk. WriteDataFile adds the current local time and hands the text to
 * WriteFileAtomically, which replaces the file in one step.
 */
#include <array>
#include <string>

#include "core/files/atomic_file.h"
#include "core/files/data_file.h"
#include "core/text/local_time.h"
#include "core/text/number_text.h"

namespace carvex {
namespace {

constexpr const char* kLineEnd = "\r\n";

// Pads one-digit values with a leading zero: 7 gives "07", while 12 stays "12".
std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// English names whatever the user's locale: the stamp is part of the file format.
std::string TimeStamp(const std::tm& time) {
    static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed",
                                                         "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A weekday or month outside the arrays' range falls back to index 0 (Sun, Jan) instead of
    // reading past the end.
    const auto day =
        static_cast<std::size_t>(time.tm_wday >= 0 && time.tm_wday < 7 ? time.tm_wday : 0);
    const auto month =
        static_cast<std::size_t>(time.tm_mon >= 0 && time.tm_mon < 12 ? time.tm_mon : 0);
    // The stamp is weekday, month, two-digit day, hh:mm:ss and the year; tm_year counts from 1900,
    // hence the addition.
    return std::string(kDays[day]) + " " + kMonths[month] + " " + TwoDigits(time.tm_mday) + " " +
           TwoDigits(time.tm_hour) + ":" + TwoDigits(time.tm_min) + ":" + TwoDigits(time.tm_sec) +
           " " + std::to_string(time.tm_year + 1900);
}

}  // namespace

std::string FormatDataFile(const ElementTable& elements, const SolventTable& solvents,
                           const std::tm& localTime) {
    std::string text;
    // Each list opens with its count on its own line, because the reader takes the count first and
    // then reads exactly that many records.
    text += std::to_string(elements.elements.size()) + kLineEnd;
    for (const Element& element : elements.elements) {
        text += element.symbol + "\t" + std::to_string(element.atomicNumber) + "\t" +
                FormatFixed(element.atomicWeight, 6) + kLineEnd;
    }
    text += std::to_string(elements.abbreviations.size()) + kLineEnd;
    for (const Abbreviation& abbreviation : elements.abbreviations) {
        text += abbreviation.name + "\t" + abbreviation.formula + kLineEnd;
    }
    text += std::to_string(solvents.solvents.size()) + kLineEnd;
    for (const Solvent& solvent : solvents.solvents) {
        text += solvent.name + "\t" + solvent.formula + kLineEnd;
    }
    // This empty line separates the records from the stamp; the reader stops after the last
    // solvent, so the stamp is never read back.
    text += kLineEnd;
    // The stamp carries its own line end and its line adds another: the file ends in an empty line.
    text += "modified " + TimeStamp(localTime) + kLineEnd + kLineEnd;
    return text;
}

Status WriteDataFile(const std::filesystem::path& path, const ElementTable& elements,
                     const SolventTable& solvents) {
    // The time is taken once per write.
    return WriteFileAtomically(path, FormatDataFile(elements, solvents, CurrentLocalTime()));
}

}  // namespace carvex
