#include "core/text/shown_results.h"

#include <algorithm>

namespace carvex {

ShownChange ShowChange(const ResultHistory& results, const ResultChange& change,
                       std::size_t shownBefore, std::size_t bound) {
    // The box would hold the addition over what it showed; the part of that beyond the
    // results' size is what the limit dropped, the oldest it showed.
    const std::size_t wouldHold = change.added.size() + shownBefore;
    const std::size_t inResults = std::min(wouldHold, results.size());
    ShownChange shown;
    shown.shown = inResults <= bound ? inResults : results.newestLength(bound);
    // An addition longer than the bound goes to the box only as far as it shows, and then
    // all the box held goes.
    shown.added = change.added.substr(0, shown.shown);
    const std::size_t removedFrom = std::max(shown.shown, change.added.size());
    shown.removed = results.slice(std::min(removedFrom, inResults), inResults);
    if (wouldHold > inResults) {
        shown.removed += change.dropped.substr(0, wouldHold - inResults);
    }
    return shown;
}

}  // namespace carvex
