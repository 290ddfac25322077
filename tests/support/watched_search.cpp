#include "tests/support/watched_search.h"

#include <atomic>

namespace carvex::testing {

WatchedSearch RunWatched(const std::function<SearchResult(const WorkControl&)>& search) {
    WatchedSearch watched;
    std::atomic<bool> cancel = false;
    watched.whole = search(WorkControl{&cancel, [&](std::uint64_t done, std::uint64_t all) {
                                           watched.reports.push_back(done);
                                           watched.total = all;
                                       }});
    watched.stopped = search(WorkControl{&cancel, [&](std::uint64_t, std::uint64_t) {
                                             if (++watched.reportsWhenStopped == 3) {
                                                 cancel = true;
                                             }
                                         }});
    return watched;
}

}  // namespace carvex::testing
