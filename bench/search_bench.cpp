// The solvent-correction search is the program's hot path: a batch of 10,000 compounds with the
// default ranges tries over 100 million candidates. The two benchmarks run the same grid, one
// evaluating every candidate the plain way (EvaluateCandidate for each), one through the
// product's search; both report candidates per second.
#include <benchmark/benchmark.h>

#include "analysis/search_limits.h"
#include "analysis/solvent_search.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

struct Workload {
    ElementTable elements = testing::SmallElementTable();
    Compound compound;
    Options options;
    SearchRanges ranges = {SolventRange{0, 1, 0.05}, SolventRange{0, 1, 0.05},
                           SolventRange{0, 1, 0.05}};
    double candidates = 0;

    Workload() {
        const SolventTable solvents = testing::MakeSolventTable(
            elements, {{"none", "00"}, {"CHCl3", "CH[Cl]3"}, {"MeOH", "CH4O"}});
        compound = testing::TwoSolventCompound("Pd(P(C6H5)3)2Cl2", elements, solvents,
                                               {59.10, 4.35, 0.12});
        candidates = 1;
        for (const SolventRange& range : ranges) {
            candidates *= static_cast<double>(BuildAmountList(range, options.triesThirds()).size());
        }
    }
};

// Every candidate the plain way: the whole mixture computed and scored for each.
void BM_SearchDirect(benchmark::State& state) {
    Workload work;
    const bool thirds = work.options.triesThirds();
    const AmountList solvent1 = BuildAmountList(work.ranges[0], thirds);
    const AmountList solvent2 = BuildAmountList(work.ranges[1], thirds);
    const AmountList water = BuildAmountList(work.ranges[2], thirds);
    for (auto _ : state) {
        double best = kEmptyScore;
        for (const double a1 : solvent1) {
            for (const double a2 : solvent2) {
                for (const double aw : water) {
                    const double score =
                        EvaluateCandidate(work.compound, work.elements, {a1, a2, aw}, work.options)
                            .score;
                    best = score < best ? score : best;
                }
            }
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(work.candidates));
}
BENCHMARK(BM_SearchDirect);

void BM_SearchFast(benchmark::State& state) {
    Workload work;
    for (auto _ : state) {
        const SearchResult result =
            SearchSolventAmounts(work.compound, work.elements, work.ranges, work.options);
        benchmark::DoNotOptimize(result.best.entries[0].score);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(work.candidates));
}
BENCHMARK(BM_SearchFast);

}  // namespace
}  // namespace carvex

BENCHMARK_MAIN();
