#pragma once

#include <cmath>

#include "analysis/best_list.h"
#include "analysis/fit_evidence.h"
#include "analysis/search_limits.h"
#include "analysis/solvent_range.h"
#include "core/chemistry/compound.h"
#include "core/chemistry/element_table.h"
#include "core/chemistry/mixture.h"
#include "core/chemistry/options.h"
#include "core/text/status.h"
#include "core/text/work_control.h"

namespace carvex {

struct CandidateErrors {
    AnalysedValues error{};  // 0 for an element not determined
    double largest = 0.0;
    double score = 0.0;
};

// How candidates rank: by their largest error, by the sum of their errors (the candidate list's
// two rules, an option), or by their misfit against the analyser's scatter (the verdict's).
enum class Ranking { kLargestError, kErrorSum, kMisfit };

// What candidates are scored against: the found values of the analysed elements, which of them were
// determined, and how they rank.
struct FoundTarget {
    AnalysedValues found{};
    ElementFlags determined = kChnDetermined;
    Ranking ranking = Ranking::kLargestError;
    // The scatter of each found value, for Ranking::kMisfit; 0 for an element not determined.
    FoundScatter scatter{};
};

// The compound's found values as the candidate list ranks them.
FoundTarget TargetOf(const Compound& compound, bool minimizeErrorSum);
// The compound's found values as the verdict weighs them: the misfit against `scatter`
// (ScatterOfFound), an element not determined taking no part.
FoundTarget MisfitTargetOf(const Compound& compound, const FoundScatter& scatter);

// Which found values a scan of many candidates knows beforehand to be determined: a CHN or a
// CHNS analysis, so its inner loop tests no flag; any other by the target's flags.
enum class KnownElements { kByTarget, kChn, kChns };

// The analysed elements such a scan computes and scores: the first ones, up to the last it knows
// to be determined.
constexpr std::size_t ScannedElements(KnownElements known) {
    return known == KnownElements::kChn    ? kChnElements
           : known == KnownElements::kChns ? kChnsElements
                                           : kAnalysedElements;
}

// Which of them the target's flags are.
inline KnownElements KnownFor(const FoundTarget& target) {
    if (target.determined == kChnDetermined) {
        return KnownElements::kChn;
    }
    return target.determined == kChnsDetermined ? KnownElements::kChns : KnownElements::kByTarget;
}

// Absolute errors of the calculated against the found percentages, the largest of them, and
// the score the target ranks by (the largest, their sum, or the misfit); nothing rounded. An
// element not determined has no error and adds nothing, so every KnownElements that fits the
// target gives the same bits.
template <KnownElements kKnown = KnownElements::kByTarget>
inline CandidateErrors ScoreCandidate(const MixturePercentages& calc, const FoundTarget& target) {
    const auto determined = [&target](std::size_t e) {
        if constexpr (kKnown == KnownElements::kChn) {
            return e < kChnElements;
        } else if constexpr (kKnown == KnownElements::kChns) {
            return e < kChnsElements;
        } else {
            return target.determined[e];
        }
    };
    // A CHN scan stops after nitrogen, a CHNS scan after sulfur: the others' 0 would change no
    // bit.
    constexpr std::size_t kScored = ScannedElements(kKnown);
    CandidateErrors errors;
    for (std::size_t e = 0; e < kScored; ++e) {
        errors.error[e] = determined(e) ? std::fabs(calc.calculated[e] - target.found[e]) : 0.0;
    }
    // From carbon's error on, so a figure that is not a number stays the largest and the score.
    errors.largest = errors.error[0];
    double sum = errors.error[0];
    for (std::size_t e = 1; e < kScored; ++e) {
        if (errors.error[e] > errors.largest) {
            errors.largest = errors.error[e];
        }
        sum += errors.error[e];
    }
    switch (target.ranking) {
        case Ranking::kErrorSum:
            errors.score = sum;
            break;
        case Ranking::kMisfit:
            errors.score = MisfitOfErrors(errors.error, target.scatter);
            break;
        default:
            errors.score = errors.largest;
    }
    return errors;
}

// The score of ScoreCandidate, by the fast path the target allows (`known`, its KnownFor): the
// same bits.
inline double ScoreByTarget(const MixturePercentages& calc, const FoundTarget& target,
                            KnownElements known) {
    switch (known) {
        case KnownElements::kChn:
            return ScoreCandidate<KnownElements::kChn>(calc, target).score;
        case KnownElements::kChns:
            return ScoreCandidate<KnownElements::kChns>(calc, target).score;
        default:
            return ScoreCandidate(calc, target).score;
    }
}

// Evaluates one candidate: the mixture at `amounts`, the absolute errors against the found
// values, the largest error, and the score (sum of the errors when the options minimise it,
// else the largest). The score stays unrounded; the errors are rounded half up to two decimals.
Evaluation EvaluateCandidate(const Compound& compound, const ElementTable& elements,
                             const Amounts& amounts, const Options& options);

// What a search kept: the best candidates, best first (as many as the options keep), or why the
// ranges were refused.
struct SearchResult {
    Status status;
    BestList best;
};

// Finds the best combinations of the three amount lists (solvent 1 outermost, water innermost)
// against the compound, solvent counts and found values of `compound`: exactly those that
// scoring every combination in that order keeps (SearchEveryCandidate), found by bounding boxes
// of them (SearchByBounds). Ranges that the search limits refuse give
// FailureKind::kSearchRange and a message that says why; nothing is tried or allocated then.
// The control hears of progress (candidates settled of all) and may cancel the search
// (FailureKind::kCancelled, nothing kept).
SearchResult SearchSolventAmounts(const Compound& compound, const ElementTable& elements,
                                  const SearchRanges& ranges, const Options& options,
                                  const SearchLimits& limits = {}, const WorkControl& control = {});
// The same answer from scoring every combination in enumeration order: the reference the search
// by bounds is held to, and its own fallback.
SearchResult SearchEveryCandidate(const Compound& compound, const ElementTable& elements,
                                  const SearchRanges& ranges, const Options& options,
                                  const SearchLimits& limits = {}, const WorkControl& control = {});

enum class SearchMethod { kByBounds, kEveryCandidate };

// The verdict's fit with fixed components: the one combination whose misfit against `scatter`
// is smallest, the first in enumeration order of equal ones, as scoring every combination by
// its misfit finds it (kEveryCandidate, the reference) and as the search by bounds finds it
// scoring only a few. Refusals, progress and cancelling as for SearchSolventAmounts; no
// combination is kept when the found values are not finite.
SearchResult SearchLeastMisfit(const Compound& compound, const ElementTable& elements,
                               const SearchRanges& ranges, const FoundScatter& scatter,
                               bool calcThirds, const SearchLimits& limits = {},
                               const WorkControl& control = {},
                               SearchMethod method = SearchMethod::kByBounds);

}  // namespace carvex
