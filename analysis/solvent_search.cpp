#include "analysis/solvent_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/mixture_evaluator.h"
#include "analysis/search_limits.h"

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

int EvaluateCandidate(Composition& composition, const ElementTable& elements, double a1, double a2,
                      double aw, const Options& options) {
    ComputeComposition(composition, elements, a1, a2, aw);
    const CandidateErrors errors =
        ScoreCandidate(composition.calcC, composition.calcH, composition.calcN, composition.foundC,
                       composition.foundH, composition.foundN, options.minimizeErrorSum == 1);
    composition.score = errors.score;
    composition.largestError = RoundError(errors.largest);
    composition.errorC = RoundError(errors.errorC);
    composition.errorH = RoundError(errors.errorH);
    composition.errorN = RoundError(errors.errorN);
    return 0;
}

OperationResult SearchSolventAmounts(Composition& composition, const ElementTable& elements,
                                     const SearchRanges& ranges, const Options& options,
                                     BestList& best, const SearchLimits& limits) {
    const bool calcThirds = options.calcThirds == 1;
    if (auto refusal = CheckSearchRanges(ranges, calcThirds, limits)) {
        return {kSearchRefused, std::move(*refusal)};
    }
    const int size = BestListSize(options.showBestThree);
    const bool minimizeErrorSum = options.minimizeErrorSum == 1;
    for (BestEntry& entry : best.entries) {
        entry.score = kEmptyScore;
    }
    double bestScore = kEmptyScore;

    const AmountList solvent1 = BuildAmountList(ranges[kSearchSolvent1], calcThirds);
    const AmountList solvent2 = BuildAmountList(ranges[kSearchSolvent2], calcThirds);
    const AmountList water = BuildAmountList(ranges[kSearchWater], calcThirds);
    std::vector<WaterMasses> waterMasses;
    waterMasses.reserve(water.size());

    const MixtureEvaluator evaluator(composition, elements);
    for (const double aw : water) {
        waterMasses.push_back(evaluator.water(aw));
    }
    const double foundC = composition.foundC;
    const double foundH = composition.foundH;
    const double foundN = composition.foundN;

    // Rounding the errors is left to the final evaluation of the best candidate below: ranking
    // reads only the unrounded score, and that evaluation overwrites every rounded figure.
    for (const double a1 : solvent1) {
        for (const double a2 : solvent2) {
            const SolventMasses masses = evaluator.withSolvents(a1, a2);
            for (std::size_t w = 0; w < water.size(); ++w) {
                const MixturePercentages mixture =
                    MixtureEvaluator::percentages(masses, waterMasses[w]);
                const double score = ScoreCandidate(mixture.calcC, mixture.calcH, mixture.calcN,
                                                    foundC, foundH, foundN, minimizeErrorSum)
                                         .score;
                if (score < bestScore) {
                    composition.slots[kSolvent1Slot].amount = a1;
                    composition.slots[kSolvent2Slot].amount = a2;
                    composition.slots[kWaterSlot].amount = water[w];
                    bestScore = score;
                }
                OfferToBestList(best, size, score, a1, a2, water[w]);
            }
        }
    }

    best.count =
        static_cast<int>(std::count_if(best.entries.begin(), best.entries.end(),
                                       [](const BestEntry& e) { return e.score < kEmptyScore; }));
    EvaluateCandidate(composition, elements, composition.slots[kSolvent1Slot].amount,
                      composition.slots[kSolvent2Slot].amount, composition.slots[kWaterSlot].amount,
                      options);
    return {};
}

}  // namespace carvex
