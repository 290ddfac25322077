// A 10,000-record estimation batch through RunBatchFile, as a chemist's overnight run would be:
// two solvents and water, each searched over the default 0 to 1 in steps of 0.05 with the thirds
// (12,167 candidates a record), the three best reported in every style.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "batch/batch_runner.h"
#include "core/files/data_file.h"

namespace carvex {
namespace {

constexpr int kRecords = 10000;

std::filesystem::path WriteBatch() {
    const auto path = std::filesystem::temp_directory_path() / "carvex-bench-batch.txt";
    std::ofstream out(path, std::ios::binary);
    out << kRecords << " records\n";
    const char* records[] = {
        "1 C10H12N2O 58.10 6.20 13.18 CHCl3 0 1 0.05 MeOH 0 1 0.05 0 1 0.05\n",
        "1 Pd(PPh3)2Cl2 58.71 4.27 0.05 CH2Cl2 0 1 0.05 Et2O 0 1 0.05 0 1 0.05\n",
        "1 C8H10N4O2 47.35 5.41 27.62 EtOH 0 1 0.05 acetone 0 1 0.05 0 1 0.05\n",
    };
    for (int i = 0; i < kRecords; ++i) {
        out << records[i % 3];
    }
    return path;
}

void BM_BatchEstimation10000Records(benchmark::State& state) {
    ProgramState program;
    DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
    if (!shipped.status.ok()) {
        state.SkipWithError("the shipped data file did not load");
        return;
    }
    program.elements = std::move(shipped.elements);
    program.solvents = std::move(shipped.solvents);
    program.inputs.estimationWater = true;
    const std::filesystem::path batch = WriteBatch();
    for (auto _ : state) {
        const BatchRun run = RunBatchFile(batch, program);
        if (!run.status.ok()) {
            state.SkipWithError("the batch file could not be read");
            break;
        }
        std::size_t kept = run.texts.size();
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    std::filesystem::remove(batch);
}
BENCHMARK(BM_BatchEstimation10000Records)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace carvex

BENCHMARK_MAIN();
