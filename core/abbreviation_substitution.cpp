#include "core/abbreviation_substitution.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "core/formula_chars.h"
#include "core/formula_notation.h"
#include "core/messages.h"

namespace carvex {
namespace {

using namespace formula_chars;

const Abbreviation* AbbreviationAt(std::string_view rest, const ElementTable& elements) {
    for (const Abbreviation& abbreviation : elements.abbreviations) {
        // The first byte decides for almost every name; the line is read at each keystroke.
        if (!abbreviation.name.empty() && abbreviation.name.front() == rest.front() &&
            rest.starts_with(abbreviation.name)) {
            return &abbreviation;
        }
    }
    return nullptr;
}

std::size_t NumberRunLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && IsNumberChar(text[length])) {
        ++length;
    }
    return length;
}

// The two readings of an abbreviation that begins on a symbol's second letter, and how to write
// each so that it reads one way only.
SymbolSite SiteAt(std::string_view source, std::size_t position, std::size_t end,
                  const Abbreviation& match, const ElementTable& elements) {
    const std::size_t nameEnd = position + match.name.size();
    const std::string_view count =
        source.substr(nameEnd, NumberRunLength(source.substr(nameEnd, end - nameEnd)));
    const std::string symbol(source.substr(position - 1, 2));
    const std::string rest(source.substr(position + 1, nameEnd + count.size() - position - 1));
    SymbolSite site;
    site.position = position;
    site.piece = symbol + rest;
    site.asAbbreviation = std::string(1, symbol[0]) + "(" + match.name + ")" + std::string(count);
    site.asSymbol = symbol + rest;
    if (const Abbreviation* next = rest.empty() ? nullptr : AbbreviationAt(rest, elements)) {
        const std::string_view after = std::string_view(rest).substr(next->name.size());
        if (NumberRunLength(after) == after.size()) {
            site.asSymbol = symbol + "(" + next->name + ")" + std::string(after);
        }
    }
    site.writtenAsSymbol = "[" + symbol + "]" + rest;
    return site;
}

// Ac, Pr, Ts and Np on a heteroatom (Pd(OAc)2, NTs, Ti(OPr)4) or before OH or NH (TsOH, AcNH2)
// are groups; only elsewhere is the element a reading worth a word.
bool ElementIsPlausible(std::string_view source, std::size_t begin, std::size_t position,
                        std::size_t nameEnd, std::size_t end) {
    const auto isHeteroatom = [](char c) { return c == 'O' || c == 'S' || c == 'N'; };
    if (position > begin && isHeteroatom(source[position - 1])) {
        return false;
    }
    const std::string_view after = source.substr(nameEnd, end - nameEnd);
    const bool beforeHydride = (after.starts_with("OH") || after.starts_with("NH")) &&
                               (after.size() == 2 || !IsLower(after[2]));
    return !beforeHydride;
}

// What the substitution looks up again and again while it reads a formula, the line being read
// at every keystroke: the bytes a name begins with (most places of a formula start none), and
// whether each name is also an element symbol (looked up once a reading: a long formula meets the
// same names again and again).
class NameLookup {
  public:
    explicit NameLookup(const ElementTable& elements)
        : m_elements(elements), m_namesAnElement(elements.abbreviations.size(), -1) {
        for (const Abbreviation& abbreviation : elements.abbreviations) {
            if (!abbreviation.name.empty()) {
                m_firstBytes.set(static_cast<unsigned char>(abbreviation.name.front()));
            }
        }
    }

    const Abbreviation* nameAt(std::string_view source, std::size_t pos, std::size_t end) const {
        return m_firstBytes.test(static_cast<unsigned char>(source[pos]))
                   ? AbbreviationAt(source.substr(pos, end - pos), m_elements)
                   : nullptr;
    }

    bool isElement(const Abbreviation& name) {
        signed char& known = m_namesAnElement[indexOf(name)];
        if (known < 0) {
            known = ElementPosition(m_elements, name.name) >= 0 ? 1 : 0;
        }
        return known == 1;
    }

    std::size_t indexOf(const Abbreviation& name) const {
        return static_cast<std::size_t>(&name - m_elements.abbreviations.data());
    }

  private:
    const ElementTable& m_elements;
    std::bitset<256> m_firstBytes;
    std::vector<signed char> m_namesAnElement;
};

// The abbreviation's formula in its place; Ph2 means (C6H5)2: a number after the name
// multiplies the whole abbreviation.
void AppendFormula(TracedText& out, const Abbreviation& match, std::size_t at, bool multiplied) {
    if (multiplied) {
        out.append('(', at);
    }
    out.append(std::string_view(match.formula), at);
    if (multiplied) {
        out.append(')', at);
    }
}

}  // namespace

Substitution SubstituteAbbreviations(std::string_view source, std::size_t begin, std::size_t end,
                                     const ElementTable& elements,
                                     const std::vector<std::size_t>& readAsSymbols) {
    Substitution result;
    TracedText& out = result.text;
    NameLookup names(elements);
    std::vector<bool> namesWarned(elements.abbreviations.size(), false);
    std::size_t pos = begin;
    std::size_t namesEnd = begin;  // where the last abbreviation read ends
    while (pos < end) {
        const Abbreviation* match = names.nameAt(source, pos, end);
        const bool insideSymbol = match != nullptr && pos > begin && IsLower(source[pos]) &&
                                  IsUpper(source[pos - 1]) &&
                                  ElementPosition(elements, source.substr(pos - 1, 2)) >= 0;
        if (insideSymbol) {
            // Where the symbol's first letter is no element by itself (T of TiPr4), only the
            // symbol reads: it is read so at once, whatever other places read.
            const bool letterStandsAlone =
                pos - 1 < namesEnd || ElementPosition(elements, source.substr(pos - 1, 1)) >= 0;
            if (!letterStandsAlone ||
                std::find(readAsSymbols.begin(), readAsSymbols.end(), pos) != readAsSymbols.end()) {
                match = nullptr;
            } else {
                result.sites.push_back(SiteAt(source, pos, end, *match, elements));
            }
        }
        // A name that is also an element symbol stands for the element alone in square
        // brackets ([Pr]Cl3 is praseodymium chloride); elsewhere it is replaced.
        const bool hidesElement = match != nullptr && names.isElement(*match);
        const bool bracketedAlone = hidesElement && pos > 0 && source[pos - 1] == '[' &&
                                    pos + match->name.size() < end &&
                                    source[pos + match->name.size()] == ']';
        if (match == nullptr || bracketedAlone) {
            const std::size_t length = bracketedAlone ? match->name.size() : 1;
            for (std::size_t k = 0; k < length; ++k, ++pos) {
                out.append(source[pos], pos);
            }
            continue;
        }
        const std::size_t at = pos;
        pos += match->name.size();
        namesEnd = pos;
        // Said once for each name, however often the formula uses it.
        std::vector<bool>::reference warned = namesWarned[names.indexOf(*match)];
        if (hidesElement && !warned && ElementIsPlausible(source, begin, at, pos, end)) {
            result.warnings.push_back(
                messages::AbbreviationHidesElement(match->name, match->formula));
            warned = true;
        }
        AppendFormula(out, *match, at, pos < end && IsNumberChar(source[pos]));
    }
    return result;
}

}  // namespace carvex
