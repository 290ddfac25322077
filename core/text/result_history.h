#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "core/text/limits.h"

namespace carvex {

// What one addition did to the results: the text put in front (what fits of it), and the
// oldest text that went from the end of the earlier results to stay within the limit. A window
// showing the results applies exactly this, so the cost of a GO follows the size of its own
// reports, never that of all the results.
struct ResultChange {
    std::string added;
    std::string dropped;  // the end of the results before the addition, whole blocks
    std::size_t droppedBlocks = 0;
};

// Every result since start, newest first, with CR LF line ends, within a limit of bytes: past
// it whole blocks of the oldest go (only a single block longer than the limit is cut, on a
// character boundary). Each addition is kept as a piece of its own, so adding and dropping
// cost the size of what is added or dropped, not the size of the whole.
class ResultHistory {
  public:
    explicit ResultHistory(std::size_t limit = kMaxResultTextLength) : m_limit(limit) {}

    // Puts `text` in front of the results, dropping the oldest past the limit.
    ResultChange prepend(std::string_view text);
    // Replaces the results with `text` (what the user made of them), cut to the limit.
    void replace(std::string_view text);
    // Replaces the newest `length` bytes with `text` (what the user made of the part a box
    // shows), keeping the older results after it within the limit.
    void replaceNewest(std::size_t length, std::string_view text);
    void clear() { replace({}); }

    // The whole text, newest first.
    std::string text() const;
    // The bytes from `from` to `to` (both within the size).
    std::string slice(std::size_t from, std::size_t to) const;
    // The length of the newest text within `bound` bytes: all of it when it fits, else up to
    // the last block end within the bound (a single longer block cut as the limit cuts it).
    std::size_t newestLength(std::size_t bound) const;
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    std::size_t limit() const { return m_limit; }

  private:
    // Removes the text after `keep` bytes and returns it.
    std::string cutAfter(std::size_t keep);
    // Where the text within `bound` (less than the size) ends: after the last block end within
    // it, or at the bound on a character boundary when there is none.
    std::size_t lengthWithin(std::size_t bound) const;

    std::size_t m_limit;
    std::size_t m_size = 0;
    std::deque<std::string> m_pieces;  // newest first
};

}  // namespace carvex
