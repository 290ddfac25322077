#include "check/plain_text.h"

#include <algorithm>
#include <array>

namespace carvex {
namespace {

struct Replacement {
    std::string_view from;  // UTF-8
    std::string_view to;
};

// What each stands for in a formula or a figure. The middle dot (U+00B7) is the adduct dot the
// formula reader takes; the other dots a text may use for it become that one.
constexpr std::array<Replacement, 32> kReplacements = {{
    // Subscript digits.
    {"\u2080", "0"},
    {"\u2081", "1"},
    {"\u2082", "2"},
    {"\u2083", "3"},
    {"\u2084", "4"},
    {"\u2085", "5"},
    {"\u2086", "6"},
    {"\u2087", "7"},
    {"\u2088", "8"},
    {"\u2089", "9"},
    // The minus sign, the en dash and the non-breaking hyphen.
    {"\u2212", "-"},
    {"\u2013", "-"},
    {"\u2011", "-"},
    // No-break, thin, narrow no-break, figure, en, em and ideographic spaces.
    {"\u00A0", " "},
    {"\u2009", " "},
    {"\u202F", " "},
    {"\u2007", " "},
    {"\u2002", " "},
    {"\u2003", " "},
    {"\u3000", " "},
    // Ligatures.
    {"\uFB00", "ff"},
    {"\uFB01", "fi"},
    {"\uFB02", "fl"},
    {"\uFB03", "ffi"},
    {"\uFB04", "ffl"},
    // The bullet, the bullet and dot operators and the katakana middle dot.
    {"\u2022", "\u00B7"},
    {"\u2219", "\u00B7"},
    {"\u22C5", "\u00B7"},
    {"\u30FB", "\u00B7"},
    // The soft hyphen, which only marks where a word may break.
    {"\u00AD", ""},
    // Full-width percent sign and colon.
    {"\uFF05", "%"},
    {"\uFF1A", ":"},
}};

}  // namespace

PlainText::PlainText(std::string_view utf8) {
    m_text.reserve(utf8.size());
    m_lineStarts.push_back(0);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char c = utf8[pos];
        if (c == '\r' || c == '\n') {
            pos += c == '\r' && pos + 1 < utf8.size() && utf8[pos + 1] == '\n' ? 2 : 1;
            m_text += '\n';
            m_lineStarts.push_back(m_text.size());
            continue;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::string_view rest = utf8.substr(pos);
            const auto* found =
                std::find_if(kReplacements.begin(), kReplacements.end(),
                             [rest](const Replacement& r) { return rest.starts_with(r.from); });
            if (found != kReplacements.end()) {
                m_text += found->to;
                pos += found->from.size();
                continue;
            }
        }
        m_text += c == '\t' || c == '\f' || c == '\v' ? ' ' : c;
        ++pos;
    }
}

std::size_t PlainText::lineAt(std::size_t offset) const {
    const auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return static_cast<std::size_t>(after - m_lineStarts.begin());
}

}  // namespace carvex
