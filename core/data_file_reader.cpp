#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "core/data_file.h"
#include "core/file_messages.h"
#include "core/formula_parser.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/regular_file.h"
#include "core/utf8_path.h"
#include "core/words.h"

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

// Where reading stopped, for the caller to say with the file's name and line.
Status Damaged() {
    return {FailureKind::kDataFile, Message()};
}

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

bool ReadElements(TokenReader& tokens, int count, ElementTable& table, Message& problem) {
    std::vector<int> lines;  // of each element's symbol
    for (int i = 0; i < count; ++i) {
        const auto symbol = tokens.next(kMaxSymbolLength);
        const int line = tokens.line();
        const auto number = tokens.next(kMaxNumberToken);
        const auto weight = tokens.next(kMaxNumberToken);
        if (!symbol || !number || !weight) {
            return false;
        }
        // A number is its whole token: 12,011 or 12.5x read as far as they go would be another
        // weight without a word.
        const IntegerScan atomicNumber = ScanInteger(*number);
        const NumberScan atomicWeight = ScanNumber(*weight);
        if (!atomicNumber.found || atomicNumber.length != number->size()) {
            problem = messages::AtomicNumberNotANumber(*symbol, *number);
            return false;
        }
        if (!atomicWeight.found || atomicWeight.length != weight->size()) {
            problem = messages::AtomicWeightNotANumber(*symbol, *weight);
            return false;
        }
        // With a symbol twice, which line a formula's symbol meant would depend on the lookup.
        const int before = ElementPosition(table, *symbol);
        if (before >= 0) {
            problem = messages::SymbolListedTwice(*symbol, lines[static_cast<std::size_t>(before)]);
            return false;
        }
        lines.push_back(line);
        // Every percentage divides by weights: one of 0, below or 1e308 would make them all
        // nonsense, nan or inf.
        if (!IsAcceptableAtomicWeight(atomicWeight.value)) {
            problem = messages::AtomicWeightOutOfRange(*symbol, *weight);
            return false;
        }
        table.elements.push_back({*symbol, atomicNumber.value, atomicWeight.value});
    }
    return true;
}

// Abbreviations and solvents are both records of a name and a formula.
template <class Store>
bool ReadNamedFormulas(TokenReader& tokens, int count, std::size_t maxNameLength, Store store) {
    for (int i = 0; i < count; ++i) {
        auto name = tokens.next(maxNameLength);
        auto formula = tokens.next(kMaxFormulaLength);
        if (!name || !formula) {
            return false;
        }
        store(std::move(*name), std::move(*formula));
    }
    return true;
}

// One list of the file: its count, the capacity test, then the records. Nothing on success.
template <class ReadRecords>
std::optional<Status> ReadList(TokenReader& tokens, int capacity, const char* tooMany,
                               ReadRecords readRecords) {
    const CountRead count = ReadCount(tokens);
    if (!count.ok) {
        return Damaged();
    }
    if (count.count > capacity) {
        return Status{FailureKind::kDataFile, Message::Verbatim(tooMany)};
    }
    if (!readRecords(count.count)) {
        return Damaged();
    }
    return std::nullopt;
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
    DataFileReading read;
    ElementTable& nextElements = read.elements;
    SolventTable& nextSolvents = read.solvents;

    Message problem;  // what made the load fail, where more can be said than the I/O error
    auto failure = ReadList(tokens, kMaxElements, kTooManyElements, [&](int count) {
        return ReadElements(tokens, count, nextElements, problem);
    });
    if (!failure) {
        UpdateSpecialIndexes(nextElements);
        failure = ReadList(tokens, kMaxAbbreviations, kTooManyAbbreviations, [&](int count) {
            return ReadNamedFormulas(
                tokens, count, kMaxAbbreviationNameLength,
                [&](std::string name, std::string formula) {
                    nextElements.abbreviations.push_back({std::move(name), std::move(formula)});
                });
        });
    }
    if (!failure) {
        failure = ReadList(tokens, kMaxSolvents, kTooManySolvents, [&](int count) {
            return ReadNamedFormulas(tokens, count, kMaxSolventNameLength,
                                     [&](std::string name, std::string formula) {
                                         Solvent solvent;
                                         solvent.name = std::move(name);
                                         solvent.formula = std::move(formula);
                                         nextSolvents.solvents.push_back(std::move(solvent));
                                     });
        });
    }
    // "cvx.dat: line 3: ..." for the line where reading stopped.
    const auto damaged = [&](const Message& what) -> DataFileReading {
        const Message where = messages::OnLine(tokens.line(), what);
        return {{FailureKind::kDataFile,
                 messages::DataFileError(source.empty() ? where
                                                        : messages::FileProblem(source, where))},
                {},
                {}};
    };
    if (failure) {
        if (!failure->message().empty()) {
            return {*failure, {}, {}};  // over a table's capacity, in words of its own
        }
        return damaged(problem.empty() ? messages::NotTheDataFormat() : problem);
    }
    if (tokens.endedInsideALine()) {
        return damaged(messages::EndsInsideALine());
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
