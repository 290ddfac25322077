// The fit map is drawn again whenever its axes change, so a 200 x 200 map must take well under
// 20 ms with the search's own evaluator.
#include <benchmark/benchmark.h>

#include "analysis/fit_map.h"
#include "analysis/solvent_range.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

void BM_FitMap200By200(benchmark::State& state) {
    const ElementTable elements = testing::SmallElementTable();
    const SolventTable solvents = testing::MakeSolventTable(
        elements, {{"none", "00"}, {"CH2Cl2", "CH2[Cl]2"}, {"MeOH", "CH4O"}});
    const Compound compound =
        testing::TwoSolventCompound("C17H19NO3", elements, solvents, {58.1, 6.2, 3.9});
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeFitMap(compound, elements, {0.25, 0.0, 0.5},
                                               {kSearchSolvent1, 0, 2}, {kSearchWater, 0, 3}, 200,
                                               200));
    }
}
BENCHMARK(BM_FitMap200By200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carvex

BENCHMARK_MAIN();
