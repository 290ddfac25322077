// The settings readers: whatever they read, writing it and reading again gives the same
// settings; the options file's six numbers, and the fit settings of carvex.conf, whose lines
// not understood are named and never taken half.
#include "core/files/fit_settings.h"
#include "core/files/settings_file.h"
#include "fuzz/fuzz_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace carvex;
    const std::string text(fuzz::Text(data, size));
    const Options read = ReadSettingsText(text);
    const std::string written = FormatSettings(read);
    fuzz::Check(FormatSettings(ReadSettingsText(written)) == written,
                "written options read back the same");

    const FitSettingsReading fit = ReadFitSettingsText(text);
    const std::string fitWritten = FormatFitSettings(fit.settings);
    const FitSettingsReading again = ReadFitSettingsText(fitWritten);
    fuzz::Check(again.problems.empty(), "written fit settings read without a problem");
    fuzz::Check(FormatFitSettings(again.settings) == fitWritten,
                "written fit settings read back the same");
    for (const double sigma : fit.settings.scatter) {
        fuzz::Check(IsAcceptableFitFigure(sigma), "a scatter from 0.01 to 100");
    }
    fuzz::Check(IsAcceptableFitFigure(fit.settings.toleranceInForce()),
                "a tolerance from 0.01 to 100");
    return 0;
}
