/*
 * Prepares and walks the candidate grid of a solvent search. PreparedSearch builds three amount
 * lists, the evaluator and one water-mass entry per water amount, then a SearchGrid pointing into
 * them, so its members must stay in declaration order. GridBox gives the ranges that the bound
 * search halves and counts. CornersOf evaluates a box's corners, and GrowingRuns cuts a list where
 * it stops rising. ScanBox scores every candidate of a box in enumeration order, in chunks that
 * check for a cancel and report progress.
 */
#include "analysis/search_grid.h"

#include <algorithm>

#include "analysis/solvent_search.h"

namespace carvex {

std::uint64_t SearchGrid::candidates() const {
    // Casting first keeps the product in 64 bits: lists of 3000, 3000 and 1000 give 9e9, past 32
    // bits.
    return static_cast<std::uint64_t>(length(0)) * length(1) * length(2);
}

namespace {

std::vector<WaterMasses> WaterMassesOf(const MixtureEvaluator& evaluator, const AmountList& water) {
    std::vector<WaterMasses> masses;
    masses.reserve(water.size());
    // Entries follow the water list's order, so waterMasses[k] belongs to water position k.
    for (const double aw : water) {
        masses.push_back(evaluator.water(aw));
    }
    return masses;
}

}  // namespace

// Members are initialised in declaration order, so the amounts, the evaluator and the water masses
// exist before m_grid takes references to them.
PreparedSearch::PreparedSearch(const Compound& compound, const ElementTable& elements,
                               const SearchRanges& ranges, bool calcThirds,
                               const FoundTarget& target)
    // A residue's amount is a percentage: thirds of a mole mean nothing for it.
    : m_amounts{BuildAmountList(ranges[kSearchSolvent1],
                                calcThirds && !compound.solvents[kSolvent1Slot].residue),
                BuildAmountList(ranges[kSearchSolvent2],
                                calcThirds && !compound.solvents[kSolvent2Slot].residue),
                BuildAmountList(ranges[kSearchWater], calcThirds)},
      m_evaluator(EvaluatorOf(compound, elements)),
      m_waterMasses(WaterMassesOf(m_evaluator, m_amounts[kSearchWater])),
      m_grid{m_evaluator, {&m_amounts[0], &m_amounts[1], &m_amounts[2]}, m_waterMasses, target} {}

// Takes both the thirds flag and the ranking from the options.
PreparedSearch::PreparedSearch(const Compound& compound, const ElementTable& elements,
                               const SearchRanges& ranges, const Options& options)
    : PreparedSearch(compound, elements, ranges, options.triesThirds(),
                     TargetOf(compound, options.minimizesErrorSum())) {}

GridBox PreparedSearch::whole() const {
    GridBox box;
    for (std::size_t axis = 0; axis < m_amounts.size(); ++axis) {
        // Low stays at 0 on every axis: lists of 5, 3 and 2 amounts give low {0,0,0} and high
        // {4,2,1}.
        box.high[axis] = m_amounts[axis].size() - 1;
    }
    return box;
}

bool SearchGrid::exactBoundHolds() const {
    const auto noneNegative = [](const AmountList* list) {
        return std::all_of(list->begin(), list->end(), [](double a) { return a >= 0.0; });
    };
    // One negative amount on any of the three lists, or an evaluator that adds negative mass,
    // turns the exact bound off.
    return evaluator.addsNoNegativeMass() &&
           std::all_of(amounts.begin(), amounts.end(), noneNegative);
}

std::array<GridBox, 2> GridBox::halves(std::size_t axis) const {
    // The middle rounds down, so the lower half takes the odd position: 2..7 splits into 2..4 and
    // 5..7, and 3..4 into 3..3 and 4..4.
    const std::size_t middle = low[axis] + (high[axis] - low[axis]) / 2;
    std::array<GridBox, 2> parts = {*this, *this};
    parts[0].high[axis] = middle;
    parts[1].low[axis] = middle + 1;
    return parts;
}

std::uint64_t GridBox::candidates() const {
    std::uint64_t count = 1;
    for (std::size_t axis = 0; axis < low.size(); ++axis) {
        // Both ends count: ranges 0..4, 0..2 and 0..1 hold 5 × 3 × 2 = 30 candidates.
        count *= high[axis] - low[axis] + 1;
    }
    return count;
}

BoxCorners CornersOf(const SearchGrid& grid, const GridBox& box, std::size_t computed) {
    BoxCorners corners;
    const AmountList& solvent1 = *grid.amounts[0];
    const AmountList& solvent2 = *grid.amounts[1];
    // A solvent corner is a box corner without its water bit.
    for (std::size_t s = 0; s < kSolventCorners; ++s) {
        // Shifting leaves the lowest bit clear, and the corner loop below maps c >> 1 back to s,
        // so each solvent evaluation serves the two box corners that differ only in that bit.
        const std::size_t c = s << 1;
        corners.solvents[s] = grid.evaluator.withSolvents(
            solvent1[(c & CornerBit(0)) != 0 ? box.high[0] : box.low[0]],
            solvent2[(c & CornerBit(1)) != 0 ? box.high[1] : box.low[1]], computed);
    }
    // Index 0 holds the water mass at the box's low water position, and index 1 the mass at its
    // high one.
    corners.water = {grid.waterMasses[box.low[2]], grid.waterMasses[box.high[2]]};
    for (std::size_t c = 0; c < kBoxCorners; ++c) {
        corners.percentages[c] = MixtureEvaluator::percentagesOfFirst(
            computed, corners.solvents[c >> 1], corners.water[(c & CornerBit(2)) != 0 ? 1 : 0]);
    }
    return corners;
}

std::vector<std::pair<std::size_t, std::size_t>> GrowingRuns(const AmountList& amounts) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t p = 0; p < amounts.size(); ++p) {
        // A run starts at position 0 and wherever an amount fails to exceed the one before: 0,
        // 0.5, 1, 1/3, 2/3 give runs (0,2) and (3,4).
        if (p == 0 || !(amounts[p] > amounts[p - 1])) {
            runs.emplace_back(p, p);
        } else {
            runs.back().second = p;
        }
    }
    return runs;
}

