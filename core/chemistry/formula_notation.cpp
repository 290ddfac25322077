#include "core/chemistry/formula_notation.h"

#include <algorithm>
#include <optional>

#include "core/chemistry/formula_characters.h"
#include "core/chemistry/formula_chars.h"
#include "core/chemistry/full_stops.h"
#include "core/chemistry/isotopes.h"
#include "core/text/formula_messages.h"
#include "core/text/messages.h"
#include "core/text/words.h"

namespace carvex {
namespace {

using namespace formula_chars;

constexpr char kJoiner = '*';
constexpr std::string_view kAdductDot = "\xC2\xB7";  // ·

// Deeper nesting of adducts inside groups is no formula a chemist writes.
constexpr int kMaxAdductDepth = 200;

class NotationReader {
  public:
    NotationReader(std::string_view typed, const ElementTable& elements, bool ignoreCase,
                   const std::vector<std::size_t>& readAsSymbols)
        : m_typed(typed),
          m_characters(ReadFormulaCharacters(typed)),
          m_source(m_characters.text.text),
          m_elements(elements),
          m_positions(elements),
          m_ignoreCase(ignoreCase),
          m_readAsSymbols(readAsSymbols) {}

    FormulaNotation read();

  private:
    void trim();
    TracedText withLetterCase(const TracedText& in);
    bool joinAdducts(const TracedText& in, TracedText& out);
    bool join(const TracedText& in, std::size_t begin, std::size_t end, TracedText& out, int depth);
    bool copyWithGroups(const TracedText& in, std::size_t begin, std::size_t end, TracedText& out,
                        int depth);
    // What the check met of the symbols so far.
    struct SymbolsMet {
        std::optional<std::string_view> nobleGas;  // outside square brackets
        std::string_view first;
        bool several = false;  // symbols other than the first
        bool deuteriumSaid = false;
    };
    void check(const TracedText& text);
    bool checkSymbol(const TracedText& working, std::size_t pos, std::size_t length,
                     SymbolsMet& met);
    bool checkCount(const TracedText& working, std::size_t start, std::size_t end,
                    std::size_t anchor, bool afterSymbol);
    void notUnderstood(std::size_t sourcePosition);
    bool isTypedFullStop(std::size_t sourcePosition) const;
    // A letter the substitution put for an isotope label: it stands where the label's "[" was.
    bool isToken(std::size_t sourcePosition, char letter) const {
        return (letter == 'J' || letter == kDeuteriumExchangeToken.front()) &&
               m_source[sourcePosition] == '[';
    }
    bool isBracketedAlone(std::size_t sourcePosition, std::size_t length) const {
        return sourcePosition > 0 && m_source[sourcePosition - 1] == '[' &&
               sourcePosition + length < m_source.size() &&
               m_source[sourcePosition + length] == ']';
    }
    std::string withFullStopsRead(const TracedText& text, const FullStopReading& stops) const;
    std::string asciiReading(const FullStopReading& stops) const;
    std::size_t typedPosition(std::size_t sourcePosition) const;

