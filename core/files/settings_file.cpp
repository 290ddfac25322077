/*
 * Reads and writes the six integer options as one line of text. ReadSettingsFile loads at most
 * kMaxTableFileBytes and parses the bytes with ReadSettingsText. FormatSettings writes the values
 * in the order ReadSettingsText fills them, so both lists must keep the same order.
 */
#include "core/files/settings_file.h"

#include <array>

#include "core/files/atomic_file.h"
#include "core/files/regular_file.h"
#include "core/text/file_messages.h"
#include "core/text/number_text.h"
#include "core/text/utf8_path.h"

namespace carvex {
Options ReadSettingsText(std::string_view text) {
    Options options;
    // Pointers into options, in file order, let one loop fill each field in turn.
    const std::array<int*, 6> fields = {&options.minimizeErrorSum, &options.ignoreCase,
                                        &options.reportStyle,      &options.waterOnAtStart,
                                        &options.calcThirds,       &options.showBestThree};
    for (int* field : fields) {
        // Each scan starts after the characters the previous one consumed. The first failure stops
        // the loop, so "0 1 x 2" sets only the first two options.
        const IntegerScan scan = ScanInteger(text);
        if (!scan.found) {
            break;
        }
        *field = scan.value;
        text.remove_prefix(scan.length);
    }
    return options;
}

SettingsReading ReadSettingsFile(const std::filesystem::path& path) {
    const FileContents contents = ReadRegularFile(path, kMaxTableFileBytes);
    // A missing file gives the defaults with an ok status.
    if (contents.notFound) {
        return {};
    }
    if (!contents.status.ok()) {
        return {{},
                {FailureKind::kFile,
                 messages::FileProblem(Utf8FromPath(path), contents.status.message())}};
    }
    return {ReadSettingsText(contents.bytes), {}};
}

std::string FormatSettings(const Options& options) {
    std::string text;
    for (const int value : {options.minimizeErrorSum, options.ignoreCase, options.reportStyle,
                            options.waterOnAtStart, options.calcThirds, options.showBestThree}) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(value);
    }
    return text + "\n";
}

Status WriteSettingsFile(const std::filesystem::path& path, const Options& options) {
    return WriteFileAtomically(path, FormatSettings(options));
}

}  // namespace carvex
