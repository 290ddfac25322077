#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/kept_candidates.h"
#include "analysis/percent_bounds.h"
#include "analysis/solvent_range.h"
#include "analysis/solvent_search.h"
#include "core/chemistry/compound.h"
#include "core/chemistry/element_table.h"
#include "core/chemistry/mixture.h"
#include "core/chemistry/options.h"
#include "core/text/status.h"
#include "core/text/work_control.h"

namespace carvex {

// The candidates of a search: the three amount lists (solvent 1 outermost, water innermost)
// against one compound's found values. A candidate's enumeration index is
// (i × n2 + j) × n3 + k for positions i, j and k in the lists.
struct SearchGrid {
    const MixtureEvaluator& evaluator;
    std::array<const AmountList*, 3> amounts;
    const std::vector<WaterMasses>& waterMasses;  // of each water amount
    FoundTarget target;

    std::size_t length(int axis) const { return amounts[static_cast<std::size_t>(axis)]->size(); }
    std::uint64_t candidates() const;
    // Whether every count, weight and amount is at least 0, so that PercentBounds may take the
    // exact percentages' range as well.
    bool exactBoundHolds() const;
    std::uint64_t index(std::size_t i, std::size_t j, std::size_t k) const {
        return (static_cast<std::uint64_t>(i) * length(1) + j) * length(2) + k;
    }
};

// A box of candidates: a range of positions on each axis, both ends included.
struct GridBox {
    std::array<std::size_t, 3> low{};
    std::array<std::size_t, 3> high{};

    std::uint64_t candidates() const;
    // The box cut in two halves along `axis` (which holds two positions or more).
    std::array<GridBox, 2> halves(std::size_t axis) const;
};

// The amount lists, the mixture's fixed masses and the water masses of one search, with its grid
// over them. It holds what its grid refers to, so it stays where it was made.
class PreparedSearch {
  public:
    PreparedSearch(const Compound& compound, const ElementTable& elements,
                   const SearchRanges& ranges, bool calcThirds, const FoundTarget& target);
    // The candidate list's search: the options' thirds and ranking.
    PreparedSearch(const Compound& compound, const ElementTable& elements,
                   const SearchRanges& ranges, const Options& options);
    PreparedSearch(const PreparedSearch&) = delete;
    PreparedSearch& operator=(const PreparedSearch&) = delete;

    const SearchGrid& grid() const { return m_grid; }
    // Every candidate of the grid as one box; the grid must hold one.
    GridBox whole() const;

  private:
    std::array<AmountList, 3> m_amounts;
    MixtureEvaluator m_evaluator;
    std::vector<WaterMasses> m_waterMasses;
    SearchGrid m_grid;
};

// The box's corners as the search computes them (see BoxCorners), with the percentages of the
// first `computed` analysed elements at least (the others may stay 0).
BoxCorners CornersOf(const SearchGrid& grid, const GridBox& box,
                     std::size_t computed = kAnalysedElements);

// The runs of positions in which an amount list grows: its grid values, and each third appended
// after them that does not continue them. A box within one run on each axis holds amounts
// between those of its corners, and its first candidate is its low corner.
std::vector<std::pair<std::size_t, std::size_t>> GrowingRuns(const AmountList& amounts);

// Scores every candidate of the box in enumeration order and offers it to `kept`. Long scans
// read the control's cancel flag between chunks and add the candidates scored to `done`, which
// they report against `total`; false when cancelled.
bool ScanBox(const SearchGrid& grid, const GridBox& box, KeptCandidates& kept,
             const WorkControl& control, std::uint64_t& done, std::uint64_t total);

}  // namespace carvex
