#include "tests/support/reference_search.h"

#include <algorithm>
#include <vector>

#include "analysis/solvent_search.h"

namespace carvex::testing {
namespace {

std::vector<double> Amounts(const SolventRange& range, bool thirds) {
    std::vector<double> amounts;
    const double limit = range.end + 0.0000000001;
    for (double value = range.init; value <= limit && value + range.step > value;
         value += range.step) {
        amounts.push_back(value);
    }
    for (const double third : {1.0 / 3.0, 2.0 / 3.0}) {
        if (thirds && range.init < third && third < limit) {
            amounts.push_back(third);
        }
    }
    return amounts;
}

}  // namespace

BestList ReferenceSearch(const Composition& composition, const ElementTable& elements,
                         const SearchRanges& ranges, const Options& options) {
    std::vector<BestEntry> tried;
    Composition work = composition;
    for (const double a1 : Amounts(ranges[0], options.triesThirds())) {
        for (const double a2 : Amounts(ranges[1], options.triesThirds())) {
            for (const double aw : Amounts(ranges[2], options.triesThirds())) {
                EvaluateCandidate(work, elements, a1, a2, aw, options);
                if (work.score < kEmptyScore) {
                    tried.push_back({work.score, {a1, a2, aw}});
                }
            }
        }
    }
    std::stable_sort(tried.begin(), tried.end(),
                     [](const BestEntry& a, const BestEntry& b) { return a.score < b.score; });
    BestList best;
    for (const BestEntry& entry : tried) {
        if (best.count == options.keptCandidates()) {
            break;
        }
        if (best.count == 0 ||
            entry.score != best.entries[static_cast<std::size_t>(best.count - 1)].score) {
            best.entries[static_cast<std::size_t>(best.count++)] = entry;
        }
    }
    return best;
}

}  // namespace carvex::testing
