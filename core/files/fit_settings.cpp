/*
 * Reads and writes the fit settings, a text of "journal", "tolerance" and "scatter" lines.
 * ReadFitSettingsFile loads at most kMaxTableFileBytes through ReadRegularFile and passes the
 * bytes to ReadFitSettingsText. That function strips "#" comments, splits each line into words and
 * hands them to ReadLine, which fills the shared FitSettings. A line ReadLine refuses becomes a
 * numbered problem, while the settings keep whatever earlier lines set. FormatFitSettings builds
 * the text in the same keys, and WriteFitSettingsFile replaces the file with it atomically.
 */
#include "core/files/fit_settings.h"

#include "core/files/atomic_file.h"
#include "core/files/regular_file.h"
#include "core/text/file_messages.h"
#include "core/text/messages.h"
#include "core/text/number_text.h"
#include "core/text/utf8_path.h"
#include "core/text/words.h"

namespace carvex {
namespace {

// A word counts only when ReadTypedNumber reports a plain number that IsAcceptableFitFigure
// allows; any other kind, or a value outside 0.01 to 100, gives nothing, and the caller then
// refuses the line.
std::optional<double> Figure(std::string_view word) {
    const TypedNumber read = ReadTypedNumber(std::string(word));
    if (read.kind != TypedNumber::Kind::kNumber || !IsAcceptableFitFigure(read.value)) {
        return std::nullopt;
    }
    return read.value;
}

// Reads one line into the settings; false when the line is not one the file may hold.
bool ReadLine(const std::vector<std::string_view>& words, FitSettings& settings) {
    // Never empty here, since ReadFitSettingsText calls this only for lines with words.
    const std::string_view key = words.front();
    // A known key with too few or too many words falls through to false.
    if (key == "journal" && words.size() == 2) {
        const std::optional<JournalStyle> journal = JournalNamed(words[1]);
        if (journal) {
            settings.journal = *journal;
        }
        return journal.has_value();
    }
    if (key == "tolerance" && words.size() == 2) {
        const std::optional<double> tolerance = Figure(words[1]);
        if (tolerance) {
            settings.tolerance = tolerance;
        }
        return tolerance.has_value();
    }
    // The word count includes the key, so the figures number from kChnElements + 1 to
    // kAnalysedElements.
    if (key == "scatter" && words.size() > kChnElements && words.size() <= kAnalysedElements + 1) {
        // The work is done on a copy, so a bad figure partway leaves settings.scatter untouched.
        // Elements past the last figure keep their earlier values.
        AnalysedValues scatter = settings.scatter;
        for (std::size_t k = 0; k + 1 < words.size(); ++k) {
            const std::optional<double> sigma = Figure(words[k + 1]);
            if (!sigma) {
                return false;
            }
            scatter[k] = *sigma;
        }
        settings.scatter = scatter;
        return true;
    }
    return false;
}

}  // namespace

std::string_view JournalName(JournalStyle style) {
    return style == JournalStyle::kRsc ? "RSC" : "ACS";
}

std::optional<JournalStyle> JournalNamed(std::string_view name) {
    std::string upper(name);
    // Uppercases ASCII only: 'a' (97) minus 32 is 'A' (65), so "acs", "Acs" and "ACS" all match.
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 32);
        }
    }
    if (upper == "ACS") {
        return JournalStyle::kAcs;
    }
    if (upper == "RSC") {
        return JournalStyle::kRsc;
    }
    return std::nullopt;
}

bool IsAcceptableFitFigure(double value) {
    // Both bounds are inclusive; NaN fails both comparisons and is refused.
    return value >= 0.01 && value <= 100.0;
}

FitSettingsReading ReadFitSettingsText(std::string_view text) {
    FitSettingsReading reading;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // With no '\n' left, the rest is the last line and text empties, ending the loop; a
        // trailing '\n' adds no empty line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> words = SplitWords(line, IsCBlank);
        if (!words.empty() && !ReadLine(words, reading.settings)) {
            // The shown text runs from the first word's start to the last word's end, keeping
            // inner spacing but dropping outer blanks and the comment.
            const std::string_view shown(
                words.front().data(),
                static_cast<std::size_t>(words.back().data() + words.back().size() -
                                         words.front().data()));
            reading.problems.push_back(
                messages::OnLine(lineNumber, messages::SettingNotUnderstood(shown)));
        }
    }
    return reading;
}

FitSettingsReading ReadFitSettingsFile(const std::filesystem::path& path) {
    const FileContents contents = ReadRegularFile(path, kMaxTableFileBytes);
    // A missing file gives the defaults with no problem and an ok status.
    if (contents.notFound) {
        return {};
    }
    if (!contents.status.ok()) {
        FitSettingsReading reading;
        reading.status = {FailureKind::kFile,
                          messages::FileProblem(Utf8FromPath(path), contents.status.message())};
        return reading;
    }
    return ReadFitSettingsText(contents.bytes);
}

std::string FormatFitSettings(const FitSettings& settings) {
    // The journal is always written; the tolerance only when set, so an unset one reads back as
    // the journal's own.
    std::string text = "journal " + std::string(JournalName(settings.journal)) + "\n";
    if (settings.tolerance) {
        text += "tolerance " + FormatFewestDecimals(*settings.tolerance, 6) + "\n";
    }
    text += "scatter";
    // Counts from kChnsElements up to one past the last element whose scatter differs. If only
    // index kChnsElements + 2 differs, written becomes kChnsElements + 3, and the defaults before
    // it are written too, since each figure's place gives its element.
    std::size_t written = kChnsElements;
    for (std::size_t e = kChnsElements; e < kAnalysedElements; ++e) {
        if (settings.scatter[e] != kDefaultScatter) {
            written = e + 1;
        }
    }
    for (std::size_t e = 0; e < written; ++e) {
        text += " " + FormatFewestDecimals(settings.scatter[e], 6);
    }
    return text + "\n";
}

Status WriteFitSettingsFile(const std::filesystem::path& path, const FitSettings& settings) {
    return WriteFileAtomically(path, FormatFitSettings(settings));
}

}  // namespace carvex
