// The solvent-correction search is the program's hot path: a batch of 10,000 compounds with the
// default ranges tries over 100 million candidates. The two benchmarks run the same grid, one
// evaluating every candidate the plain way (ComputeComposition for each), one through the
// product's search; both report candidates per second.
#include <benchmark/benchmark.h>

#include "analysis/search_limits.h"
#include "analysis/solvent_search.h"
#include "core/formula_parser.h"
#include "tests/support/reference_search.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

struct Workload {
    ElementTable elements = testing::SmallElementTable();
    Composition composition;
    Options options;
    SearchRanges ranges = {SolventRange{0, 1, 0.05}, SolventRange{0, 1, 0.05},
                           SolventRange{0, 1, 0.05}};
    double candidates = 0;

    Workload() {
        const SolventTable solvents = testing::MakeSolventTable(
            elements, {{"none", "00"}, {"CHCl3", "CH[Cl]3"}, {"MeOH", "CH4O"}});
        std::string formula = "Pd(P(C6H5)3)2Cl2";
        ParseFormula(composition, elements, formula, 0);
        composition.slots[0].solventIndex = 1;
        composition.slots[1].solventIndex = 2;
        composition.solventsInUse = 2;
        CopySolventCounts(composition, elements, solvents);
        composition.foundC = 59.10;
        composition.foundH = 4.35;
        composition.foundN = 0.12;
        candidates = 1;
        for (const SolventRange& range : ranges) {
            candidates *= PredictedAmountCount(range, options.calcThirds == 1);
        }
    }
};

void BM_SearchDirect(benchmark::State& state) {
    Workload work;
    BestList best;
    for (auto _ : state) {
        Composition composition = work.composition;
        testing::ReferenceSearch(composition, work.elements, work.ranges, work.options, best);
        benchmark::DoNotOptimize(composition.score);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(work.candidates));
}
BENCHMARK(BM_SearchDirect);

void BM_SearchFast(benchmark::State& state) {
    Workload work;
    BestList best;
    for (auto _ : state) {
        Composition composition = work.composition;
        SearchSolventAmounts(composition, work.elements, work.ranges, work.options, best);
        benchmark::DoNotOptimize(composition.score);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(work.candidates));
}
BENCHMARK(BM_SearchFast);

}  // namespace
}  // namespace carvex

BENCHMARK_MAIN();
