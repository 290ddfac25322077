// What a GO on ESTIMATION costs besides its search: the explanations of every subset of the
// components (a search by their misfit each, eight), the ranges of the pick's amounts on its
// grid and the journal sentence. With three components and some 200 million candidates the pick
// uses all three, so its ranges cover the whole grid again. Searches and ranges both go by
// bounds, so all of it takes about a millisecond; it is meant to cost no more than the search
// itself would if it scored every candidate (some two seconds). The analyser's usual scatter
// (0.25 %) leaves the misfit flatter than a careful one's (0.05 %), so bounds prune less.
#include <benchmark/benchmark.h>

#include "analysis/analysis_request.h"
#include "analysis/analysis_run.h"
#include "analysis/fit_explanation.h"
#include "core/files/data_file.h"

namespace carvex {
namespace {

struct ThreeComponentGo {
    ElementTable elements;
    SolventTable solvents;
    Options options;
    AnalysisRequest request;
    // A careful analyser's scatter: the data then tell the three components apart.
    FitSettings settings{JournalStyle::kAcs, std::nullopt, {0.05, 0.05, 0.05, 0.05}};
    bool loaded = false;

    ThreeComponentGo() {
        DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
        loaded = shipped.status.ok();
        elements = std::move(shipped.elements);
        solvents = std::move(shipped.solvents);
        options.calcThirds = 0;
        options.showBestThree = 1;
        const auto row = [&](const char* name) {
            for (std::size_t i = 0; i < solvents.solvents.size(); ++i) {
                if (solvents.solvents[i].name == name) {
                    return static_cast<int>(i);
                }
            }
            return 0;
        };
        // [Ru(bpy)3](PF6)2·CH2Cl2·MeOH·2H2O, found exactly: the pick uses all three.
        PageInputs in;
        in.formulaInput = "[Ru(bpy)3](PF6)2";
        in.foundText = {"37.96", "3.38", "8.30"};
        in.solvent1Choice = row("CH2Cl2");
        in.solvent2Choice = row("MeOH");
        in.estimationWater = true;
        // 582 amounts each: 197 million candidates, within the search's limit of 200 million.
        const std::array<std::string, 3> range = {"0", "5", "0.0086"};
        in.rangeText = {range, range, range};
        request = ReadRequest(in, AnalysisMode::kEstimation, RunOrigin::kPage).request;
    }
};

void BM_SearchAlone(benchmark::State& state) {
    const ThreeComponentGo go;
    if (!go.loaded) {
        state.SkipWithError("the shipped data file did not load");
        return;
    }
    for (auto _ : state) {
        const AnalysisResult result =
            Analyse(go.request, go.elements, go.solvents, go.options, {}, {});
        benchmark::DoNotOptimize(result.candidates.size());
    }
}
BENCHMARK(BM_SearchAlone)->Unit(benchmark::kMillisecond);

// The explanations, ranges and sentence after the search, as the window runs them: the search's
// own result stands for the subset of all components.
void BM_ExplanationsRangesAndSentence(benchmark::State& state) {
    const ThreeComponentGo go;
    if (!go.loaded) {
        state.SkipWithError("the shipped data file did not load");
        return;
    }
    const AnalysisResult searched =
        Analyse(go.request, go.elements, go.solvents, go.options, {}, {});
    FitSettings settings = go.settings;
    settings.scatter.fill(static_cast<double>(state.range(0)) / 100.0);
    for (auto _ : state) {
        const FitExplanation fit = ExplainFit(go.request, go.elements, go.solvents, go.options,
                                              settings, {}, {}, &searched);
        benchmark::DoNotOptimize(fit.sentence.size());
        state.counters["pick_components"] =
            fit.explanations.empty()
                ? 0.0
                : static_cast<double>(fit.explanations.front().components.size());
    }
}
// The argument is the scatter in hundredths of a percent.
BENCHMARK(BM_ExplanationsRangesAndSentence)->Arg(5)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carvex

BENCHMARK_MAIN();
