/*
 * A brute-force search used to compare against the product's search. AmountsOf lists each range's
 * amounts, and ReferenceSearch scores every combination with EvaluateCandidate. It then sorts the
 * results by score and keeps the first of each distinct score, up to the number the options keep.
 */
#include "tests/support/reference_search.h"

#include <algorithm>
#include <vector>

#include "analysis/solvent_search.h"

namespace carvex::testing {
namespace {

std::vector<double> AmountsOf(const SolventRange& range, bool thirds) {
    std::vector<double> amounts;
    // The tolerance keeps an end reached by adding steps. With init 0, step 0.1 and end 0.3, the
    // fourth value adds up to 0.30000000000000004, which is still within 0.3 + 1e-10 and is kept.
    const double limit = range.end + 0.0000000001;
    // The second test ends the loop when step is zero, negative or too small to change the value,
    // any of which would otherwise loop forever.
    for (double value = range.init; value <= limit && value + range.step > value;
         value += range.step) {
        amounts.push_back(value);
    }
    for (const double third : {1.0 / 3.0, 2.0 / 3.0}) {
        // The thirds are added after the stepped amounts, and only strictly above init and below
        // the tolerant end.
        if (thirds && range.init < third && third < limit) {
            amounts.push_back(third);
        }
    }
    return amounts;
}

}  // namespace

BestList ReferenceSearch(const Compound& compound, const ElementTable& elements,
                         const SearchRanges& ranges, const Options& options) {
    std::vector<BestEntry> tried;
    for (const double a1 : AmountsOf(ranges[0], options.triesThirds())) {
        for (const double a2 : AmountsOf(ranges[1], options.triesThirds())) {
            for (const double aw : AmountsOf(ranges[2], options.triesThirds())) {
                const double score =
                    EvaluateCandidate(compound, elements, {a1, a2, aw}, options).score;
                // Combinations scoring kEmptyScore or more are left out, so they never take a
                // place in the list.
                if (score < kEmptyScore) {
                    tried.push_back({score, {a1, a2, aw}});
                }
            }
        }
    }
    // A stable sort keeps equal scores in the order they were met (a1 outermost, aw innermost), so
    // the one kept is the first met.
    std::stable_sort(tried.begin(), tried.end(),
                     [](const BestEntry& a, const BestEntry& b) { return a.score < b.score; });
    BestList best;
    for (const BestEntry& entry : tried) {
        if (best.count == options.keptCandidates()) {
            break;
        }
        // Once sorted, equal scores sit next to each other. Comparing with the last kept entry
        // therefore skips every later duplicate.
        if (best.count == 0 ||
            entry.score != best.entries[static_cast<std::size_t>(best.count - 1)].score) {
            best.entries[static_cast<std::size_t>(best.count++)] = entry;
        }
    }
    return best;
}

}  // namespace carvex::testing
