#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "analysis/solvent_search.h"

namespace carvex::testing {

// A search run twice under watch: once to its end, noting every progress report, and once
// cancelled at its third report.
struct WatchedSearch {
    SearchResult whole;
    std::vector<std::uint64_t> reports;  // candidates done, report by report
    std::uint64_t total = 0;             // the total the reports counted against
    SearchResult stopped;
    std::size_t reportsWhenStopped = 0;  // reports heard before the search stopped
};

WatchedSearch RunWatched(const std::function<SearchResult(const WorkControl&)>& search);

}  // namespace carvex::testing
