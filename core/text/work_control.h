#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace carvex {

// How long work (a search, a batch) hears that it should stop, and tells how far it is. The
// work reads the flag between whole steps (a record, a chunk of candidates), so what it has
// finished stays whole. Both members may be left empty.
struct WorkControl {
    const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop
    // Steps done of the total: candidates in a search, records in a batch.
    std::function<void(std::uint64_t done, std::uint64_t total)> progress;

    bool cancelled() const { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }
    void report(std::uint64_t done, std::uint64_t total) const {
        if (progress) {
            progress(done, total);
        }
    }
};

}  // namespace carvex
