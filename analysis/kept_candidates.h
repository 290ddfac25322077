#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "analysis/best_list.h"

namespace carvex {

// The candidates a search keeps when it meets them in any order: the smallest distinct scores
// below the bar (kEmptyScore for the candidate list), as many as asked, each with the smallest
// enumeration index that gave it.
// That is exactly what the search in enumeration order keeps (the first met of equal scores),
// so a search that skips around the grid still answers bit for bit the same.
class KeptCandidates {
  public:
    struct Entry {
        double score;
        std::uint64_t index;
    };

    explicit KeptCandidates(int size, double bar = kEmptyScore)
        : m_size(static_cast<std::size_t>(size)), m_bar(bar) {
        m_entries.reserve(m_size + 1);
    }

    void offer(double score, std::uint64_t index) {
        // Most candidates of a search miss a full list, and where scores are flat most equal a
        // kept one: both stay inline.
        if (m_entries.size() == m_size && (m_size == 0 || !(score <= m_entries.back().score))) {
            return;
        }
        for (Entry& entry : m_entries) {
            if (entry.score == score) {
                entry.index = std::min(entry.index, index);
                return;
            }
        }
        place(score, index);
    }
    // Whether no candidate with a score of at least `lowerBound`, at an index of at least
    // `firstIndex`, can change what is kept now or later (the bar only falls).
    bool canDrop(double lowerBound, std::uint64_t firstIndex) const;

    const std::vector<Entry>& entries() const { return m_entries; }

  private:
    void place(double score, std::uint64_t index);

    std::size_t m_size;
    double m_bar;
    std::vector<Entry> m_entries;  // ascending score
};

}  // namespace carvex
