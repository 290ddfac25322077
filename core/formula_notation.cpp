#include "core/formula_notation.h"

#include "core/formula_chars.h"
#include "core/messages.h"

namespace carvex {
namespace {

using namespace formula_chars;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Deeper nesting of adducts inside groups is no formula a chemist writes.
constexpr int kMaxAdductDepth = 200;

// What a stage of the reading found it could not read.
struct Stop {
    std::size_t position;  // in the working text of the stage
};

class NotationReader {
  public:
    NotationReader(std::string_view typed, const ElementTable& elements, bool ignoreCase)
        : m_typed(typed), m_elements(elements), m_ignoreCase(ignoreCase) {}

    FormulaNotation read();

  private:
    TracedText trimmedAndSubstituted();
    TracedText withLetterCase(const TracedText& in);
    bool joinAdducts(const TracedText& in, TracedText& out);
    bool join(const TracedText& in, std::size_t begin, std::size_t end, TracedText& out, int depth);
    bool copyWithGroups(const TracedText& in, std::size_t begin, std::size_t end, TracedText& out,
                        int depth);
    void check(const TracedText& text);
    void notUnderstood(std::size_t typedPosition);

    std::string_view m_typed;
    std::size_t m_typedEnd = 0;  // the end of the typed formula, blanks after it left out
    const ElementTable& m_elements;
    bool m_ignoreCase;
    FormulaNotation m_notation;
};

TracedText NotationReader::trimmedAndSubstituted() {
    std::size_t begin = 0;
    while (begin < m_typed.size() && IsBlank(m_typed[begin])) {
        ++begin;
    }
    m_typedEnd = m_typed.size();
    while (m_typedEnd > begin && IsBlank(m_typed[m_typedEnd - 1])) {
        --m_typedEnd;
    }
    TracedText out;
    std::size_t pos = begin;
    while (pos < m_typedEnd) {
        const std::string_view rest = m_typed.substr(pos, m_typedEnd - pos);
        const Abbreviation* match = nullptr;
        for (const Abbreviation& abbreviation : m_elements.abbreviations) {
            // The first byte decides for almost every name; the line is read at each keystroke.
            if (!abbreviation.name.empty() && abbreviation.name.front() == rest.front() &&
                rest.starts_with(abbreviation.name)) {
                match = &abbreviation;
                break;
            }
        }
        // A name that is also an element symbol stands for the element alone in square
        // brackets ([Pr]Cl3 is praseodymium chloride); elsewhere it is replaced, with a warning.
        const bool hidesElement = match != nullptr && ElementPosition(m_elements, match->name) >= 0;
        const bool bracketedAlone = hidesElement && pos > 0 && m_typed[pos - 1] == '[' &&
                                    pos + match->name.size() < m_typedEnd &&
                                    m_typed[pos + match->name.size()] == ']';
        if (match == nullptr || bracketedAlone) {
            const std::size_t length = bracketedAlone ? match->name.size() : 1;
            for (std::size_t k = 0; k < length; ++k, ++pos) {
                out.append(m_typed[pos], pos);
            }
            continue;
        }
        if (hidesElement) {
            m_notation.warnings.push_back(
                messages::AbbreviationHidesElement(match->name, match->formula));
        }
        const std::size_t at = pos;
        pos += match->name.size();
        // Ph2 means (C6H5)2: a number after the name multiplies the whole abbreviation.
        const bool multiplied = pos < m_typedEnd && IsNumberChar(m_typed[pos]);
        if (multiplied) {
            out.append('(', at);
        }
        for (const char c : match->formula) {
            out.append(c, at);
        }
        if (multiplied) {
            out.append(')', at);
        }
    }
    return out;
}

// Square brackets group like parentheses. With the letter case ignored, every letter counts as
// a capital, except that "[" and two letters is a two-letter symbol ([cl] is Cl, and a "]" right
// after the letters belongs to it); a pair of letters that is read as two symbols but is also a
// symbol of the table is worth a warning (co is C and O, not Co).
TracedText NotationReader::withLetterCase(const TracedText& in) {
    TracedText out;
    const std::string& text = in.text;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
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
            if (ElementPosition(m_elements, symbol) >= 0) {
                m_notation.warnings.push_back(
                    messages::ReadAsTwoSymbols(text.substr(pos, 2), std::string(1, ToUpper(c)),
                                               std::string(1, ToUpper(text[pos + 1])), symbol));
            }
        }
        out.append(m_ignoreCase ? ToUpper(c) : c, in.origin[pos]);
    }
    return out;
}

