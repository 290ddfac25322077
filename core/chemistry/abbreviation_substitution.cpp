#include "core/chemistry/abbreviation_substitution.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "core/chemistry/formula_chars.h"
#include "core/chemistry/formula_notation.h"
#include "core/chemistry/isotopes.h"
#include "core/text/formula_messages.h"
#include "core/text/messages.h"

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

// No compound of an element from fermium on has ever been weighed: Ts is tosyl, never tennessine.
constexpr int kFirstUnweighableElement = 100;

// Ac, Pr, Ts and Np on a heteroatom (Pd(OAc)2, NTs, Ti(OPr)4) or before OH or NH (TsOH, AcNH2)
// are groups; only elsewhere is the element a reading worth a word, and only for an element a
// compound can hold.
bool ElementIsPlausible(std::string_view source, std::size_t begin, std::size_t position,
                        std::size_t nameEnd, std::size_t end, const ElementTable& elements) {
    const int element = ElementPosition(elements, source.substr(position, nameEnd - position));
    if (element < 0 || elements.elements[static_cast<std::size_t>(element)].atomicNumber >=
                           kFirstUnweighableElement) {
        return false;
    }
    const auto isHeteroatom = [](char c) { return c == 'O' || c == 'S' || c == 'N'; };
    if (position > begin && isHeteroatom(source[position - 1])) {
        return false;
    }
    const std::string_view after = source.substr(nameEnd, end - nameEnd);
    const bool beforeHydride = (after.starts_with("OH") || after.starts_with("NH")) &&
                               (after.size() == 2 || !IsLower(after[2]));
    return !beforeHydride;
}

// The reader's token for an isotope label at `pos` and where the label ends: [13C] and [3H] the
// isotope's, [2H] the letter D, and [D6] (or [D]) right before a formula part the exchange of
// that many of the compound's hydrogen atoms for deuterium ([D6]DMSO).
struct Label {
    std::string token;  // empty for a mass number and symbol that is no isotope of the list
    std::size_t end = 0;
};

std::optional<Label> LabelAt(std::string_view source, std::size_t pos, std::size_t end) {
    if (source[pos] != '[') {
        return std::nullopt;
    }
    const std::size_t close = source.find(']', pos);
    if (close == std::string_view::npos || close >= end) {
        return std::nullopt;
    }
    const std::string_view inside = source.substr(pos + 1, close - pos - 1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!inside.empty() && isDigit(inside.front())) {
        // The symbol in either letter case, as the letter-case option may have it typed.
        std::string label(inside);
        const std::size_t letter = label.find_first_not_of("0123456789");
        if (letter != std::string::npos) {
            label[letter] = ToUpper(label[letter]);
        }
        const int isotope = IsotopeByLabel(label);
        const bool symbolAfterDigits =
            IsLetter(inside.back()) &&
            std::find_if(inside.begin(), inside.end(), IsLetter) != inside.begin();
        if (isotope < 0) {
            return symbolAfterDigits ? std::optional(Label{{}, close + 1}) : std::nullopt;
        }
        return Label{std::string(kIsotopes[static_cast<std::size_t>(isotope)].token), close + 1};
    }
    const std::string_view count = inside.substr(std::min<std::size_t>(1, inside.size()));
    const bool beforePart =
        close + 1 < end &&
        (IsLetter(source[close + 1]) || source[close + 1] == '(' || source[close + 1] == '[');
    if (!inside.starts_with('D') || !beforePart ||
        !std::all_of(count.begin(), count.end(), isDigit)) {
        return std::nullopt;
    }
    return Label{std::string(kDeuteriumExchangeToken) + (count.empty() ? "1" : std::string(count)),
                 close + 1};
}

// The longest name of three letters or more that the capitals at `pos` spell (DMSO for dmso),
// ending where the typed word ends. Letters in mixed case (NBu) are symbols and names as typed.
const Abbreviation* NameInOtherCase(std::string_view source, std::size_t pos, std::size_t end,
                                    const ElementTable& elements) {
    std::size_t capitals = pos;
    while (capitals < end && IsUpper(source[capitals])) {
        ++capitals;
    }
    if (capitals < end && IsLower(source[capitals])) {
        return nullptr;
    }
    const Abbreviation* best = nullptr;
    for (const Abbreviation& abbreviation : elements.abbreviations) {
        const std::string& name = abbreviation.name;
        const std::size_t length = name.size();
        if (length < 3 || pos + length > capitals ||
            (best != nullptr && length <= best->name.size()) ||
            !std::all_of(name.begin(), name.end(), IsLetter)) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < length && same; ++i) {
            same = ToUpper(source[pos + i]) == ToUpper(name[i]);
        }
        if (same) {
            best = &abbreviation;
        }
    }
    return best;
}

