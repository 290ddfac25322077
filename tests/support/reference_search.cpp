#include "tests/support/reference_search.h"

#include "analysis/solvent_search.h"

namespace carvex::testing {

long long ReferenceSearch(Composition& composition, const ElementTable& elements,
                          const SearchRanges& ranges, const Options& options, BestList& best) {
    const int size = BestListSize(options.showBestThree);
    for (BestEntry& entry : best.entries) {
        entry.score = kEmptyScore;
    }
    double bestScore = kEmptyScore;
    const bool thirds = options.calcThirds == 1;
    const AmountList l1 = BuildAmountList(ranges[0], thirds);
    const AmountList l2 = BuildAmountList(ranges[1], thirds);
    const AmountList lw = BuildAmountList(ranges[2], thirds);
    long long tried = 0;
    for (const double a1 : l1) {
        for (const double a2 : l2) {
            for (const double aw : lw) {
                ++tried;
                EvaluateCandidate(composition, elements, a1, a2, aw, options);
                const double score = composition.score;
                if (score < bestScore) {
                    composition.slots[0].amount = a1;
                    composition.slots[1].amount = a2;
                    composition.slots[2].amount = aw;
                    bestScore = score;
                }
                for (int p = 0; p < size; ++p) {
                    const double lower = p == 0 ? kBestListFloor : best.entries[p - 1].score;
                    if (lower < score && score < best.entries[p].score) {
                        for (int q = size - 1; q > p; --q) {
                            best.entries[q] = best.entries[q - 1];
                        }
                        best.entries[p] = {score, {a1, a2, aw}};
                        break;
                    }
                }
            }
        }
    }
    best.count = 0;
    for (const BestEntry& entry : best.entries) {
        best.count += entry.score < kEmptyScore ? 1 : 0;
    }
    EvaluateCandidate(composition, elements, composition.slots[0].amount,
                      composition.slots[1].amount, composition.slots[2].amount, options);
    return tried;
}

}  // namespace carvex::testing
