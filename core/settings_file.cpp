#include "core/settings_file.h"

#include <array>
#include <fstream>

#include "core/atomic_file.h"
#include "core/number_text.h"

namespace carvex {
namespace {

// Far more than six integers need; a larger file is not read past this.
constexpr std::size_t kMaxSettingsBytes = 4096;

}  // namespace

Options ReadSettingsText(std::string_view text) {
    Options options;
    const std::array<int*, 6> fields = {&options.minimizeErrorSum, &options.ignoreCase,
                                        &options.reportStyle,      &options.waterOnAtStart,
                                        &options.calcThirds,       &options.showBestThree};
    for (int* field : fields) {
        const IntegerScan scan = ScanInteger(text);
        if (!scan.found) {
            break;
        }
        *field = scan.value;
        text.remove_prefix(scan.length);
    }
    return options;
}

Options ReadSettingsFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string text(kMaxSettingsBytes, '\0');
    try {
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
    } catch (const std::exception&) {
        return {};
    }
    return ReadSettingsText(text);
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
