// The search by bounds against scoring every candidate, on grids of 10^4 to 2·10^8 candidates
// (the time ratio is the speed-up), the search by bounds alone on grids of 10^10 and 10^12, and
// the hardest problems we know for it (scores nearly alike over the grid), each with the number
// of candidates it scored one by one; the cost of a fourth element found (S); and a search with
// an inert residue.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "analysis/pruned_search.h"
#include "analysis/solvent_search.h"
#include "core/chemistry/formula_parser.h"
#include "tests/support/test_tables.h"

namespace carvex {
namespace {

// A compound with two solvents and water, searched over three ranges of 0 to 3 with as many
// amounts each as make `candidates` in all; the found values are those of 0.5 CH2Cl2 and
// 1.5 H2O rounded to two decimals, as an analyser reports them.
struct Problem {
    ElementTable elements = testing::SmallElementTable();
    Compound compound;
    Options options;
    SearchRanges ranges{};
    SearchLimits limits{1e5, 1e13};

    Problem(const char* formula, const char* solvent1, const char* solvent2, double candidates,
            std::array<double, 3> truth = {0.5, 0, 1.5}, bool rounded = true) {
        compound.counts = ParseFormula(formula, elements, false).counts;
        compound.solvents[0].counts = ParseFormula(solvent1, elements, false).counts;
        compound.solvents[1].counts = ParseFormula(solvent2, elements, false).counts;
        compound.solventsInUse = 2;
        options.calcThirds = 0;
        const double perAxis = std::round(std::cbrt(candidates));
        for (SolventRange& range : ranges) {
            range = {0, 3, 3 / (perAxis - 1)};
        }
        foundFrom(truth, rounded);
    }

    // The found values of the mixture at `truth`, rounded to two decimals as an analyser
    // reports them, or not.
    void foundFrom(const std::array<double, 3>& truth, bool rounded = true) {
        const MixturePercentages mixture = ComputeMixture(compound, elements, truth);
        auto reported = [rounded](double v) { return rounded ? std::round(v * 100) / 100 : v; };
        for (std::size_t e = 0; e < kAnalysedElements; ++e) {
            compound.found[e] = reported(mixture.calculated[e]);
        }
    }

