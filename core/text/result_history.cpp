#include "core/text/result_history.h"

#include <algorithm>

#include "core/text/text_limits.h"

namespace carvex {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Reads the pieces' text one byte at a time from a position towards the start, so a search
// near the limit touches only the bytes it looks at.
class BackwardReader {
  public:
    // Before the byte at `position`; the pieces hold more than `position` bytes.
    BackwardReader(const std::deque<std::string>& pieces, std::size_t position)
        : m_pieces(pieces), m_position(position) {
        std::size_t start = 0;
        while (start + m_pieces[m_piece].size() <= position) {
            start += m_pieces[m_piece].size();
            ++m_piece;
        }
        m_offset = position - start;
    }

    std::size_t position() const { return m_position; }
    // The byte at the position, then one back.
    char peek() const { return m_pieces[m_piece][m_offset]; }
    bool stepBack() {
        if (m_position == 0) {
            return false;
        }
        --m_position;
        while (m_offset == 0) {
            m_offset = m_pieces[--m_piece].size();
        }
        --m_offset;
        return true;
    }

  private:
    const std::deque<std::string>& m_pieces;
    std::size_t m_position;
    std::size_t m_piece = 0;
    std::size_t m_offset = 0;
};

}  // namespace

ResultChange ResultHistory::prepend(std::string_view text) {
    ResultChange change;
    if (text.empty()) {
        return change;
    }
    const std::size_t earlier = m_size;
    change.added = text;
    m_pieces.emplace_front(text);
    m_size += text.size();
    if (m_size > m_limit) {
        change.dropped = cutAfter(lengthWithin(m_limit));
        change.droppedBlocks = CountBlocks(change.dropped);
        if (change.dropped.size() > earlier) {
            // A single block longer than the limit keeps only what fits of it; what went of
            // the earlier results is all of them.
            change.added.resize(m_size);
            change.dropped.erase(0, change.dropped.size() - earlier);
        }
    }
    return change;
}

void ResultHistory::replace(std::string_view text) {
    m_pieces.clear();
    m_size = 0;
    const std::string_view kept = CutAtCharacterBoundary(text, m_limit);
    if (!kept.empty()) {
        m_pieces.emplace_back(kept);
        m_size = kept.size();
    }
}

std::string ResultHistory::text() const {
    std::string whole;
    whole.reserve(m_size);
    for (const std::string& piece : m_pieces) {
        whole += piece;
    }
    return whole;
}

std::string ResultHistory::slice(std::size_t from, std::size_t to) const {
    std::string part;
    part.reserve(to - from);
    std::size_t start = 0;
    for (const std::string& piece : m_pieces) {
        const std::size_t end = start + piece.size();
        if (end > from && start < to) {
            const std::size_t first = std::max(from, start) - start;
            part.append(piece, first, std::min(to, end) - start - first);
        }
        if (end >= to) {
            break;
        }
        start = end;
    }
    return part;
}

std::size_t ResultHistory::newestLength(std::size_t bound) const {
    return m_size <= bound ? m_size : lengthWithin(bound);
}

void ResultHistory::replaceNewest(std::size_t length, std::string_view text) {
    // The newest pieces go whole, then the front of the piece the end of `length` falls in.
    std::size_t removed = 0;
    while (!m_pieces.empty() && removed + m_pieces.front().size() <= length) {
        removed += m_pieces.front().size();
        m_pieces.pop_front();
    }
    if (removed < length && !m_pieces.empty()) {
        m_pieces.front().erase(0, length - removed);
        removed = length;
    }
    m_size -= removed;
    prepend(text);
}

std::size_t ResultHistory::lengthWithin(std::size_t bound) const {
    // The last block end that ends within the bound: searched backwards from the bound, a
    // match of "\r\n\r\n" read in reverse.
    constexpr std::string_view kReversedEnd = "\n\r\n\r";
    static_assert(kReversedEnd.size() == kBlockEnd.size());
    BackwardReader reader(m_pieces, bound);
    std::size_t matched = 0;
    while (reader.stepBack()) {
        const char c = reader.peek();
        if (c == kReversedEnd[matched]) {
            if (++matched == kReversedEnd.size()) {
                return reader.position() + kBlockEnd.size();
            }
        } else {
            matched = c == kReversedEnd[0] ? 1 : 0;
        }
    }
    // No block end within the bound: the one block is cut at the bound, never inside a
    // character nor inside a line end (a lone CR would end a line in one place and not in
    // another).
    BackwardReader boundary(m_pieces, bound);
    while (boundary.position() > 0 && IsContinuationByte(boundary.peek())) {
        boundary.stepBack();
    }
    if (boundary.peek() == '\n' && boundary.stepBack() && boundary.peek() != '\r') {
        return boundary.position() + 1;
    }
    return boundary.position();
}

std::string ResultHistory::cutAfter(std::size_t keep) {
    // Whole pieces from the oldest end, then the end of the piece the cut falls in.
    std::deque<std::string> droppedPieces;
    while (!m_pieces.empty() && m_size - m_pieces.back().size() >= keep) {
        m_size -= m_pieces.back().size();
        droppedPieces.push_front(std::move(m_pieces.back()));
        m_pieces.pop_back();
    }
    std::string dropped;
    if (m_size > keep) {
        std::string& last = m_pieces.back();
        const std::size_t cut = last.size() - (m_size - keep);
        dropped = last.substr(cut);
        last.resize(cut);
        m_size = keep;
    }
    for (const std::string& piece : droppedPieces) {
        dropped += piece;
    }
    return dropped;
}

}  // namespace carvex
