#include "analysis/solvent_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/search_limits.h"
#include "core/messages.h"
#include "core/mixture.h"

namespace carvex {
namespace {

// Half up to two decimals: 0.405 becomes 0.41, 0.404 becomes 0.40. Errors are never negative,
// so truncation is the floor.
double RoundError(double error) {
    return std::trunc(error * 100.0 + 0.5) / 100.0;
}

// Inserts the candidate where its score lies strictly between its neighbours, so the list stays
// sorted and holds distinct scores, the first met of equal ones.
void OfferToBestList(BestList& best, int size, double score, double a1, double a2, double aw) {
    if (size == 0 || !(score < best.entries[static_cast<std::size_t>(size - 1)].score)) {
        return;
    }
    for (int p = 0; p < size; ++p) {
        const double lower =
            p == 0 ? kBestListFloor : best.entries[static_cast<std::size_t>(p - 1)].score;
        if (lower < score && score < best.entries[static_cast<std::size_t>(p)].score) {
            for (int q = size - 1; q > p; --q) {
                best.entries[static_cast<std::size_t>(q)] =
                    best.entries[static_cast<std::size_t>(q - 1)];
            }
            best.entries[static_cast<std::size_t>(p)] = {score, {a1, a2, aw}};
            return;
        }
    }
}

}  // namespace

void EvaluateCandidate(Composition& composition, const ElementTable& elements, double a1, double a2,
                       double aw, const Options& options) {
    ComputeComposition(composition, elements, a1, a2, aw);
    const CandidateErrors errors =
        ScoreCandidate(composition.calcC, composition.calcH, composition.calcN, composition.foundC,
                       composition.foundH, composition.foundN, options.minimizesErrorSum());
    composition.score = errors.score;
    composition.largestError = RoundError(errors.largest);
    composition.errorC = RoundError(errors.errorC);
    composition.errorH = RoundError(errors.errorH);
    composition.errorN = RoundError(errors.errorN);
}

SearchResult SearchSolventAmounts(const Composition& composition, const ElementTable& elements,
                                  const SearchRanges& ranges, const Options& options,
                                  const SearchLimits& limits, const WorkControl& control) {
    const bool calcThirds = options.triesThirds();
    if (auto refusal = CheckSearchRanges(ranges, calcThirds, limits)) {
        return {{FailureKind::kSearchRange, std::move(*refusal)}, {}};
    }
    SearchResult result;
    BestList& best = result.best;
    const int size = options.keptCandidates();
    if (size == 0) {
        return result;
    }
    const bool minimizeErrorSum = options.minimizesErrorSum();

    const AmountList solvent1 = BuildAmountList(ranges[kSearchSolvent1], calcThirds);
    const AmountList solvent2 = BuildAmountList(ranges[kSearchSolvent2], calcThirds);
    const AmountList water = BuildAmountList(ranges[kSearchWater], calcThirds);
    std::vector<WaterMasses> waterMasses;
    waterMasses.reserve(water.size());

    const MixtureEvaluator evaluator(composition.counts, composition.slots[kSolvent1Slot].counts,
                                     composition.slots[kSolvent2Slot].counts, elements);
    for (const double aw : water) {
        waterMasses.push_back(evaluator.water(aw));
    }
    const double foundC = composition.foundC;
    const double foundH = composition.foundH;
    const double foundN = composition.foundN;

    // Ranking reads only the unrounded score; the kept candidates are evaluated in full later.
    // The water list is walked in chunks, so a cancel or a progress report is never far off
    // however the candidates are spread over the three lists.
    constexpr std::size_t kChunk = std::size_t{1} << 18;
    const std::uint64_t total =
        static_cast<std::uint64_t>(solvent1.size()) * solvent2.size() * water.size();
    std::uint64_t done = 0;
    std::uint64_t nextReport = kChunk;
    for (const double a1 : solvent1) {
        for (const double a2 : solvent2) {
            const SolventMasses masses = evaluator.withSolvents(a1, a2);
            for (std::size_t from = 0; from < water.size(); from += kChunk) {
                const std::size_t to = std::min(water.size(), from + kChunk);
                for (std::size_t w = from; w < to; ++w) {
                    const MixturePercentages mixture =
                        MixtureEvaluator::percentages(masses, waterMasses[w]);
                    const double score = ScoreCandidate(mixture.calcC, mixture.calcH, mixture.calcN,
                                                        foundC, foundH, foundN, minimizeErrorSum)
                                             .score;
                    OfferToBestList(best, size, score, a1, a2, water[w]);
                }
                done += to - from;
                if (done >= nextReport) {
                    nextReport = done + kChunk;
                    if (control.cancelled()) {
                        return {{FailureKind::kCancelled, messages::Cancelled()}, {}};
                    }
                    control.report(done, total);
                }
            }
        }
    }

    best.count =
        static_cast<int>(std::count_if(best.entries.begin(), best.entries.end(),
                                       [](const BestEntry& e) { return e.score < kEmptyScore; }));
    return result;
}

}  // namespace carvex
