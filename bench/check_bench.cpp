// A reviewer checks a whole supporting-information file at once: reading 10,000 analyses from a
// text of some 5 MB, with the prose between them, must take well under a second.
#include <benchmark/benchmark.h>

#include <string>

#include "check/analysis_check.h"
#include "core/files/data_file.h"

namespace carvex {
namespace {

// 10,000 experimental paragraphs of about 500 bytes, each with one analysis in one of the shapes
// journals print.
std::string Manuscript() {
    const std::string prose =
        "The residue was purified by column chromatography (SiO2, hexane/EtOAc 4:1) to give the "
        "title compound as a colourless solid (0.52 g, 81%). 1H NMR (400 MHz, CDCl3): d 7.81 (d, "
        "J = 8.2 Hz, 2H), 7.33 (d, J = 8.2 Hz, 2H), 4.12 (q, J = 7.1 Hz, 2H), 2.44 (s, 3H). HRMS "
        "(ESI): calcd for C20H26NO3 [M+H]+ 328.1907, found 328.1912. The combined organic layers "
        "were dried over MgSO4 and concentrated. ";
    const std::string shapes[] = {
        "Anal. Calcd for C14H12O3S: C, 64.60; H, 4.65. Found: C, 64.56; H, 4.70.\n",
        "Anal. Calcd (%) for C13H13NO4: C 63.15, H 5.30, N 5.67; found: C 63.10, H 5.41, N "
        "5.60.\n",
        "Found: C, 63.1; H, 5.4; N, 5.6. C13H13NO4 requires C, 63.2; H, 5.3; N, 5.7%.\n",
        "Elemental analysis calcd (%) for C20H25NO3\u00B70.5H2O (336.43): C 71.40, H 7.79, N "
        "4.16; found: C 71.32, H 7.75, N 4.10.\n",
    };
    std::string text;
    for (int i = 0; i < 10000; ++i) {
        text += "Compound " + std::to_string(i) + ". " + prose + shapes[i % 4];
    }
    return text;
}

void BM_CheckTenThousandAnalyses(benchmark::State& state) {
    const DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
    if (!shipped.status.ok()) {
        state.SkipWithError("the shipped data file did not load");
        return;
    }
    const std::string text = Manuscript();
    std::size_t analyses = 0;
    for (auto _ : state) {
        const TextCheck check = CheckText(PlainText(text), shipped.elements, 0.4);
        analyses = check.analyses.size();
        benchmark::DoNotOptimize(check.summary);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["analyses"] = static_cast<double>(analyses);
}
BENCHMARK(BM_CheckTenThousandAnalyses)->Unit(benchmark::kMillisecond);

// A text made to be hard: 3 MB of keywords and figures with no prose between them, so every
// half of an analysis stands within reach of thousands of others. It must take as long as it is
// long, not as the square of it.
void BM_CheckKeywordsOnly(benchmark::State& state) {
    const DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
    if (!shipped.status.ok()) {
        state.SkipWithError("the shipped data file did not load");
        return;
    }
    std::string text;
    for (int i = 0; i < 40000; ++i) {
        text +=
            "Found: C, 1; H, 2. C requires C, 1; H, 2% Anal. (C) C, H. calcd for C: C, 1; H, 2 ";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckText(PlainText(text), shipped.elements, 0.4).summary);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_CheckKeywordsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carvex

BENCHMARK_MAIN();