    // How many candidates the search by bounds scores one by one here.
    double scored() const {
        const PreparedSearch prepared(compound, elements, ranges, options);
        KeptCandidates kept(options.keptCandidates());
        return static_cast<double>(SearchByBounds(prepared.grid(), kept, ~std::uint64_t{0}).scored);
    }
};

Problem Typical(double candidates) {
    return Problem("C20H25NO3", "CH2Cl2", "C7H8", candidates);
}

void Report(benchmark::State& state, const Problem& problem, const SearchResult& result) {
    if (!result.status.ok()) {
        state.SkipWithError("the search refused the problem");
    }
    const PreparedSearch prepared(problem.compound, problem.elements, problem.ranges,
                                  problem.options);
    state.counters["grid"] = static_cast<double>(prepared.grid().candidates());
}

// Searches the problem by bounds or by scoring every candidate, as often as the benchmark asks,
// and reports the grid and the candidates the search by bounds scores one by one.
void Search(benchmark::State& state, const Problem& problem, bool everyCandidate) {
    SearchResult result;
    for (auto _ : state) {
        result = everyCandidate
                     ? SearchEveryCandidate(problem.compound, problem.elements, problem.ranges,
                                            problem.options, problem.limits)
                     : SearchSolventAmounts(problem.compound, problem.elements, problem.ranges,
                                            problem.options, problem.limits);
        benchmark::DoNotOptimize(result.best.entries[0].score);
    }
    Report(state, problem, result);
    state.counters["scored"] = problem.scored();
}

void BM_EveryCandidate(benchmark::State& state) {
    const Problem problem = Typical(static_cast<double>(state.range(0)));
    SearchResult result;
    for (auto _ : state) {
        result = SearchEveryCandidate(problem.compound, problem.elements, problem.ranges,
                                      problem.options, problem.limits);
        benchmark::DoNotOptimize(result.best.entries[0].score);
    }
    Report(state, problem, result);
}
BENCHMARK(BM_EveryCandidate)
    ->Arg(10000)
    ->Arg(1000000)
    ->Arg(100000000)
    ->Arg(200000000)
    ->Unit(benchmark::kMillisecond);

void BM_ByBounds(benchmark::State& state) {
    const Problem problem = Typical(static_cast<double>(state.range(0)));
    SearchResult result;
    for (auto _ : state) {
        result = SearchSolventAmounts(problem.compound, problem.elements, problem.ranges,
                                      problem.options, problem.limits);
        benchmark::DoNotOptimize(result.best.entries[0].score);
    }
    Report(state, problem, result);
    state.counters["scored"] = problem.scored();
}
BENCHMARK(BM_ByBounds)
    ->Arg(10000)
    ->Arg(1000000)
    ->Arg(100000000)
    ->Arg(200000000)
    ->Arg(10000000000)
    ->Arg(1000000000000)
    ->Unit(benchmark::kMillisecond);

// The hardest problems, on 10^6 and 10^8 candidates: a compound made of its solvents with its
// own percentages found, rounded, and not rounded without water (every candidate has the same
// exact percentages, and only rounding tells them apart: the search scores them all), two
// solvents of
// one formula (every pair of the same sum ties), a compound without nitrogen while nitrogen was
// found (the N error is the same everywhere and dominates the largest error).
Problem Hard(int which, double candidates) {
    switch (which) {
        case 0:
            return Problem("C2H2Cl4", "CHCl2", "CHCl2", candidates, {0, 0, 0});
        case 3: {
            // No water either: the grid is flat on every axis.
            Problem p("C2H2Cl4", "CHCl2", "CHCl2", candidates, {0, 0, 0}, false);
            const double perAxis = std::round(std::sqrt(candidates));
            p.ranges = {SolventRange{0, 3, 3 / (perAxis - 1)},
                        SolventRange{0, 3, 3 / (perAxis - 1)}, SolventRange{0, 0, 1}};
            return p;
        }
        case 1:
            return Problem("C20H25NO3", "CH2Cl2", "CH2Cl2", candidates, {0.25, 0.25, 1});
        default: {
            Problem p("C20H30O2", "CH2Cl2", "C7H8", candidates);
            p.compound.found[2] = 0.4;
            return p;
        }
    }
}

template <SearchResult (*Search)(const Compound&, const ElementTable&, const SearchRanges&,
                                 const Options&, const SearchLimits&, const WorkControl&)>
void BM_Hard(benchmark::State& state) {
    const Problem problem =
        Hard(static_cast<int>(state.range(0)), static_cast<double>(state.range(1)));
    SearchResult result;
    for (auto _ : state) {
        result = Search(problem.compound, problem.elements, problem.ranges, problem.options,
                        problem.limits, {});
        benchmark::DoNotOptimize(result.best.entries[0].score);
    }
    Report(state, problem, result);
    state.counters["scored"] = problem.scored();
}
BENCHMARK(BM_Hard<SearchEveryCandidate>)
    ->ArgsProduct({{0, 1, 2, 3}, {1000000, 100000000}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hard<SearchSolventAmounts>)
    ->ArgsProduct({{0, 1, 2, 3}, {1000000, 100000000}})
    ->Unit(benchmark::kMillisecond);

// A sulfonamide with DMSO and toluene, found C, H and N (set 0), C, H, N and S (1, a CHNS
// analysis), C, H, N, S and O (2, CHNS-O) or C, H, N, O and Cl (3): each element past N costs a
// division a candidate in the scan and a bound a box; sets 2 and 3 are scored by the target's
// flags.
void BM_Elements(benchmark::State& state) {
    Problem problem("C21H27NO6S", "C2H6OS", "C7H8", static_cast<double>(state.range(1)));
    const std::array<ElementFlags, 4> sets = {
        kChnDetermined, kChnsDetermined, ElementFlags{true, true, true, true, true},
        ElementFlags{true, true, true, false, true, false, true}};
    problem.compound.determined = sets[static_cast<std::size_t>(state.range(0))];
    Search(state, problem, state.range(2) == 1);
}
BENCHMARK(BM_Elements)
    ->ArgNames({"S", "grid", "every"})
    ->ArgsProduct({{0, 1, 2, 3}, {1000000, 100000000}, {0}})
    ->ArgsProduct({{0, 1, 2, 3}, {1000000}, {1}})
    ->Unit(benchmark::kMillisecond);

// An inert residue in solvent 1's place (0 to 30 % of the sample), CH2Cl2 and water (0 to 3
// mol/mol), the found values those of 2 % residue, 0.5 CH2Cl2 and 0.5 H2O: the residue's bounds
// come from the percentages' monotone scale, so the search by bounds prunes as without it.
void BM_Residue(benchmark::State& state) {
    Problem problem("C20H25NO3", "", "CH2Cl2", static_cast<double>(state.range(0)));
    problem.compound.solvents[0].residue = true;
    problem.ranges[0] = {0, 30, 10 * problem.ranges[0].step};
    problem.foundFrom({2, 0.5, 0.5});
    Search(state, problem, state.range(1) == 1);
}
BENCHMARK(BM_Residue)
    ->ArgNames({"grid", "every"})
    ->ArgsProduct({{1000000, 100000000}, {0}})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carvex

BENCHMARK_MAIN();
