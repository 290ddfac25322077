#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace carvex {

// A text as the manuscript check reads it: the characters PDFs and word processors write for the
// pieces of a formula or a figure brought down to plain ones (subscript digits, minus signs and
// dashes, ligatures, unbreakable and thin spaces, the dots an adduct is joined with), every line
// end written '\n', with the line each character came from.
class PlainText {
  public:
    explicit PlainText(std::string_view utf8);

    const std::string& text() const { return m_text; }
    // The line (from 1) the character at `offset` of text() stands on.
    std::size_t lineAt(std::size_t offset) const;

  private:
    std::string m_text;
    std::vector<std::size_t> m_lineStarts;  // offset of each line's first character
};

}  // namespace carvex
