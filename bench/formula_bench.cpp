// The line under the FORMULA field is read again at every keystroke, so reading the longest
// formula a field holds, with its weight, must never lag typing (well under 50 µs).
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/formula_reading.h"
#include "core/data_file.h"

namespace carvex {
namespace {

void BM_FormulaReadingLineOf255Characters(benchmark::State& state) {
    ElementTable elements;
    SolventTable solvents;
    if (!ReadDataFile(CARVEX_SHIPPED_DATA_FILE, elements, solvents, false).ok()) {
        state.SkipWithError("the shipped data file did not load");
        return;
    }
    // Groups, abbreviations, an adduct and fractional counts, up to the field's 255 bytes.
    std::string formula;
    while (formula.size() < 230) {
        formula += "Pd(PPh3)2Cl2(C6H4(OMe)2)0.5";
    }
    formula = formula.substr(0, 230) +
              "\xC2\xB7"
              "3H2O*0.25CH2Cl2";
    formula = formula.substr(0, 255);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormulaReadingLine(formula, elements, false));
    }
}
BENCHMARK(BM_FormulaReadingLineOf255Characters)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace carvex

BENCHMARK_MAIN();
