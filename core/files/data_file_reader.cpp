#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "core/chemistry/formula_parser.h"
#include "core/files/data_file.h"
#include "core/files/regular_file.h"
#include "core/text/file_messages.h"
#include "core/text/limits.h"
#include "core/text/messages.h"
#include "core/text/number_text.h"
#include "core/text/utf8_path.h"
#include "core/text/words.h"

namespace carvex {
namespace {

bool IsSpace(int c) {
    return IsCBlankOrZero(std::streambuf::traits_type::to_char_type(c));
}

// Whitespace-separated tokens of the data file. A token is never read beyond one byte more
// than the longest field, so a huge token costs no memory.
class TokenReader {
  public:
    explicit TokenReader(std::istream& in) : m_buffer(in.rdbuf()) {}

    // The line the last token began on, or where the data ended.
    int line() const { return m_line; }
    // Whether the data ended right after the last token, with no line end: a file cut short
    // inside its last line, whose last token may be cut too (CS2 read as CS).
    bool endedInsideALine() const { return m_endedInsideALine; }

    // The next token, or nothing at the end of the data or when the token is longer than
    // maxLength.
    std::optional<std::string> next(std::size_t maxLength) {
        if (m_buffer == nullptr) {
            return std::nullopt;
        }
        using Traits = std::streambuf::traits_type;
        int c = m_buffer->sgetc();
        while (c != Traits::eof() && IsSpace(c)) {
            m_line += c == '\n' ? 1 : 0;
            c = m_buffer->snextc();
        }
        std::string token;
        while (c != Traits::eof() && !IsSpace(c)) {
            if (token.size() == maxLength) {
                return std::nullopt;
            }
            token += Traits::to_char_type(c);
            c = m_buffer->snextc();
        }
        if (token.empty()) {
            return std::nullopt;
        }
        m_endedInsideALine = c == Traits::eof();
        return token;
    }

  private:
    std::streambuf* m_buffer;
    int m_line = 1;
    bool m_endedInsideALine = false;
};

// Long enough for any number the writer produces (the largest weight has 309 integer digits and
// six decimals) and for any count or number a sound file holds.
constexpr std::size_t kMaxNumberToken = 512;

// The failure of a file whose data stops making sense where the tokens stand: "cvx.dat: line 3:
// ..." inside the data file's error.
class Damage {
  public:
    Damage(const TokenReader& tokens, std::string_view source)
        : m_tokens(tokens), m_source(source) {}

    Status operator()(const Message& what = messages::NotTheDataFormat()) const {
        const Message where = messages::OnLine(m_tokens.line(), what);
        return {FailureKind::kDataFile,
                messages::DataFileError(m_source.empty() ? where
                                                         : messages::FileProblem(m_source, where))};
    }

