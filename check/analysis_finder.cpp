#include "check/analysis_finder.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/text/limits.h"
#include "core/text/number_text.h"

namespace carvex {
namespace {

constexpr std::string_view kMiddleDot = "\u00B7";
// How far apart the calculated and the found values of one analysis may stand, and how far
// before the calculated ones an analysis is named.
constexpr std::size_t kPairReach = 80;
// What may stand between the two halves of one analysis: blanks, punctuation and a few words
// ("; found", ". Found (%):"), no figure.
constexpr std::size_t kHalvesGap = 30;
// How far "Anal." may stand before the keyword of the sentence it begins ("Anal. Calcd (%) for").
constexpr std::size_t kClaimGap = 24;
constexpr std::size_t kNamedReach = 80;

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\n';
}
// What a formula is written with, besides the adduct dot and blanks around it.
bool IsFormulaChar(char c) {
    return IsLetter(c) || IsDigit(c) || c == '(' || c == ')' || c == '[' || c == ']' || c == '.' ||
           c == '*' || c == '+' || c == '-';
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

struct FigureList {
    std::vector<PrintedFigure> first;
    std::vector<PrintedFigure> second;  // the found values of "calcd/found" pairs
    std::size_t end = 0;
};

// The calculated half of an analysis: the formula and its percentages.
struct CalculatedPart {
    std::size_t begin = 0;  // the keyword
    std::size_t end = 0;
    std::string formula;
    FigureList figures;
    bool pairs = false;  // "calcd/found": the found values stand beside the calculated ones
    std::optional<std::size_t> foundBefore;  // "Found: ... F requires ...": those found values
};

struct FoundPart {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<PrintedFigure> figures;
    bool used = false;
};

class Scanner {
  public:
    Scanner(const std::string& text, const ElementTable& elements)
        : m_text(text), m_elements(elements) {}

    std::vector<AnalysisMention> mentions();

  private:
    // Where the keywords stand: "calcd", "requires", "Anal." and the found values read.
    struct Keywords {
        std::vector<std::size_t> calculated;
        std::vector<std::size_t> requiring;
        std::vector<std::size_t> claims;
        std::vector<FoundPart> found;
    };
    Keywords keywords() const;
    std::vector<CalculatedPart> calculatedParts(const Keywords& keywords) const;
    FoundPart* foundFor(const CalculatedPart& part, std::vector<FoundPart>& found) const;
    std::optional<AnalysisMention> mentionOf(const CalculatedPart& part,
                                             std::vector<FoundPart>& found) const;
    void addClaims(const Keywords& keywords, std::vector<AnalysisMention>& mentions) const;
    char at(std::size_t pos) const { return pos < m_text.size() ? m_text[pos] : '\0'; }
    std::size_t skipBlanks(std::size_t pos) const {
        while (IsBlank(at(pos))) {
            ++pos;
        }
        return pos;
    }
    // The word at pos, in any letter case, not inside a longer word.
    bool wordAt(std::size_t pos, std::string_view word) const {
        if (pos > 0 && IsLetter(m_text[pos - 1])) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (Lower(at(pos + i)) != word[i]) {
                return false;
            }
        }
        return !IsLetter(at(pos + word.size()));
    }
    // Whether `word` stands anywhere in [from, to), in any letter case.
    bool wordWithin(std::size_t from, std::size_t to, std::string_view word) const {
        for (std::size_t pos = from; pos < to && pos < m_text.size(); ++pos) {
            if (wordAt(pos, word)) {
                return true;
            }
        }
        return false;
    }
    std::size_t number(std::size_t pos) const;
    std::optional<std::size_t> symbolEnd(std::size_t pos) const;
    std::optional<PrintedFigure> figure(std::size_t& pos, std::string_view symbol) const;
    FigureList figures(std::size_t pos, bool pairs) const;
    std::size_t skipOpeningWords(std::size_t pos) const;
    std::size_t skipParenthesis(std::size_t pos) const;
    std::string formula(std::size_t& pos) const;
    bool blankGoesOn(const std::string& read, std::size_t next) const;
    std::optional<CalculatedPart> calculated(std::size_t keyword) const;
    // Whether [from, to) holds nothing but what may join the two halves of an analysis.
    bool joinsHalves(std::size_t from, std::size_t to) const {
        if (from > to || to - from > kHalvesGap) {
            return false;
        }
        return std::none_of(m_text.begin() + static_cast<std::ptrdiff_t>(from),
                            m_text.begin() + static_cast<std::ptrdiff_t>(to), IsDigit);
    }
    std::optional<CalculatedPart> required(std::size_t keyword,
                                           const std::vector<FoundPart>& found) const;
    std::optional<FoundPart> foundAt(std::size_t keyword) const;
    std::optional<AnalysisMention> claimAt(std::size_t keyword) const;
    bool analysisNamedBefore(std::size_t pos) const {
        const std::size_t from = pos > kNamedReach ? pos - kNamedReach : 0;
        return wordWithin(from, pos, "anal") || wordWithin(from, pos, "analysis") ||
               wordWithin(from, pos, "microanalysis");
    }

    const std::string& m_text;
    const ElementTable& m_elements;
};

// The end of the digits and at most one point with digits after it at pos, or pos.
std::size_t Scanner::number(std::size_t pos) const {
    std::size_t end = pos;
    while (IsDigit(at(end))) {
        ++end;
    }
    if (end > pos && at(end) == '.' && IsDigit(at(end + 1))) {
        ++end;
        while (IsDigit(at(end))) {
            ++end;
        }
    }
    return end;
}

std::optional<std::size_t> Scanner::symbolEnd(std::size_t pos) const {
    const char c = at(pos);
    if (!(c >= 'A' && c <= 'Z')) {
        return std::nullopt;
    }
    const std::size_t end = at(pos + 1) >= 'a' && at(pos + 1) <= 'z' ? pos + 2 : pos + 1;
    if (IsLetter(at(end)) ||
        ElementPosition(m_elements, std::string_view(m_text).substr(pos, end - pos)) < 0) {
        return std::nullopt;
    }
    return end;
}

std::optional<PrintedFigure> Scanner::figure(std::size_t& pos, std::string_view symbol) const {
    const std::size_t end = number(pos);
    if (end == pos) {
        return std::nullopt;
    }
    PrintedFigure printed;
    printed.symbol = symbol;
    printed.figure = m_text.substr(pos, end - pos);
    printed.value = ParseNumber(printed.figure);
    pos = end;
    return printed;
}

// "C, 64.60; H, 4.65", "C 64.60, H 4.65", "C: 64.60%", or with pairs "C, 64.60/64.56".
FigureList Scanner::figures(std::size_t pos, bool pairs) const {
    FigureList list;
    list.end = pos;
    while (true) {
        const std::size_t start = skipBlanks(pos);
        const std::optional<std::size_t> symbol = symbolEnd(start);
        if (!symbol) {
            break;
        }
        std::size_t p = skipBlanks(*symbol);
        if (at(p) == ',' || at(p) == ':' || at(p) == '=') {
            p = skipBlanks(p + 1);
        }
        const std::string_view name = std::string_view(m_text).substr(start, *symbol - start);
        const std::optional<PrintedFigure> first = figure(p, name);
        if (!first) {
            break;
        }
        std::optional<PrintedFigure> second;
        if (pairs) {
            p = skipBlanks(p);
            if (at(p) != '/') {
                break;
            }
            p = skipBlanks(p + 1);
            second = figure(p, name);
            if (!second) {
                break;
            }
        }
        std::size_t after = skipBlanks(p);
        if (at(after) == '%') {
            p = after + 1;
        }
        list.first.push_back(*first);
        if (second) {
            list.second.push_back(*second);
        }
        list.end = p;
        after = skipBlanks(p);
        if (at(after) != ',' && at(after) != ';') {
            break;
        }
        pos = after + 1;
    }
    return list;
}

// Past "(%)", "(in %)" or "%" after a keyword.
std::size_t Scanner::skipOpeningWords(std::size_t pos) const {
    pos = skipBlanks(pos);
    if (at(pos) == '(') {
        const std::size_t close = m_text.find(')', pos);
        if (close != std::string::npos && close - pos < 12 && m_text.find('%', pos) < close) {
            pos = skipBlanks(close + 1);
        }
    } else if (at(pos) == '%') {
        pos = skipBlanks(pos + 1);
    }
    return pos;
}

// Past a short parenthesis after a formula: the molecular weight, "(MW 327.4)" or "(327.41)".
std::size_t Scanner::skipParenthesis(std::size_t pos) const {
    const std::size_t start = skipBlanks(pos);
    if (at(start) != '(') {
        return pos;
    }
    const std::size_t close = m_text.find(')', start);
    return close != std::string::npos && close - start < 40 ? close + 1 : pos;
}

// A blank goes on with the formula read so far before an adduct dot, and between the amount
// after one and its solvate (· 0.5 H2O); `next` is where the text goes on after the blanks.
bool Scanner::blankGoesOn(const std::string& read, std::size_t next) const {
    if (std::string_view(m_text).substr(next).starts_with(kMiddleDot)) {
        return true;
    }
    const std::size_t dot = read.rfind(kMiddleDot);
    const bool amountAfterDot =
        dot != std::string::npos && dot + kMiddleDot.size() < read.size() &&
        read.find_first_not_of("0123456789.", dot + kMiddleDot.size()) == std::string::npos;
    const char after = at(next);
    return amountAfterDot && ((after >= 'A' && after <= 'Z') || after == '(' || after == '[');
}

// A formula as printed, from pos: symbols, counts, brackets and adduct dots, with blanks only
// around a dot and a hyphen at a line's end joining the two halves of a formula it broke.
std::string Scanner::formula(std::size_t& pos) const {
    std::size_t p = skipBlanks(pos);
    const char first = at(p);
    if (!((first >= 'A' && first <= 'Z') || first == '(' || first == '[')) {
        return {};
    }
    std::string read;
    int depth = 0;  // brackets opened within the formula
    while (p < m_text.size()) {
        const char c = m_text[p];
        // A bracket that closes none of the formula's closes the text around it.
        if ((c == ')' || c == ']') && depth == 0) {
            break;
        }
        depth += c == '(' || c == '[' ? 1 : c == ')' || c == ']' ? -1 : 0;
        if (std::string_view(m_text).substr(p).starts_with(kMiddleDot)) {
            while (!read.empty() && read.back() == ' ') {
                read.pop_back();
            }
            if (read.size() <= kMaxFormulaLength) {
                read += kMiddleDot;
            }
            p = skipBlanks(p + kMiddleDot.size());
            continue;
        }
        if (c == '-' && at(p + 1) == '\n') {
            p += 2;
            continue;
        }
        if (c == ' ') {
            const std::size_t next = skipBlanks(p);
            if (!blankGoesOn(read, next)) {
                break;
            }
            p = next;
            continue;
        }
        if (!IsFormulaChar(c)) {
            break;
        }
        // A longer formula is read past, but kept only as far as its check needs to refuse it.
        if (read.size() <= kMaxFormulaLength) {
            read += c;
        }
        ++p;
    }
    // The full stop of a sentence that ends with the formula.
    while (!read.empty() && (read.back() == '.' || read.back() == '-')) {
        read.pop_back();
    }
    pos = p;
    return read;
}

// "Calcd for F: C, x; ...", "calcd (%) for F (MW): C x, ...", "calcd/found for F: C, x/y; ...".
std::optional<CalculatedPart> Scanner::calculated(std::size_t keyword) const {
    std::size_t p = keyword + 4;  // "calc"
    if (Lower(at(p)) == 'd') {
        ++p;
    } else if (wordAt(keyword, "calculated")) {
        p = keyword + 10;
    }
    if (at(p) == '.') {
        ++p;
    }
    CalculatedPart part;
    part.begin = keyword;
    if (at(p) == '/' && wordAt(p + 1, "found")) {
        part.pairs = true;
        p += 6;
    }
    p = skipOpeningWords(p);
    if (wordAt(p, "for")) {
        p += 3;
    }
    part.formula = formula(p);
    p = skipParenthesis(p);
    p = skipBlanks(p);
    if (at(p) == ':' || at(p) == ',') {
        ++p;
    }
    p = skipOpeningWords(p);
    part.figures = figures(p, part.pairs);
    part.end = part.figures.first.empty() ? p : part.figures.end;
    return part;
}

// "Found: C, x; H, y. F requires C, x; H, y%.": the formula between the found values and the
// keyword.
std::optional<CalculatedPart> Scanner::required(std::size_t keyword,
                                                const std::vector<FoundPart>& found) const {
    // The found parts stand in text order: the last one that ends before the keyword.
    const auto after = std::partition_point(
        found.begin(), found.end(), [keyword](const FoundPart& f) { return f.end <= keyword; });
    if (after == found.begin() || keyword - std::prev(after)->end >= kPairReach) {
        return std::nullopt;
    }
    const auto before = std::prev(after);
    std::size_t p = skipBlanks(before->end);
    while (at(p) == '.' || at(p) == ';' || at(p) == ',') {
        p = skipBlanks(p + 1);
    }
    CalculatedPart part;
    part.begin = keyword;
    part.foundBefore = static_cast<std::size_t>(before - found.begin());
    part.formula = formula(p);
    p = skipParenthesis(p);
    if (skipBlanks(p) != keyword) {
        part.formula.clear();
    }
    part.figures = figures(keyword + 8, false);
    part.end = part.figures.end;
    return part;
}

std::optional<FoundPart> Scanner::foundAt(std::size_t keyword) const {
    std::size_t p = skipOpeningWords(keyword + 5);
    if (at(p) == ':' || at(p) == ',') {
        ++p;
    }
    p = skipOpeningWords(p);
    const FigureList list = figures(p, false);
    if (list.first.empty()) {
        return std::nullopt;
    }
    return FoundPart{keyword, list.end, list.first, false};
}

// "Anal. (C20H25NO3) C, H, N.": an analysis said to agree, with no figures to check.
std::optional<AnalysisMention> Scanner::claimAt(std::size_t keyword) const {
    std::size_t p = skipBlanks(keyword + 5);
    if (at(p) != '(') {
        return std::nullopt;
    }
    ++p;
    AnalysisMention claim;
    claim.offset = keyword;
    claim.formula = formula(p);
    if (claim.formula.empty() || at(p) != ')' || !symbolEnd(skipBlanks(p + 1))) {
        return std::nullopt;
    }
    claim.unreadable = UnreadableMention::kNoFiguresAtAll;
    return claim;
}

Scanner::Keywords Scanner::keywords() const {
    Keywords found;
    for (std::size_t pos = 0; pos < m_text.size(); ++pos) {
        const char c = Lower(m_text[pos]);
        if ((c != 'c' && c != 'f' && c != 'r' && c != 'a') ||
            (pos > 0 && IsLetter(m_text[pos - 1]))) {
            continue;
        }
        if (wordAt(pos, "calcd") || wordAt(pos, "calc") || wordAt(pos, "calculated")) {
            found.calculated.push_back(pos);
        } else if (wordAt(pos, "found")) {
            if (std::optional<FoundPart> part = foundAt(pos)) {
                found.found.push_back(std::move(*part));
            }
        } else if (wordAt(pos, "requires")) {
            found.requiring.push_back(pos);
        } else if (wordAt(pos, "anal") && at(pos + 4) == '.') {
            found.claims.push_back(pos);
        }
    }
    return found;
}

std::vector<CalculatedPart> Scanner::calculatedParts(const Keywords& keywords) const {
    std::vector<CalculatedPart> parts;
    for (const std::size_t keyword : keywords.calculated) {
        if (std::optional<CalculatedPart> part = calculated(keyword)) {
            parts.push_back(std::move(*part));
        }
    }
    for (const std::size_t keyword : keywords.requiring) {
        if (std::optional<CalculatedPart> part = required(keyword, keywords.found)) {
            parts.push_back(std::move(*part));
        }
    }
    std::sort(parts.begin(), parts.end(),
              [](const CalculatedPart& a, const CalculatedPart& b) { return a.begin < b.begin; });
    return parts;
}

// The found values of a calculated part: those its formula stood after, else those right after
// the calculated values, else those right before them; none already taken.
FoundPart* Scanner::foundFor(const CalculatedPart& part, std::vector<FoundPart>& found) const {
    if (part.foundBefore && !found[*part.foundBefore].used) {
        return &found[*part.foundBefore];
    }
    // The found parts stand in text order: only those within a gap of the part are looked at.
    const auto after = std::partition_point(
        found.begin(), found.end(), [&part](const FoundPart& f) { return f.begin < part.end; });
    for (auto f = after; f != found.end() && f->begin - part.end <= kHalvesGap; ++f) {
        if (!f->used && joinsHalves(part.end, f->begin)) {
            return &*f;
        }
    }
    const auto ending = std::partition_point(
        found.begin(), found.end(), [&part](const FoundPart& f) { return f.end <= part.begin; });
    for (auto f = ending; f != found.begin() && part.begin - std::prev(f)->end <= kHalvesGap; --f) {
        if (!std::prev(f)->used && joinsHalves(std::prev(f)->end, part.begin)) {
            return &*std::prev(f);
        }
    }
    return nullptr;
}

std::optional<AnalysisMention> Scanner::mentionOf(const CalculatedPart& part,
                                                  std::vector<FoundPart>& found) const {
    AnalysisMention mention;
    mention.offset = part.begin;
    mention.formula = part.formula;
    mention.calcd = part.figures.first;
    if (part.figures.first.empty()) {
        // A mass spectrum's calculated mass, a density or a yield "calculated from", or anything
        // else that names no formula: no analysis.
        if (part.formula.empty() || !analysisNamedBefore(part.begin) ||
            IsDigit(at(skipBlanks(part.end)))) {
            return std::nullopt;
        }
        mention.unreadable = UnreadableMention::kNoCalculatedFigures;
    } else if (part.pairs) {
        mention.found = part.figures.second;
    } else if (FoundPart* pick = foundFor(part, found)) {
        pick->used = true;
        mention.found = pick->figures;
        mention.offset = std::min(mention.offset, pick->begin);
    } else {
        mention.unreadable = UnreadableMention::kNoFoundFigures;
    }
    if (mention.unreadable == UnreadableMention::kNone && mention.formula.empty()) {
        mention.unreadable = UnreadableMention::kNoFormula;
    }
    return mention;
}

// "Anal. (F) C, H, N." claims; an "Anal." that begins a sentence of figures is none.
void Scanner::addClaims(const Keywords& keywords, std::vector<AnalysisMention>& mentions) const {
    for (const std::size_t keyword : keywords.claims) {
        // Both stand in text order: the first of each after the keyword decides.
        const auto calc =
            std::upper_bound(keywords.calculated.begin(), keywords.calculated.end(), keyword);
        const auto found =
            std::partition_point(keywords.found.begin(), keywords.found.end(),
                                 [keyword](const FoundPart& f) { return f.begin <= keyword; });
        const bool begins = (calc != keywords.calculated.end() && *calc - keyword <= kClaimGap) ||
                            (found != keywords.found.end() && found->begin - keyword <= kClaimGap);
        if (!begins) {
            if (std::optional<AnalysisMention> claim = claimAt(keyword)) {
                mentions.push_back(std::move(*claim));
            }
        }
    }
}

std::vector<AnalysisMention> Scanner::mentions() {
    Keywords found = keywords();
    std::vector<AnalysisMention> mentions;
    for (const CalculatedPart& part : calculatedParts(found)) {
        if (std::optional<AnalysisMention> mention = mentionOf(part, found.found)) {
            mentions.push_back(std::move(*mention));
        }
    }
    // Found percentages of several elements that no calculated ones explain.
    for (const FoundPart& part : found.found) {
        if (!part.used && part.figures.size() >= 2) {
            AnalysisMention mention;
            mention.offset = part.begin;
            mention.found = part.figures;
            mention.unreadable = UnreadableMention::kNoCalculatedForFound;
            mentions.push_back(std::move(mention));
        }
    }
    addClaims(found, mentions);
    std::sort(
        mentions.begin(), mentions.end(),
        [](const AnalysisMention& a, const AnalysisMention& b) { return a.offset < b.offset; });
    return mentions;
}

}  // namespace

std::vector<AnalysisMention> FindAnalyses(const PlainText& text, const ElementTable& elements) {
    return Scanner(text.text(), elements).mentions();
}

}  // namespace carvex