namespace {

// Scores the candidates from..to-1 of one row and offers them; the percentages of elements past
// nitrogen, one division a candidate each, only where the scan may need them.
template <KnownElements kKnown>
void OfferRow(const SolventMasses& masses, const WaterMasses* water, std::size_t from,
              std::size_t to, std::uint64_t row, const FoundTarget& target, KeptCandidates& kept) {
    // Fixed at compile time by the template argument, so each instance computes only the elements
    // its scoring reads.
    constexpr std::size_t kComputed = ScannedElements(kKnown);
    for (std::size_t k = from; k < to; ++k) {
        const MixturePercentages mixture =
            MixtureEvaluator::percentages<kComputed>(masses, water[k]);
        // Row is the index of water position 0 in this (i, j) row, so row + k is the candidate's
        // enumeration index.
        kept.offer(ScoreCandidate<kKnown>(mixture, target).score, row + k);
    }
}

}  // namespace

bool ScanBox(const SearchGrid& grid, const GridBox& box, KeptCandidates& kept,
             const WorkControl& control, std::uint64_t& done, std::uint64_t total) {
    // The water positions are walked in chunks, so a cancel or a progress report is never far
    // off however the candidates are spread over the three lists.
    constexpr std::size_t kChunk = std::size_t{1} << 18;
    const AmountList& solvent1 = *grid.amounts[0];
    const AmountList& solvent2 = *grid.amounts[1];
    // Locals, so the inner loop keeps them in registers across the calls it makes.
    const WaterMasses* const water = grid.waterMasses.data();
    const FoundTarget target = grid.target;
    const KnownElements known = KnownFor(target);
    std::uint64_t sinceReport = 0;
    for (std::size_t i = box.low[0]; i <= box.high[0]; ++i) {
        for (std::size_t j = box.low[1]; j <= box.high[1]; ++j) {
            // Solvent masses are computed once per (i, j) and reused for every water position of
            // the row.
            const SolventMasses masses =
                grid.evaluator.withSolvents(solvent1[i], solvent2[j], ScannedElements(known));
            const std::uint64_t row = grid.index(i, j, 0);
            for (std::size_t from = box.low[2]; from <= box.high[2]; from += kChunk) {
                // Water positions 0..599999 run as [0, 262144), [262144, 524288) and [524288,
                // 600000).
                const std::size_t to = std::min(box.high[2] + 1, from + kChunk);
                // kChn and kChns have their own instances; any other value falls to the kByTarget
                // instance.
                switch (known) {
                    case KnownElements::kChn:
                        OfferRow<KnownElements::kChn>(masses, water, from, to, row, target, kept);
                        break;
                    case KnownElements::kChns:
                        OfferRow<KnownElements::kChns>(masses, water, from, to, row, target, kept);
                        break;
                    default:
                        OfferRow<KnownElements::kByTarget>(masses, water, from, to, row, target,
                                                           kept);
                }
                done += to - from;
                sinceReport += to - from;
                // Progress adds up across rows, so many short rows share one check; a cancel
                // returns before reporting, with done already counting the chunk just scored.
                if (sinceReport >= kChunk) {
                    sinceReport = 0;
                    if (control.cancelled()) {
                        return false;
                    }
                    control.report(done, total);
                }
            }
        }
    }
    // Reached only when every candidate of the box has been scored and offered.
    return true;
}

}  // namespace carvex
