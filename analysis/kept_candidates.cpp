#include "analysis/kept_candidates.h"

#include <algorithm>

namespace carvex {

void KeptCandidates::place(double score, std::uint64_t index) {
    // A score must lie below the bar (a NaN never does).
    if (!(score < m_bar) || m_size == 0) {
        return;
    }
    // Not equal to a kept score (offer looked).
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), score,
                                     [](const Entry& e, double s) { return e.score < s; });
    m_entries.insert(at, {score, index});
    if (m_entries.size() > m_size) {
        m_entries.pop_back();
    }
}

bool KeptCandidates::canDrop(double lowerBound, std::uint64_t firstIndex) const {
    if (m_entries.size() < m_size) {
        return lowerBound >= m_bar;
    }
    const Entry& last = m_entries.back();
    return lowerBound > last.score || (lowerBound == last.score && firstIndex > last.index);
}

}  // namespace carvex