// The element symbols letters read as one by one (NBD: N, B and D), or nothing when one is none.
std::optional<std::vector<std::string>> SymbolsSpelled(std::string_view letters,
                                                       const ElementTable& elements) {
    std::vector<std::string> symbols;
    for (std::size_t pos = 0; pos < letters.size();) {
        const std::size_t length = pos + 1 < letters.size() && IsLower(letters[pos + 1]) ? 2 : 1;
        const std::string_view symbol = letters.substr(pos, length);
        if (!IsUpper(symbol.front()) ||
            (ElementPosition(elements, symbol) < 0 && symbol != kIsotopes[0].token)) {
            return std::nullopt;
        }
        symbols.emplace_back(symbol);
        pos += length;
    }
    return symbols;
}

// S right before a carbene of the table (IPr, IMes, ItBu) where S and the name are no name of
// the table: the letters may be the saturated carbene (SIPr), which is the carbene with two more
// hydrogen atoms.
bool MaySpellSaturatedCarbene(std::string_view source, std::size_t pos, std::size_t namesEnd,
                              const Abbreviation& match) {
    const std::string& name = match.name;
    const bool carbene = name.size() >= 2 && name[0] == 'I' &&
                         (IsUpper(name[1]) || name[1] == 't' || name[1] == 'i');
    return carbene && pos > namesEnd && source[pos - 1] == 'S';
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
    const SymbolPositions positions(elements);
    std::vector<bool> namesWarned(elements.abbreviations.size(), false);
    std::size_t pos = begin;
    std::size_t namesEnd = begin;  // where the last abbreviation read ends
    while (pos < end) {
        if (const std::optional<Label> label = LabelAt(source, pos, end)) {
            if (label->token.empty()) {
                std::vector<std::string> known;
                for (const Isotope& isotope : kIsotopes) {
                    known.emplace_back(isotope.written == "D" ? "[2H]" : isotope.written);
                }
                result.refusal =
                    messages::UnknownIsotope(source.substr(pos, label->end - pos), known);
                return result;
            }
            out.append(std::string_view(label->token), pos);
            pos = label->end;
            namesEnd = pos;
            continue;
        }
        const Abbreviation* match = names.nameAt(source, pos, end);
        if (match == nullptr && IsUpper(source[pos]) &&
            (pos == begin || !IsLetter(source[pos - 1]))) {
            if (const Abbreviation* other = NameInOtherCase(source, pos, end, elements)) {
                const std::string_view typed = source.substr(pos, other->name.size());
                if (const auto symbols = SymbolsSpelled(typed, elements)) {
                    const std::string writeElements =
                        "[" + symbols->front() + "]" +
                        std::string(typed.substr(symbols->front().size()));
                    result.refusal = messages::ElementsOrName(typed, *symbols, other->name,
                                                              other->formula, writeElements);
                    return result;
                }
                std::vector<bool>::reference warned = namesWarned[names.indexOf(*other)];
                if (!warned) {
                    result.warnings.push_back(
                        messages::ReadAsName(typed, other->name, other->formula));
                    warned = true;
                }
                const std::size_t at = pos;
                pos += other->name.size();
                namesEnd = pos;
                AppendFormula(out, *other, at, pos < end && IsNumberChar(source[pos]));
                continue;
            }
        }
        if (match != nullptr && MaySpellSaturatedCarbene(source, pos, namesEnd, *match)) {
            result.refusal = messages::SaturatedCarbene("S" + match->name, match->name);
            return result;
        }
        const bool insideSymbol = match != nullptr && pos > begin && IsLower(source[pos]) &&
                                  IsUpper(source[pos - 1]) &&
                                  positions(source.substr(pos - 1, 2)) >= 0;
        if (insideSymbol) {
            // Where the symbol's first letter is no element by itself (T of TiPr4), only the
            // symbol reads: it is read so at once, whatever other places read.
            const bool letterStandsAlone =
                pos - 1 < namesEnd || positions(source.substr(pos - 1, 1)) >= 0;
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
        if (hidesElement && !warned && ElementIsPlausible(source, begin, at, pos, end, elements)) {
            result.warnings.push_back(
                messages::AbbreviationHidesElement(match->name, match->formula));
            warned = true;
        }
        AppendFormula(out, *match, at, pos < end && IsNumberChar(source[pos]));
    }
    return result;
}

}  // namespace carvex
