#include "core/files/table_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/chemistry/formula_parser.h"
#include "core/files/data_file.h"
#include "core/text/limits.h"
#include "core/text/messages.h"
#include "core/text/number_text.h"
#include "core/text/table_messages.h"
#include "core/text/words.h"

namespace carvex {
namespace {

constexpr std::array<TableRules, 3> kRules = {{
    {TableKind::kElements, "\t\t\t", 6, 252, kMaxElements, kTooManyElements},
    {TableKind::kAbbreviations, "+\t+\t", 0, 251, kMaxAbbreviations, kTooManyAbbreviations},
    {TableKind::kSolvents, "+\t+\t", 0, 251, kMaxSolvents, kTooManySolvents},
}};

// The fields of one line are read from its room of 255 characters.
constexpr std::size_t kFieldRoom = 255;

// Reads the fields of one line in order, as a C scanner would.
class LineFields {
  public:
    explicit LineFields(std::string_view line) : m_line(line) {}

    // The next token, or nothing when there is none or it is longer than `room`.
    std::optional<std::string_view> token(std::size_t room) {
        skipSpace();
        const std::size_t start = m_pos;
        while (m_pos < m_line.size() && !IsCBlankOrZero(m_line[m_pos])) {
            ++m_pos;
        }
        const std::size_t length = m_pos - start;
        if (length == 0 || length > room) {
            return std::nullopt;
        }
        return m_line.substr(start, length);
    }

  private:
    void skipSpace() {
        while (m_pos < m_line.size() && IsCBlankOrZero(m_line[m_pos])) {
            ++m_pos;
        }
    }