    std::string_view m_typed;
    FormulaCharacters m_characters;
    std::string_view m_source;  // the typed text with its characters read
    std::size_t m_begin = 0;    // the formula in the source, blanks around it left out
    std::size_t m_end = 0;
    const ElementTable& m_elements;
    SymbolPositions m_positions;
    bool m_ignoreCase;
    const std::vector<std::size_t>& m_readAsSymbols;
    FormulaNotation m_notation;
};

void NotationReader::trim() {
    m_begin = 0;
    while (m_begin < m_source.size() && IsSpaceOrTab(m_source[m_begin])) {
        ++m_begin;
    }
    m_end = m_source.size();
    while (m_end > m_begin && IsSpaceOrTab(m_source[m_end - 1])) {
        --m_end;
    }
}

std::size_t NotationReader::typedPosition(std::size_t sourcePosition) const {
    return sourcePosition < m_source.size() ? m_characters.text.origin[sourcePosition]
                                            : m_typed.size();
}

// A full stop the user typed (or its full-width form), not the point of a fraction read as a
// number.
bool NotationReader::isTypedFullStop(std::size_t sourcePosition) const {
    const char typed = m_typed[typedPosition(sourcePosition)];
    return m_source[sourcePosition] == '.' && (typed == '.' || typed == '\xEF');
}

// Square brackets group like parentheses. With the letter case ignored, every letter counts as
// a capital, except that "[" and two letters is a two-letter symbol ([cl] is Cl, and a "]" right
// after the letters belongs to it); a pair of letters that is read as two symbols but is also a
// symbol of the table is worth a warning (co is C and O, not Co). Every adduct dot becomes '*'.
TracedText NotationReader::withLetterCase(const TracedText& in) {
    TracedText out;
    const std::string& text = in.text;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (std::string_view(text).substr(pos).starts_with(kAdductDot)) {
            out.append(kJoiner, in.origin[pos]);
            ++pos;
            continue;
        }
        if (isToken(in.origin[pos], c)) {
            // An isotope's token keeps its letters whatever the letter case setting.
            out.append(c, in.origin[pos]);
            if (pos + 1 < text.size() && IsLower(text[pos + 1])) {
                out.append(text[pos + 1], in.origin[pos + 1]);
                ++pos;
            }
            continue;
        }
        if (m_ignoreCase && c == '[' && pos + 2 < text.size() && IsLetter(text[pos + 1]) &&
            IsLetter(text[pos + 2])) {
            out.append(ToUpper(text[pos + 1]), in.origin[pos + 1]);
            out.append(ToLower(text[pos + 2]), in.origin[pos + 2]);
            pos += 2;
            if (pos + 1 < text.size() && text[pos + 1] == ']') {
                ++pos;
            }
            continue;
        }
        if (c == '[' || c == ']') {
            out.append(c == '[' ? '(' : ')', in.origin[pos]);
            continue;
        }
        if (m_ignoreCase && IsLetter(c) && pos + 1 < text.size() && IsLetter(text[pos + 1])) {
            const std::string symbol{ToUpper(c), ToLower(text[pos + 1])};
            if (m_positions(symbol) >= 0) {
                m_notation.warnings.push_back(
                    messages::ReadAsTwoSymbols(text.substr(pos, 2), std::string(1, ToUpper(c)),
                                               std::string(1, ToUpper(text[pos + 1])), symbol));
            }
        }
        out.append(m_ignoreCase ? ToUpper(c) : c, in.origin[pos]);
    }
    return out;
}

// The end of the group opened at `open` (the position of its ")"), or `end` when it is never
// closed: an unclosed "(" runs to the end.
std::size_t GroupEnd(std::string_view text, std::size_t open, std::size_t end) {
    int depth = 0;
    for (std::size_t pos = open; pos < end; ++pos) {
        if (text[pos] == '(') {
            ++depth;
        } else if (text[pos] == ')' && --depth == 0) {
            return pos;
        }
    }
    return end;
}

bool NotationReader::copyWithGroups(const TracedText& in, std::size_t begin, std::size_t end,
                                    TracedText& out, int depth) {
    for (std::size_t pos = begin; pos < end;) {
        if (in.text[pos] != '(') {
            out.append(in.text[pos], in.origin[pos]);
            ++pos;
            continue;
        }
        const std::size_t close = GroupEnd(in.text, pos, end);
        out.append('(', in.origin[pos]);
        if (!join(in, pos + 1, close, out, depth + 1)) {
            return false;
        }
        if (close < end) {
            out.append(')', in.origin[close]);
        }
        pos = close + 1;
    }
    return true;
}

// A·3B·C within one group reads as A(B)3(C): each part after a joiner runs to the next joiner
// or to the end of the group, with the decimal number right after the joiner as its multiplier.
bool NotationReader::join(const TracedText& in, std::size_t begin, std::size_t end, TracedText& out,
                          int depth) {
    if (depth > kMaxAdductDepth) {
        m_notation.refusal = messages::NestedTooDeeply();
        return false;
    }
    std::vector<std::size_t> joiners;
    for (std::size_t pos = begin; pos < end;) {
        if (in.text[pos] == '(') {
            pos = GroupEnd(in.text, pos, end) + 1;
            continue;
        }
        if (in.text[pos] == kJoiner) {
            joiners.push_back(pos);
        }
        ++pos;
    }
    if (joiners.empty()) {
        return copyWithGroups(in, begin, end, out, depth);
    }
    if (joiners.front() == begin) {
        notUnderstood(in.origin[begin]);  // a joiner with nothing before it
        return false;
    }
    if (!copyWithGroups(in, begin, joiners.front(), out, depth)) {
        return false;
    }
    for (std::size_t k = 0; k < joiners.size(); ++k) {
        const std::size_t joiner = joiners[k];
        const std::size_t partEnd = k + 1 < joiners.size() ? joiners[k + 1] : end;
        std::size_t partBegin = joiner + 1;
        const std::size_t multiplierBegin = partBegin;
        while (partBegin < partEnd && IsNumberChar(in.text[partBegin])) {
            ++partBegin;
        }
        if (partBegin == partEnd) {
            notUnderstood(in.origin[joiner]);  // a joiner with no formula after it
            return false;
        }
        out.append('(', in.origin[joiner]);
        if (!join(in, partBegin, partEnd, out, depth + 1)) {
            return false;
        }
        out.append(')', in.origin[joiner]);
        for (std::size_t pos = multiplierBegin; pos < partBegin; ++pos) {
            out.append(in.text[pos], in.origin[pos]);
        }
    }
    return true;
}

bool NotationReader::joinAdducts(const TracedText& in, TracedText& out) {
    if (in.text.find(kJoiner) == std::string::npos) {
        out = in;
        return true;
    }
    return join(in, 0, in.text.size(), out, 0);
}

// Every character must be a symbol of the table, a count after a symbol or a group, or a
// parenthesis with its partner (an unclosed "(" runs to the end).
void NotationReader::check(const TracedText& working) {
    enum class Last { kNothing, kSymbol, kCount, kOpen, kClose };
    const std::string& text = working.text;
    Last last = Last::kNothing;
    std::size_t lastStart = 0;
    std::vector<std::size_t> opens;  // of the groups open at each place
    std::size_t closedOpen = 0;      // of the group closed last
    SymbolsMet met;
    for (std::size_t pos = 0; pos < text.size();) {
        const char c = text[pos];
        if (IsUpper(c)) {
            const std::size_t length = pos + 1 < text.size() && IsLower(text[pos + 1]) ? 2 : 1;
            if (!checkSymbol(working, pos, length, met)) {
                return;
            }
            last = Last::kSymbol;
            lastStart = pos;
            pos += length;
        } else if (IsNumberChar(c) && (last == Last::kSymbol || last == Last::kClose)) {
            std::size_t end = pos;
            while (end < text.size() && IsNumberChar(text[end])) {
                ++end;
            }
            const std::size_t anchor = last == Last::kClose ? closedOpen : lastStart;
            if (!checkCount(working, pos, end, anchor, last == Last::kSymbol)) {
                return;
            }
            last = Last::kCount;
            pos = end;
        } else if (c == '(' || (c == ')' && !opens.empty() && last != Last::kOpen)) {
            if (c == '(') {
                opens.push_back(pos);
            } else {
                closedOpen = opens.back();
                opens.pop_back();
            }
            last = c == '(' ? Last::kOpen : Last::kClose;
            lastStart = pos;
            ++pos;
        } else {
            notUnderstood(working.origin[pos]);
            return;
        }
    }
    // Ar in a formula is nearly always an aryl group; no weighed compound holds a noble gas.
    if (met.nobleGas && met.several) {
        m_notation.refusal = messages::NobleGasInCompound(*met.nobleGas);
    }
}

// A symbol of the table or an isotope's token; D is said once, and a noble gas outside square
// brackets noted for the end of the check.
bool NotationReader::checkSymbol(const TracedText& working, std::size_t pos, std::size_t length,
                                 SymbolsMet& met) {
    const std::string_view symbol = std::string_view(working.text).substr(pos, length);
    const std::size_t origin = working.origin[pos];
    const char c = symbol.front();
    const bool token = isToken(origin, c);
    const bool exchange = token && symbol == kDeuteriumExchangeToken;
    if (!exchange && (SymbolSlot(m_positions, symbol) < 0 || (c == 'J' && !token))) {
        m_notation.refusal = messages::NotInElementTable(symbol);
        return false;
    }
    if (symbol == kIsotopes[0].token && m_source[origin] != '[' && !met.deuteriumSaid) {
        m_notation.warnings.push_back(messages::DeuteriumRead());
        met.deuteriumSaid = true;
    }
    const bool noble = symbol == "Ar" || symbol == "Ne" || symbol == "He";
    if (noble && !met.nobleGas && !isBracketedAlone(origin, length)) {
        met.nobleGas = symbol;
    }
    if (met.first.empty()) {
        met.first = symbol;
    } else if (symbol != met.first) {
        met.several = true;
    }
    return true;
}

// A count holds a digit and one point at most, and is not 0: a count of 0 would leave out what
// it counts without a word (the place quoted from the symbol or group it counts).
bool NotationReader::checkCount(const TracedText& working, std::size_t start, std::size_t end,
                                std::size_t anchor, bool afterSymbol) {
    const std::string_view text(working.text);
    const std::string_view count = text.substr(start, end - start);
    const auto points = std::count(count.begin(), count.end(), '.');
    if (points > 1) {
        m_notation.refusal = messages::CountWithTwoPoints(count);
        return false;
    }
    if (static_cast<std::size_t>(points) == count.size()) {
        notUnderstood(working.origin[start]);
        return false;
    }
    if (count.find_first_not_of("0.") == std::string_view::npos) {
        const std::size_t from = typedPosition(working.origin[anchor]);
        const std::size_t to = typedPosition(working.origin[end - 1]) + 1;
        m_notation.refusal = messages::ZeroCount(m_typed.substr(from, to - from));
        return false;
    }
    // A point after a symbol is a count (C.5 is C0.5) but may have been meant as an adduct.
    if (count.front() == '.' && afterSymbol) {
        m_notation.warnings.push_back(
            messages::CountBeginsWithAPoint(text.substr(anchor, start - anchor), count));
    }
    return true;
}

// Quotes the typed text from the character at fault to the end of the formula.
void NotationReader::notUnderstood(std::size_t sourcePosition) {
    const std::size_t from = typedPosition(sourcePosition);
    const std::size_t to = typedPosition(m_end);
    m_notation.refusal = messages::NotUnderstoodFrom(m_typed.substr(from, to - from));
}

// The substituted text with the full stops as they were read: adduct dots written '*', the one
// at the end left out.
std::string NotationReader::withFullStopsRead(const TracedText& text,
                                              const FullStopReading& stops) const {
    std::string read;
    for (std::size_t k = 0; k < text.text.size(); ++k) {
        const std::size_t origin = text.origin[k];
        const bool typedStop = text.text[k] == '.' && isTypedFullStop(origin);
        if (typedStop && stops.leftOut == origin) {
            continue;
        }
        const bool dot = typedStop && std::find(stops.adductDots.begin(), stops.adductDots.end(),
                                                origin) != stops.adductDots.end();
        read += dot ? kJoiner : text.text[k];
    }
    return read;
}

// The formula in the formula language's own characters, as it was read: C17H19NO3*HCl*3H2O for
// C17H19NO3.HCl.3H2O, C6H6 for Ｃ６Ｈ６.
std::string NotationReader::asciiReading(const FullStopReading& stops) const {
    TracedText source;
    for (std::size_t pos = m_begin; pos < m_end; ++pos) {
        if (m_source.substr(pos).starts_with(kAdductDot)) {
            source.append(kJoiner, pos);
            ++pos;
        } else {
            source.append(m_source[pos], pos);
        }
    }
    return withFullStopsRead(source, stops);
}

FormulaNotation NotationReader::read() {
    trim();
    Substitution substitution =
        SubstituteAbbreviations(m_source, m_begin, m_end, m_elements, m_readAsSymbols);
    m_notation.warnings = std::move(substitution.warnings);
    m_notation.sites = std::move(substitution.sites);
    if (substitution.refusal) {
        m_notation.refusal = std::move(substitution.refusal);
        return std::move(m_notation);
    }
    TracedText cased = withLetterCase(substitution.text);
    const FullStopReading stops = ReadFullStops(
        cased, m_elements, m_source, [this](std::size_t pos) { return isTypedFullStop(pos); });
    m_notation.substituted = withFullStopsRead(substitution.text, stops);
    TracedText joined;
    if (stops.refusal) {
        m_notation.refusal = stops.refusal;
    } else if (stops.notUnderstoodAt) {
        notUnderstood(*stops.notUnderstoodAt);
    } else if (joinAdducts(cased, joined)) {
        check(joined);
    }
    if (m_notation.refusal) {
        return std::move(m_notation);
    }
    m_notation.warnings.insert(m_notation.warnings.end(), stops.warnings.begin(),
                               stops.warnings.end());
    m_notation.read = asciiReading(stops);
    if (m_characters.mapped || !stops.adductDots.empty()) {
        const std::size_t typedBegin = typedPosition(m_begin);
        m_notation.warnings.push_back(messages::ReadAs(
            m_typed.substr(typedBegin, typedPosition(m_end) - typedBegin), m_notation.read));
    }
    m_notation.working = std::move(joined);
    return std::move(m_notation);
}

}  // namespace

FormulaNotation ReadNotation(std::string_view typed, const ElementTable& elements, bool ignoreCase,
                             const std::vector<std::size_t>& readAsSymbols) {
    return NotationReader(typed, elements, ignoreCase, readAsSymbols).read();
}

}  // namespace carvex