// The joiners of an adduct: * and the dots · (U+00B7), • (U+2022) and ∙ (U+2219) in UTF-8.
std::size_t JoinerLength(std::string_view text, std::size_t pos) {
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with('*')) {
        return 1;
    }
    if (rest.starts_with("\xC2\xB7")) {
        return 2;
    }
    if (rest.starts_with("\xE2\x80\xA2") || rest.starts_with("\xE2\x88\x99")) {
        return 3;
    }
    return 0;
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
        const std::size_t length = JoinerLength(in.text, pos);
        if (length > 0) {
            joiners.push_back(pos);
            pos += length;
        } else {
            ++pos;
        }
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
        std::size_t partBegin = joiner + JoinerLength(in.text, joiner);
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
    bool anyJoiner = false;
    for (std::size_t pos = 0; pos < in.text.size() && !anyJoiner; ++pos) {
        anyJoiner = JoinerLength(in.text, pos) > 0;
    }
    if (!anyJoiner) {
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
    int depth = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char c = text[pos];
        if (IsUpper(c)) {
            const std::size_t length = pos + 1 < text.size() && IsLower(text[pos + 1]) ? 2 : 1;
            const std::string_view symbol = std::string_view(text).substr(pos, length);
            if (ElementPosition(m_elements, symbol) < 0) {
                m_notation.refusal = messages::NotInElementTable(symbol);
                return;
            }
            last = Last::kSymbol;
            lastStart = pos;
            pos += length;
        } else if (IsNumberChar(c) && (last == Last::kSymbol || last == Last::kClose)) {
            const std::size_t start = pos;
            while (pos < text.size() && IsNumberChar(text[pos])) {
                ++pos;
            }
            // A point after a symbol is a count (C.5 is C0.5) but may have been meant as an adduct.
            if (c == '.' && last == Last::kSymbol) {
                m_notation.warnings.push_back(messages::CountBeginsWithAPoint(
                    std::string_view(text).substr(lastStart, start - lastStart),
                    std::string_view(text).substr(start, pos - start)));
            }
            last = Last::kCount;
        } else if (c == '(') {
            ++depth;
            last = Last::kOpen;
            lastStart = pos;
            ++pos;
        } else if (c == ')' && depth > 0 && last != Last::kOpen) {
            --depth;
            last = Last::kClose;
            lastStart = pos;
            ++pos;
        } else {
            notUnderstood(working.origin[pos]);
            return;
        }
    }
}

void NotationReader::notUnderstood(std::size_t typedPosition) {
    m_notation.refusal =
        messages::NotUnderstoodFrom(m_typed.substr(typedPosition, m_typedEnd - typedPosition));
}

FormulaNotation NotationReader::read() {
    const TracedText substituted = trimmedAndSubstituted();
    m_notation.substituted = substituted.text;
    TracedText joined;
    if (joinAdducts(withLetterCase(substituted), joined)) {
        check(joined);
    }
    if (!m_notation.refusal) {
        m_notation.working = std::move(joined);
    }
    return std::move(m_notation);
}

}  // namespace

int ElementPosition(const ElementTable& elements, std::string_view symbol) {
    for (int j = 0; j < elements.elementCount(); ++j) {
        const std::string& candidate = elements.elements[static_cast<std::size_t>(j)].symbol;
        if (!candidate.empty() && !symbol.empty() && candidate.front() == symbol.front() &&
            candidate == symbol) {
            return j;
        }
    }
    return -1;
}

FormulaNotation ReadNotation(std::string_view typed, const ElementTable& elements,
                             bool ignoreCase) {
    return NotationReader(typed, elements, ignoreCase).read();
}

}  // namespace carvex
