// The manuscript check on any bytes as a text: every analysis it lists stands on a line of the
// text, and the summary counts every one.
#include <algorithm>

#include "check/analysis_check.h"
#include "fuzz/fuzz_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace carvex;
    static const ProgramState state = fuzz::SmallProgramState(false);
    const PlainText text(fuzz::Text(data, size));
    const TextCheck check = CheckText(text, state.elements, 0.4);
    const std::size_t lines =
        static_cast<std::size_t>(std::count(text.text().begin(), text.text().end(), '\n') + 1);
    for (const CheckedAnalysis& analysis : check.analyses) {
        fuzz::Check(analysis.line >= 1 && analysis.line <= lines, "an analysis is on a line");
        fuzz::Check(analysis.unreadable || !analysis.mention.calcd.empty(),
                    "a readable analysis has calculated values");
    }
    fuzz::Check(
        check.summary.English().find(std::to_string(check.analyses.size()) + " analys") == 0,
        "the summary counts every analysis");
    return 0;
}
