// The settings reader: whatever it reads, writing it and reading again gives the same options.
#include "core/settings_file.h"
#include "fuzz/fuzz_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace carvex;
    const Options read = ReadSettingsText(fuzz::Text(data, size));
    const std::string written = FormatSettings(read);
    fuzz::Check(FormatSettings(ReadSettingsText(written)) == written,
                "written options read back the same");
    return 0;
}
