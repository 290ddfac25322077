#include <exception>
#include <fstream>
#include <optional>
#include <streambuf>
#include <string>

#include "core/data_file.h"
#include "core/formula_parser.h"
#include "core/limits.h"
#include "core/number_text.h"

namespace carvex {
namespace {

bool IsSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Whitespace-separated tokens of the data file. A token is never read beyond one byte more
// than the longest field, so a huge token costs no memory.
class TokenReader {
  public:
    explicit TokenReader(std::istream& in) : m_buffer(in.rdbuf()) {}

    // The next token, or nothing at the end of the data or when the token is longer than
    // maxLength.
    std::optional<std::string> next(std::size_t maxLength) {
        if (m_buffer == nullptr) {
            return std::nullopt;
        }
        using Traits = std::streambuf::traits_type;
        int c = m_buffer->sgetc();
        while (c != Traits::eof() && IsSpace(c)) {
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
        return token;
    }

  private:
    std::streambuf* m_buffer;
};

// Long enough for any count or number a sound file holds.
constexpr std::size_t kMaxNumberToken = 64;

OperationResult IoError() {
    return {1, kDataFileIoError};
}

struct CountRead {
    bool ok = false;
    int count = 0;
};

// A count that is not a number reads as 0: that list is empty and reading goes on.
CountRead ReadCount(TokenReader& tokens) {
    const auto token = tokens.next(kMaxNumberToken);
    if (!token) {
        return {};
    }
    return {true, ParseInteger(*token)};
}

bool ReadElements(TokenReader& tokens, int count, ElementTable& table) {
    for (int i = 0; i < count; ++i) {
        const auto symbol = tokens.next(kMaxSymbolLength);
        const auto number = tokens.next(kMaxNumberToken);
        const auto weight = tokens.next(kMaxNumberToken);
        if (!symbol || !number || !weight) {
            return false;
        }
        const IntegerScan atomicNumber = ScanInteger(*number);
        const NumberScan atomicWeight = ScanNumber(*weight);
        if (!atomicNumber.found || !atomicWeight.found) {
            return false;
        }
        table.elements.push_back({*symbol, atomicNumber.value, atomicWeight.value});
    }
    return true;
}

bool ReadAbbreviations(TokenReader& tokens, int count, ElementTable& table) {
    for (int i = 0; i < count; ++i) {
        auto name = tokens.next(kMaxAbbreviationNameLength);
        auto formula = tokens.next(kMaxFormulaLength);
        if (!name || !formula) {
            return false;
        }
        table.abbreviations.push_back({std::move(*name), std::move(*formula)});
    }
    return true;
}

bool ReadSolvents(TokenReader& tokens, int count, SolventTable& table) {
    for (int i = 0; i < count; ++i) {
        auto name = tokens.next(kMaxSolventNameLength);
        auto formula = tokens.next(kMaxFormulaLength);
        if (!name || !formula) {
            return false;
        }
        Solvent solvent;
        solvent.name = std::move(*name);
        solvent.formula = std::move(*formula);
        table.solvents.push_back(std::move(solvent));
    }
    return true;
}

}  // namespace

void ComputeSolventCounts(const ElementTable& elements, SolventTable& solvents,
                          Composition& scratch, int ignoreCase) {
    for (Solvent& solvent : solvents.solvents) {
        // The parser rewrites its text; the table keeps the formula as typed.
        std::string work = solvent.formula;
        ParseFormula(scratch, elements, work, ignoreCase);
        solvent.counts.fill(0.0);
        for (int j = 0; j < elements.elementCount(); ++j) {
            const auto column = static_cast<std::size_t>(j);
            solvent.counts[column] = scratch.counts[column];
            scratch.counts[column] = 0.0;
        }
    }
}

OperationResult ReadDataStream(std::istream& in, ElementTable& elements, SolventTable& solvents,
                               Composition& scratch, int ignoreCase) {
    TokenReader tokens(in);
    // Built aside and swapped in whole, so a failed load never leaves a half-filled table.
    ElementTable nextElements;
    nextElements.nitrogenIndex = elements.nitrogenIndex;
    nextElements.oxygenIndex = elements.oxygenIndex;
    SolventTable nextSolvents;

    const CountRead elementCount = ReadCount(tokens);
    if (!elementCount.ok) {
        return IoError();
    }
    if (elementCount.count > kMaxElements) {
        return {1, kTooManyElements};
    }
    if (!ReadElements(tokens, elementCount.count, nextElements)) {
        return IoError();
    }
    UpdateSpecialIndexes(nextElements);

    const CountRead abbreviationCount = ReadCount(tokens);
    if (!abbreviationCount.ok) {
        return IoError();
    }
    if (abbreviationCount.count > kMaxAbbreviations) {
        return {1, kTooManyAbbreviations};
    }
    if (!ReadAbbreviations(tokens, abbreviationCount.count, nextElements)) {
        return IoError();
    }

    const CountRead solventCount = ReadCount(tokens);
    if (!solventCount.ok) {
        return IoError();
    }
    if (solventCount.count > kMaxSolvents) {
        return {1, kTooManySolvents};
    }
    if (!ReadSolvents(tokens, solventCount.count, nextSolvents)) {
        return IoError();
    }

    ComputeSolventCounts(nextElements, nextSolvents, scratch, ignoreCase);
    elements = std::move(nextElements);
    solvents = std::move(nextSolvents);
    return {};
}

OperationResult ReadDataFile(const std::filesystem::path& path, ElementTable& elements,
                             SolventTable& solvents, Composition& scratch, int ignoreCase) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return IoError();
    }
    try {
        return ReadDataStream(in, elements, solvents, scratch, ignoreCase);
    } catch (const std::exception&) {
        // The stream library reports a failed read (a directory, a disk error) by throwing.
        return IoError();
    }
}

OperationResult LoadReferenceData(const std::filesystem::path& path, Composition& main,
                                  ElementTable& elements, SolventTable& solvents,
                                  Composition& scratch, int ignoreCase) {
    OperationResult result = ReadDataFile(path, elements, solvents, scratch, ignoreCase);
    if (!result.ok()) {
        return result;
    }
    ClearComposition(main);
    return result;
}

}  // namespace carvex