  private:
    const TokenReader& m_tokens;
    std::string_view m_source;
};

struct CountRead {
    bool ok = false;
    int count = 0;
};

// A count that is not a number means a damaged file: read as 0, it would shift every later
// token into the wrong list and the program would run with tables silently emptied.
CountRead ReadCount(TokenReader& tokens) {
    const auto token = tokens.next(kMaxNumberToken);
    if (!token) {
        return {};
    }
    const IntegerScan count = ScanInteger(*token);
    return {count.found && count.length == token->size(), count.value};
}

Status ReadElements(TokenReader& tokens, int count, ElementTable& table, const Damage& damaged) {
    std::vector<int> lines;  // of each element's symbol
    for (int i = 0; i < count; ++i) {
        const auto symbol = tokens.next(kMaxSymbolLength);
        const int line = tokens.line();
        const auto number = tokens.next(kMaxNumberToken);
        const auto weight = tokens.next(kMaxNumberToken);
        if (!symbol || !number || !weight) {
            return damaged();
        }
        // A number is its whole token: 12,011 or 12.5x read as far as they go would be another
        // weight without a word.
        const IntegerScan atomicNumber = ScanInteger(*number);
        const NumberScan atomicWeight = ScanNumber(*weight);
        if (!atomicNumber.found || atomicNumber.length != number->size()) {
            return damaged(messages::AtomicNumberNotANumber(*symbol, *number));
        }
        if (!atomicWeight.found || atomicWeight.length != weight->size()) {
            return damaged(messages::AtomicWeightNotANumber(*symbol, *weight));
        }
        // With a symbol twice, which line a formula's symbol meant would depend on the lookup.
        const int before = ElementPosition(table, *symbol);
        if (before >= 0) {
            return damaged(
                messages::SymbolListedTwice(*symbol, lines[static_cast<std::size_t>(before)]));
        }
        lines.push_back(line);
        // Every percentage divides by weights: one of 0, below or 1e308 would make them all
        // nonsense, nan or inf.
        if (!IsAcceptableAtomicWeight(atomicWeight.value)) {
            return damaged(messages::AtomicWeightOutOfRange(*symbol, *weight));
        }
        table.elements.push_back({*symbol, atomicNumber.value, atomicWeight.value});
    }
    return {};
}

// Abbreviations and solvents are both records of a name and a formula.
template <class Store>
Status ReadNamedFormulas(TokenReader& tokens, int count, std::size_t maxNameLength,
                         const Damage& damaged, Store store) {
    for (int i = 0; i < count; ++i) {
        auto name = tokens.next(maxNameLength);
        auto formula = tokens.next(kMaxFormulaLength);
        if (!name || !formula) {
            return damaged();
        }
        store(std::move(*name), std::move(*formula));
    }
    return {};
}

// One list of the file: its count, the capacity test, then the records. A list over its
// capacity is refused in words of its own, before any record is read.
template <class ReadRecords>
Status ReadList(TokenReader& tokens, int capacity, const char* tooMany, const Damage& damaged,
                ReadRecords readRecords) {
    const CountRead count = ReadCount(tokens);
    if (!count.ok) {
        return damaged();
    }
    if (count.count > capacity) {
        return {FailureKind::kDataFile, Message::Verbatim(tooMany)};
    }
    return readRecords(count.count);
}

}  // namespace

bool ComputeSolventCounts(const ElementTable& elements, SolventTable& solvents, bool ignoreCase) {
    ExpansionBudget budget{kMaxExpansionWork};
    for (std::size_t row = 0; row < solvents.solvents.size(); ++row) {
        Solvent& solvent = solvents.solvents[row];
        // Row 0 stands for no solvent; its formula is a placeholder.
        ParsedFormula parsed = row == 0
                                   ? ParsedFormula{}
                                   : ParseFormula(solvent.formula, elements, ignoreCase, budget);
        solvent.counts = parsed.counts;
        solvent.problem = parsed.refusal.value_or(Message());
    }
    return !budget.exhausted;
}

std::vector<Message> UnreadableAbbreviations(const std::vector<Abbreviation>& abbreviations,
                                             const ElementTable& elements, bool ignoreCase,
                                             bool firstOnly) {
    std::vector<Message> found;
    ElementTable symbolsOnly = elements;
    symbolsOnly.abbreviations.clear();
    for (const Abbreviation& abbreviation : abbreviations) {
        const ParsedFormula parsed = ParseFormula(abbreviation.formula, symbolsOnly, ignoreCase);
        if (parsed.refusal) {
            found.push_back(messages::AbbreviationNotReadable(abbreviation.name, *parsed.refusal));
            if (firstOnly) {
                break;
            }
        }
    }
    return found;
}

std::vector<Message> UnreadableEntries(const ElementTable& elements, const SolventTable& solvents,
                                       bool ignoreCase) {
    std::vector<Message> found =
        UnreadableAbbreviations(elements.abbreviations, elements, ignoreCase);
    for (const Solvent& solvent : solvents.solvents) {
        if (!solvent.problem.empty()) {
            found.push_back(messages::SolventNotReadable(solvent.name, solvent.problem));
        }
    }
    return found;
}

namespace {

// The tables of a file named `source` (empty for a stream without a name).
DataFileReading ReadTables(std::istream& in, bool ignoreCase, std::string_view source) {
    TokenReader tokens(in);
    const Damage damaged(tokens, source);
    DataFileReading read;
    ElementTable& nextElements = read.elements;
    SolventTable& nextSolvents = read.solvents;

    Status failure = ReadList(tokens, kMaxElements, kTooManyElements, damaged, [&](int count) {
        return ReadElements(tokens, count, nextElements, damaged);
    });
    if (failure.ok()) {
        UpdateSpecialIndexes(nextElements);
        failure =
            ReadList(tokens, kMaxAbbreviations, kTooManyAbbreviations, damaged, [&](int count) {
                return ReadNamedFormulas(
                    tokens, count, kMaxAbbreviationNameLength, damaged,
                    [&](std::string name, std::string formula) {
                        nextElements.abbreviations.push_back({std::move(name), std::move(formula)});
                    });
            });
    }
    if (failure.ok()) {
        failure = ReadList(tokens, kMaxSolvents, kTooManySolvents, damaged, [&](int count) {
            return ReadNamedFormulas(tokens, count, kMaxSolventNameLength, damaged,
                                     [&](std::string name, std::string formula) {
                                         Solvent solvent;
                                         solvent.name = std::move(name);
                                         solvent.formula = std::move(formula);
                                         nextSolvents.solvents.push_back(std::move(solvent));
                                     });
        });
    }
    if (failure.ok() && tokens.endedInsideALine()) {
        failure = damaged(messages::EndsInsideALine());
    }
    if (!failure.ok()) {
        return {std::move(failure), {}, {}};
    }
    if (!ComputeSolventCounts(nextElements, nextSolvents, ignoreCase)) {
        return {
            {FailureKind::kDataFile, messages::DataFileError(messages::SolventsTooLongToRead())},
            {},
            {}};
    }
    return read;
}

}  // namespace

DataFileReading ReadDataStream(std::istream& in, bool ignoreCase) {
    return ReadTables(in, ignoreCase, {});
}

DataFileReading ReadDataFile(const std::filesystem::path& path, bool ignoreCase) {
    FileContents contents = ReadRegularFile(path, kMaxTableFileBytes);
    if (!contents.status.ok()) {
        // Missing, unreadable, a device, a FIFO or a huge file in its place: say which file and
        // why.
        return {{FailureKind::kDataFile, messages::DataFileError(messages::FileProblem(
                                             Utf8FromPath(path), contents.status.message()))},
                {},
                {}};
    }
    std::istringstream in(std::move(contents.bytes));
    return ReadTables(in, ignoreCase, Utf8FromPath(path));
}

}  // namespace carvex
