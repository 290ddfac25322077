// A GO and a tab switch must cost the same with the window's full 64 MiB of results as with
// none: the window gets only each GO's own reports (and takes the oldest off the end), and the
// results move between the pages without being copied. Measured on the real window, offscreen.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "core/files/data_file.h"
#include "core/text/limits.h"
#include "ui/calculation_page.h"
#include "ui/dialog_service.h"
#include "ui/estimation_page.h"
#include "ui_calculation_page.h"

namespace carvex {
namespace {

constexpr int kCalculationTab = 1;

// The resident memory of this process, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Report blocks as a GO writes them, `bytes` of them.
std::string Results(std::size_t bytes) {
    const std::string block =
        "mol: C6H12O6 \r\nC6H12O6 C, 40.00 H, 6.71 N, 0.00  MW,  180.16.\r\n\r\n";
    std::string text;
    text.reserve(bytes + block.size());
    while (text.size() + block.size() <= bytes) {
        text += block;
    }
    return text;
}

// The window with `bytes` of results, showing CALCULATION with a formula to GO on.
struct Window {
    ProgramState state;
    QtDialogService dialogs;
    std::unique_ptr<MainWindow> window;

    explicit Window(std::size_t bytes) {
        DataFileReading shipped = ReadDataFile(CARVEX_SHIPPED_DATA_FILE, false);
        if (!shipped.status.ok()) {
            return;
        }
        state.elements = std::move(shipped.elements);
        state.solvents = std::move(shipped.solvents);
        state.results.prepend(Results(bytes));
        window = std::make_unique<MainWindow>(state, FileLocations{}, dialogs);
        window->show();
        window->tabs().setCurrentIndex(kCalculationTab);
        window->calculationPage().form().formulaEdit->setText(QStringLiteral("C6H12O6"));
        // The first layout of the results is the start's cost, not a GO's.
        QApplication::processEvents();
    }
};

const std::int64_t kSizes[] = {0, 6'815'744, static_cast<std::int64_t>(kMaxResultTextLength)};

void BM_GoWithResults(benchmark::State& state) {
    Window w(static_cast<std::size_t>(state.range(0)));
    if (!w.window) {
        state.SkipWithError("the shipped data file did not load");
        return;
    }
    for (auto _ : state) {
        w.window->calculationPage().go();
    }
    state.counters["results_MiB"] = static_cast<double>(w.state.results.size()) / (1 << 20);
    state.counters["rss_MiB"] = ResidentMiB();
}
BENCHMARK(BM_GoWithResults)
    ->Arg(kSizes[0])
    ->Arg(kSizes[1])
    ->Arg(kSizes[2])
    ->Unit(benchmark::kMillisecond);

void BM_TabSwitchWithResults(benchmark::State& state) {
    Window w(static_cast<std::size_t>(state.range(0)));
    if (!w.window) {
        state.SkipWithError("the shipped data file did not load");
        return;
    }
    int tab = kCalculationTab;
    for (auto _ : state) {
        tab = 1 - tab;
        w.window->tabs().setCurrentIndex(tab);
    }
}
BENCHMARK(BM_TabSwitchWithResults)
    ->Arg(kSizes[0])
    ->Arg(kSizes[1])
    ->Arg(kSizes[2])
    ->Unit(benchmark::kMillisecond);

// Six 10,000-record estimation batches run from the window, one after the other: how long each
// takes from the drop to the results shown, and the memory the window then holds.
void BM_SixBatchesOf10000Records(benchmark::State& state) {
    Window w(0);
    if (!w.window) {
        state.SkipWithError("the shipped data file did not load");
        return;
    }
    w.window->tabs().setCurrentIndex(0);
    char folder[] = "/tmp/carvex-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string batch = std::string(folder) + "/records.txt";
    {
        std::ofstream out(batch, std::ios::binary);
        out << "10000\n";
        const char* records[] = {
            "1 C10H12N2O 58.10 6.20 13.18 CHCl3 0 1 0.05 MeOH 0 1 0.05 0 1 0.05\n",
            "1 C8H10N4O2 47.35 5.41 27.62 EtOH 0 1 0.05 acetone 0 1 0.05 0 1 0.05\n",
        };
        for (int i = 0; i < 10000; ++i) {
            out << records[i % 2];
        }
    }
    for (auto _ : state) {
        w.window->runDroppedFile(QString::fromStdString(batch));
    }
    state.counters["results_MiB"] = static_cast<double>(w.state.results.size()) / (1 << 20);
    state.counters["rss_MiB"] = ResidentMiB();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SixBatchesOf10000Records)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carvex

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