    std::string_view m_line;
    std::size_t m_pos = 0;
};

bool IsAlphanumeric(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// At least two characters, letters and digits only; a formula may also bracket a two-letter
// symbol ([Cl]), as the shipped data does so it reads the same under both letter-case settings,
// and a name may hold a star (Cp*, the pentamethylcyclopentadienyl chemists write).
bool IsAcceptableToken(std::string_view token, bool formula) {
    return token.size() >= 2 && std::all_of(token.begin(), token.end(), [formula](char c) {
               return IsAlphanumeric(c) || (formula ? c == '[' || c == ']' : c == '*');
           });
}

std::string ElementLine(const Element& e) {
    return e.symbol + "\t" + std::to_string(e.atomicNumber) + "\t" +
           FormatFixed(e.atomicWeight, 6) + "\r";
}

// An entry read from a line, or the rule the line breaks.
template <class Entry>
struct LineReading {
    std::optional<Entry> entry;
    Message rule;
};

// A number is its whole token: 12,011 or 12.5x read as far as they go would save another weight.
LineReading<Element> ReadElementLine(std::string_view line) {
    LineFields fields(line);
    const auto symbol = fields.token(kFieldRoom);
    const auto numberText = symbol ? fields.token(kFieldRoom) : std::nullopt;
    const auto weightText = numberText ? fields.token(kFieldRoom) : std::nullopt;
    if (!weightText) {
        return {std::nullopt, messages::ElementFieldsMissing()};
    }
    if (symbol->size() > kMaxSymbolLength) {
        return {std::nullopt, messages::SymbolTooLong(kMaxSymbolLength)};
    }
    const IntegerScan number = ScanInteger(*numberText);
    if (!number.found || number.length != numberText->size() || number.value <= 0) {
        return {std::nullopt, messages::AtomicNumberNotAboveZero()};
    }
    const NumberScan weight = ScanNumber(*weightText);
    if (!weight.found || weight.length != weightText->size()) {
        return {std::nullopt, messages::AtomicWeightNotWritten()};
    }
    if (!IsAcceptableAtomicWeight(weight.value)) {
        return {std::nullopt, messages::AtomicWeightNotAcceptable()};
    }
    // The entry must show again as an acceptable line: one that passes the room would vanish
    // at the next OK.
    const Element element{std::string(*symbol), number.value, weight.value};
    const std::size_t longest = RulesOf(TableKind::kElements).longestLine;
    if (ElementLine(element).size() > longest) {
        return {std::nullopt, messages::LineLongerThan(longest)};
    }
    return {element, {}};
}

struct NamedFormula {
    std::string name;
    std::string formula;
};

LineReading<NamedFormula> ReadNamedLine(std::string_view line, std::size_t nameRoom,
                                        std::size_t longestName) {
    LineFields fields(line);
    const auto name = fields.token(nameRoom);
    const auto formula = name ? fields.token(kFieldRoom) : std::nullopt;
    if (!name) {
        // A name past its room reads as no name at all.
        const bool anyToken = LineFields(line).token(kFieldRoom).has_value();
        return {std::nullopt,
                anyToken ? messages::NameTooLong(longestName) : messages::NameAndFormulaMissing()};
    }
    // The filler's "+" stands where a line gives no formula.
    if (!formula || *formula == "+") {
        return {std::nullopt, messages::NameAndFormulaMissing()};
    }
    if (name->size() > longestName) {
        return {std::nullopt, messages::NameTooLong(longestName)};
    }
    if (!IsAcceptableToken(*name, false)) {
        return {std::nullopt, messages::NameNotAcceptable()};
    }
    if (!IsAcceptableToken(*formula, true)) {
        return {std::nullopt, messages::FormulaNotAcceptable()};
    }
    return {NamedFormula{std::string(*name), std::string(*formula)}, {}};
}

// The line of an element kept before with the same symbol as the one just stored, or 0.
int EarlierLineOfSymbol(const TableEdit& edit, const std::vector<int>& symbolLines) {
    if (edit.elements.empty()) {
        return 0;
    }
    const std::string& symbol = edit.elements.back().symbol;
    for (std::size_t k = 0; k + 1 < edit.elements.size() && k < symbolLines.size(); ++k) {
        if (edit.elements[k].symbol == symbol) {
            return symbolLines[k];
        }
    }
    return 0;
}

std::size_t EntryCount(const TableEdit& edit, TableKind kind) {
    switch (kind) {
        case TableKind::kElements:
            return edit.elements.size();
        case TableKind::kAbbreviations:
            return edit.abbreviations.size();
        case TableKind::kSolvents:
            return edit.solvents.size();
    }
    return 0;
}

void DropLastEntry(TableKind kind, TableEdit& edit) {
    switch (kind) {
        case TableKind::kElements:
            edit.elements.pop_back();
            break;
        case TableKind::kAbbreviations:
            edit.abbreviations.pop_back();
            break;
        case TableKind::kSolvents:
            edit.solvents.pop_back();
            break;
    }
}

// Judges one line and stores it when acceptable; the rule it breaks when it was dropped.
std::optional<Message> StoreLine(TableKind kind, std::string_view line, TableEdit& edit) {
    switch (kind) {
        case TableKind::kElements: {
            LineReading<Element> read = ReadElementLine(line);
            if (!read.entry) {
                return std::move(read.rule);
            }
            edit.elements.push_back(std::move(*read.entry));
            return std::nullopt;
        }
        case TableKind::kAbbreviations:
        case TableKind::kSolvents: {
            const bool abbreviation = kind == TableKind::kAbbreviations;
            LineReading<NamedFormula> read =
                abbreviation
                    ? ReadNamedLine(line, kMaxAbbreviationNameLength, kMaxAbbreviationNameLength)
                    : ReadNamedLine(line, kFieldRoom, kMaxSolventNameLength);
            if (!read.entry) {
                return std::move(read.rule);
            }
            if (abbreviation) {
                edit.abbreviations.push_back(
                    {std::move(read.entry->name), std::move(read.entry->formula)});
            } else {
                Solvent solvent;
                solvent.name = std::move(read.entry->name);
                solvent.formula = std::move(read.entry->formula);
                edit.solvents.push_back(std::move(solvent));
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

const TableRules& RulesOf(TableKind kind) {
    return kRules[static_cast<std::size_t>(kind)];
}

std::string TableText(TableKind kind, const ElementTable& elements, const SolventTable& solvents) {
    std::string text;
    switch (kind) {
        case TableKind::kElements:
            for (const Element& e : elements.elements) {
                text += ElementLine(e) + "\n";
            }
            break;
        case TableKind::kAbbreviations:
            for (const Abbreviation& a : elements.abbreviations) {
                text += a.name + "\t" + a.formula + "\r\n";
            }
            break;
        case TableKind::kSolvents:
            for (const Solvent& s : solvents.solvents) {
                text += s.name + "\t" + s.formula + "\r\n";
            }
            break;
    }
    return text;
}

TableEdit ReadTableText(TableKind kind, std::string_view text) {
    const TableRules& rules = RulesOf(kind);
    TableEdit edit;
    std::string line;
    std::size_t start = 0;
    int lineNumber = 0;
    std::vector<int> symbolLines;  // the line of each element kept
    // The text ends as if a line feed followed it, so its last line is read too.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const auto leaveOut = [&](Message rule) {
            constexpr std::string_view kBlank = " \t\r";
            const std::size_t first = piece.find_first_not_of(kBlank);
            if (first != std::string_view::npos) {
                const std::size_t last = piece.find_last_not_of(kBlank);
                edit.leftOut.push_back({lineNumber,
                                        std::string(piece.substr(first, last - first + 1)),
                                        std::move(rule)});
            }
        };
        // A line longer than its room is dropped like any other bad line.
        if (piece.size() < rules.shortestLine) {
            leaveOut(messages::LineShorterThan(rules.shortestLine));
            continue;
        }
        if (piece.size() > rules.longestLine) {
            leaveOut(messages::LineLongerThan(rules.longestLine));
            continue;
        }
        line.assign(piece);
        line += rules.filler;
        if (std::optional<Message> broken = StoreLine(kind, line, edit)) {
            leaveOut(std::move(*broken));
        } else if (const int first = EarlierLineOfSymbol(edit, symbolLines);
                   kind == TableKind::kElements && first > 0) {
            // A symbol twice would leave which line a formula's symbol means to the lookup.
            DropLastEntry(kind, edit);
            leaveOut(messages::SymbolOnLineAlready(first));
        } else if (EntryCount(edit, kind) > static_cast<std::size_t>(rules.capacity)) {
            // The table is full: this line and every acceptable one after it stay out.
            DropLastEntry(kind, edit);
            edit.capacityExceeded = true;
        } else if (kind == TableKind::kElements) {
            symbolLines.push_back(lineNumber);
        }
    }
    return edit;
}

EditedTables ApplyTableEdit(TableKind kind, TableEdit edit, ElementTable elements,
                            SolventTable solvents, bool ignoreCase) {
    switch (kind) {
        case TableKind::kElements:
            elements.elements = std::move(edit.elements);
            UpdateSpecialIndexes(elements);
            break;
        case TableKind::kAbbreviations:
            elements.abbreviations = std::move(edit.abbreviations);
            break;
        case TableKind::kSolvents:
            solvents.solvents = std::move(edit.solvents);
            // Past the shared work bound a solvent carries its refusal and says it when used.
            static_cast<void>(ComputeSolventCounts(elements, solvents, ignoreCase));
            break;
    }
    return {std::move(elements), std::move(solvents)};
}

std::optional<Message> UnreadableFormula(TableKind kind, const TableEdit& edit,
                                         const ElementTable& elements, bool ignoreCase) {
    if (kind == TableKind::kAbbreviations) {
        std::vector<Message> unreadable =
            UnreadableAbbreviations(edit.abbreviations, elements, ignoreCase, true);
        if (!unreadable.empty()) {
            return std::move(unreadable.front());
        }
    } else if (kind == TableKind::kSolvents) {
        for (std::size_t row = 1; row < edit.solvents.size(); ++row) {
            const Solvent& solvent = edit.solvents[row];
            if (auto refusal = ParseFormula(solvent.formula, elements, ignoreCase).refusal) {
                return messages::SolventNotReadable(solvent.name, *refusal);
            }
        }
    }
    return std::nullopt;
}

bool ElementListIsUsable(const std::vector<Element>& elements) {
    const auto has = [&elements](int atomicNumber) {
        return std::any_of(elements.begin(), elements.end(), [atomicNumber](const Element& e) {
            return e.atomicNumber == atomicNumber;
        });
    };
    return elements.size() >= 2 && elements[0].atomicNumber == 6 && elements[1].atomicNumber == 1 &&
           has(7) && has(8);
}

}  // namespace carvex
