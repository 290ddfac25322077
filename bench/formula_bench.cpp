// The line under the FORMULA field is read again at every keystroke, so reading the longest
// formula a field holds, with its weight, must never lag typing (well under 50 µs).
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/formula_reading.h"
#include "core/files/data_file.h"

namespace carvex {
namespace {

// Reads the line of `formula` against the shipped tables, over and over.
void ReadTheLine(benchmark::State& state, const std::string& formula) {
    const DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
    if (!shipped.status.ok()) {
        state.SkipWithError("the shipped data file did not load");
        return;
    }
    const ElementTable& elements = shipped.elements;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormulaReadingLine(formula, elements, false));
    }
}

// Groups, abbreviations, an adduct and fractional counts, up to the field's 255 bytes.
void BM_FormulaReadingLineOf255Characters(benchmark::State& state) {
    std::string formula;
    while (formula.size() < 230) {
        formula += "Pd(PPh3)2Cl2(C6H4(OMe)2)0.5";
    }
    formula = formula.substr(0, 230) +
              "\xC2\xB7"
              "3H2O*0.25CH2Cl2";
    ReadTheLine(state, formula.substr(0, 255));
}
BENCHMARK(BM_FormulaReadingLineOf255Characters)->Unit(benchmark::kMicrosecond);

// What a paste brings: C17H19NO3.HCl.3H2O in full-width letters and digits, as a Japanese input
// method types it, its full stops read as adduct dots.
void BM_FormulaReadingLineOfPastedText(benchmark::State& state) {
    ReadTheLine(state,
                "\xEF\xBC\xA3\xEF\xBC\x91\xEF\xBC\x97\xEF\xBC\xA8\xEF\xBC\x91\xEF\xBC\x99"
                "\xEF\xBC\xAE\xEF\xBC\xAF\xEF\xBC\x93\xEF\xBC\x8E\xEF\xBC\xA8\xEF\xBC\xA3"
                "\xEF\xBD\x8C\xEF\xBC\x8E\xEF\xBC\x93\xEF\xBC\xA8\xEF\xBC\x92\xEF\xBC\xAF");
}
BENCHMARK(BM_FormulaReadingLineOfPastedText)->Unit(benchmark::kMicrosecond);

// Many abbreviations beginning inside an element symbol, 51 of them in 255 bytes (TiPr4: only
// titanium reads, settled as the formula is read; the warning about Pr is said once).
void BM_FormulaReadingLineOfAbbreviationsInsideSymbols(benchmark::State& state) {
    std::string formula;
    while (formula.size() + 5 <= 255) {
        formula += "TiPr4";
    }
    ReadTheLine(state, formula);
}
BENCHMARK(BM_FormulaReadingLineOfAbbreviationsInsideSymbols)->Unit(benchmark::kMicrosecond);

// Names in capitals, isotope labels and deuterium throughout 255 bytes: each capital that
// begins a word is looked up in every letter case, each label read and each D said once.
void BM_FormulaReadingLineOfCapitalsAndIsotopes(benchmark::State& state) {
    std::string formula = "Pd";
    while (formula.size() + 25 <= 255) {
        formula += "([D6]DMSO)2(THF)[13C]D3";
    }
    ReadTheLine(state, formula);
}
BENCHMARK(BM_FormulaReadingLineOfCapitalsAndIsotopes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace carvex

BENCHMARK_MAIN();
