#include "core/messages.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "core/message_words.h"
#include "core/number_text.h"

namespace carvex::messages {

Message AboutNotice() {
    return Words(CARVEX_TEXT("CHN elemental analysis calculator for chemists."));
}

Message LatestVersion(std::string_view received) {
    return Words(CARVEX_TEXT("The latest version is %1."), {Verbatim(received)});
}

Message LatestVersionUnknown() {
    return Words(
        CARVEX_TEXT("The latest version could not be checked: the product's server "
                    "did not answer."));
}

Message NotInElementTable(std::string_view symbol) {
    return Words(CARVEX_TEXT("%1 is not in the element table."), {Verbatim(symbol)});
}

Message NotUnderstoodFrom(std::string_view rest) {
    return Words(CARVEX_TEXT("Not understood from \"%1\" on."), {Verbatim(rest)});
}

Message NotANumber(std::string_view field, std::string_view text) {
    return Words(CARVEX_TEXT("%1: \"%2\" is not a number."), {Verbatim(field), Verbatim(text)});
}

Message OptionsNotKept(const Message& problem) {
    return Words(CARVEX_TEXT("The options could not be kept for the next start: %1"), {problem});
}

Message TooLargeForAResult(std::string_view field, std::string_view value) {
    return Words(CARVEX_TEXT("%1: %2 is too large to give a finite result."),
                 {Verbatim(field), Verbatim(value)});
}

Message NotAPercentage(std::string_view field, std::string_view text) {
    return Words(CARVEX_TEXT("%1: \"%2\" is not between 0 and 100."),
                 {Verbatim(field), Verbatim(text)});
}

Message TooManyReplicates(std::string_view field, std::string_view text) {
    return Words(CARVEX_TEXT("%1: \"%2\" gives more than three values; give one, or two or three "
                             "separated by /."),
                 {Verbatim(field), Verbatim(text)});
}

Message TooFewFoundValues() {
    return Words(
        CARVEX_TEXT("Give at least two of the found C, H, N and S; an element not determined "
                    "is left empty (in a batch file, written as -)."));
}

Message LongerThanTheField(std::string_view field, std::size_t limit) {
    return Words(CARVEX_TEXT("%1 is longer than the %2 characters it holds."),
                 {Verbatim(field), Number(limit)});
}

Message NegativeAmount(std::string_view field, std::string_view text) {
    return Words(CARVEX_TEXT("%1: \"%2\" is negative."), {Verbatim(field), Verbatim(text)});
}

Message BatchSummaryLine(int run, int notRun, int firstLine, const Message& firstReason) {
    const auto records = static_cast<std::uint64_t>(run + notRun);
    const Message ran = Number(static_cast<std::uint64_t>(run));
    if (notRun == 0) {
        return records == 1 ? Words(CARVEX_TEXT("%1 record: %2 run."), {Number(records), ran})
                            : Words(CARVEX_TEXT("%1 records: %2 run."), {Number(records), ran});
    }
    std::vector<Message> arguments = {Number(records), ran,
                                      Number(static_cast<std::uint64_t>(notRun)),
                                      OnLine(firstLine, firstReason)};
    return records == 1
               ? Words(CARVEX_TEXT("%1 record: %2 run, %3 not run; first: %4"), arguments)
               : Words(CARVEX_TEXT("%1 records: %2 run, %3 not run; first: %4"), arguments);
}

Message OnLine(int line, const Message& what) {
    return Words(CARVEX_TEXT("line %1: %2"), {Number(static_cast<std::uint64_t>(line)), what});
}

Message InFile(std::string_view name, const Message& what) {
    return Words(CARVEX_TEXT("%1: %2"), {Verbatim(name), what});
}

Message FilesSummaryLine(int files, int run, int notRun, const Message& first) {
    const auto records = static_cast<std::uint64_t>(run + notRun);
    std::vector<Message> arguments = {Number(static_cast<std::uint64_t>(files)), Number(records),
                                      Number(static_cast<std::uint64_t>(run))};
    if (notRun == 0) {
        return records == 1 ? Words(CARVEX_TEXT("%1 files: %2 record: %3 run."), arguments)
                            : Words(CARVEX_TEXT("%1 files: %2 records: %3 run."), arguments);
    }
    arguments.push_back(Number(static_cast<std::uint64_t>(notRun)));
    arguments.push_back(first);
    return records == 1
               ? Words(CARVEX_TEXT("%1 files: %2 record: %3 run, %4 not run; first: %5"), arguments)
               : Words(CARVEX_TEXT("%1 files: %2 records: %3 run, %4 not run; first: %5"),
                       arguments);
}

std::vector<Message> RecordsNotRun(const std::vector<Message>& listed, int total) {
    std::vector<Message> lines = listed;
    if (static_cast<std::size_t>(total) > listed.size()) {
        lines.push_back(Words(CARVEX_TEXT("... and %1 more."),
                              {Number(static_cast<std::uint64_t>(total) - listed.size())}));
    }
    return lines;
}

Message OldestResultsDropped(std::size_t blocks) {
    return blocks == 1
               ? Words(CARVEX_TEXT("%1 block of the oldest results was dropped to keep the "
                                   "results within 64 MiB."),
                       {Number(blocks)})
               : Words(CARVEX_TEXT("%1 blocks of the oldest results were dropped to keep the "
                                   "results within 64 MiB."),
                       {Number(blocks)});
}

Message OlderResultsNotShown(std::uint64_t bytes) {
    // Whole units, rounded up: a few bytes never read as none.
    constexpr std::uint64_t kKiB = 1024;
    constexpr std::uint64_t kMiB = kKiB * kKiB;
    if (bytes > kMiB) {
        return Words(CARVEX_TEXT("Older results (%1 MiB) are not shown here; they are kept and "
                                 "saved with the others."),
                     {Number((bytes + kMiB - 1) / kMiB)});
    }
    return Words(CARVEX_TEXT("Older results (%1 KiB) are not shown here; they are kept and "
                             "saved with the others."),
                 {Number((bytes + kKiB - 1) / kKiB)});
}

Message ResultsNotSaved(const Message& problem) {
    return Words(CARVEX_TEXT("The results were not saved: %1"), {problem});
}

Message CannotOpen(std::string_view name, const Message& reason) {
    return Words(CARVEX_TEXT("Cannot open %1: %2"), {Verbatim(name), reason});
}

Message NotARegularFile(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::directory:
            return Words(CARVEX_TEXT("a folder, not a regular file"));
        case file_type::fifo:
            return Words(CARVEX_TEXT("a FIFO, not a regular file"));
        case file_type::socket:
            return Words(CARVEX_TEXT("a socket, not a regular file"));
        default:
            return Words(CARVEX_TEXT("a device, not a regular file"));
    }
}

Message LargerThan(std::uint64_t bytes) {
    constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
    if (bytes % kMiB != 0) {
        return Words(CARVEX_TEXT("larger than %1 bytes"), {Number(bytes)});
    }
    return Words(CARVEX_TEXT("larger than %1 MiB"), {Number(bytes / kMiB)});
}

Message FileNotRead() {
    return Words(CARVEX_TEXT("the file could not be read"));
}

Message FileReadOnly() {
    return Words(CARVEX_TEXT("the file is read-only"));
}

Message NoTemporaryFile() {
    return Words(CARVEX_TEXT("no temporary file could be made"));
}

Message WriteFailed() {
    return Words(CARVEX_TEXT("write failed"));
}

Message SystemError(int code) {
    return Message::Verbatim(std::generic_category().message(code));
}

Message FileProblem(std::string_view name, const Message& reason) {
    return Words(CARVEX_TEXT("%1: %2"), {Verbatim(name), reason});
}

Message DefaultOptionsUsed(const Message& problem) {
    return Words(CARVEX_TEXT("%1\nThe options are the defaults."), {problem});
}

Message NotTheDataFormat() {
    return Words(CARVEX_TEXT("the data does not follow the file's format here"));
}

Message DataFileError(const Message& problem) {
    return Words(CARVEX_TEXT("I/O Error CVX.dat\n%1"), {problem});
}

Message RecordsDone(std::string_view file, std::uint64_t done, std::uint64_t total) {
    return Words(CARVEX_TEXT("%1: %2 of %3 records"),
                 {Verbatim(file), Number(done), Number(total)});
}

Message AtomicWeightNotANumber(std::string_view symbol, std::string_view weight) {
    return Words(CARVEX_TEXT("The atomic weight of %1, \"%2\", is not a number (decimals take a "
                             "point)."),
                 {Verbatim(symbol), Verbatim(weight)});
}

Message AtomicNumberNotANumber(std::string_view symbol, std::string_view number) {
    return Words(CARVEX_TEXT("The atomic number of %1, \"%2\", is not a whole number."),
                 {Verbatim(symbol), Verbatim(number)});
}

Message SymbolListedTwice(std::string_view symbol, int firstLine) {
    return Words(CARVEX_TEXT("%1 is listed a second time (first on line %2)."),
                 {Verbatim(symbol), Number(static_cast<std::uint64_t>(firstLine))});
}

Message EndsInsideALine() {
    return Words(CARVEX_TEXT("the file ends inside this line: it may have been cut short"));
}

Message AtomicWeightOutOfRange(std::string_view symbol, std::string_view weight) {
    return Words(CARVEX_TEXT("The atomic weight of %1, %2, is not above 0 and below 1000."),
                 {Verbatim(symbol), Verbatim(weight)});
}

Message SolventsTooLongToRead() {
    return Words(
        CARVEX_TEXT("The solvent formulas together nest their groups too deeply to be read."));
}

Message CandidatesDone(std::uint64_t done, std::uint64_t total) {
    return Words(CARVEX_TEXT("%1 of %2 candidates searched"), {Number(done), Number(total)});
}

Message BatchCancelled(int recordsLeft) {
    const Message left = Number(static_cast<std::uint64_t>(recordsLeft));
    return recordsLeft == 1 ? Words(CARVEX_TEXT("Cancelled: %1 record not run."), {left})
                            : Words(CARVEX_TEXT("Cancelled: %1 records not run."), {left});
}

Message NoRecordCount() {
    return Words(CARVEX_TEXT("The first line must give the number of records; nothing ran."));
}

Message NothingToRun() {
    return Words(CARVEX_TEXT("The first line gives 0 records: nothing to run."));
}

Message RestNotRead(int line, int records) {
    const std::vector<Message> arguments = {
        Number(static_cast<std::uint64_t>(line)),
        Number(static_cast<std::uint64_t>(std::max(records, 0)))};
    return records == 1 ? Words(CARVEX_TEXT("The file was read no further than line %1, which is "
                                            "too long: %2 record did not run."),
                                arguments)
                        : Words(CARVEX_TEXT("The file was read no further than line %1, which is "
                                            "too long: %2 records did not run."),
                                arguments);
}

Message RecordsMissing(int recordsRead, int count) {
    return Words(CARVEX_TEXT("The file ends after %1 of its %2 records."),
                 {Number(static_cast<std::uint64_t>(recordsRead)),
                  Number(static_cast<std::uint64_t>(count))});
}

Message BatchQueued(std::string_view file) {
    return Words(CARVEX_TEXT("%1 runs as soon as the search or batch going on ends."),
                 {Verbatim(file)});
}

Message StillWorking() {
    return Words(CARVEX_TEXT("Still working: wait for the search or batch to end, or cancel it."));
}

Message LineTooLong(std::size_t maxLength) {
    return Words(CARVEX_TEXT("The line is longer than %1 characters."), {Number(maxLength)});
}

Message FieldTooLong(std::size_t field, std::size_t maxLength) {
    return Words(CARVEX_TEXT("Field %1 is longer than %2 characters."),
                 {Number(field), Number(maxLength)});
}

Message ModeNotKnown() {
    return Words(CARVEX_TEXT(
        "The mode must be 0 (calculation), 1 (CHN estimation) or 2 (CHNS estimation)."));
}

Message Cancelled() {
    return Words(CARVEX_TEXT("Cancelled."));
}

Message NoFormula() {
    return Words(CARVEX_TEXT("No formula given."));
}

Message NoCarbonOrHydrogen(std::string_view formula) {
    return Words(CARVEX_TEXT("%1 holds no carbon or hydrogen."), {Verbatim(formula)});
}

Message NoAmountComesNear() {
    return Words(CARVEX_TEXT("No amounts within the ranges come near the found values."));
}

Message SolventNotReadable(std::string_view name, const Message& problem) {
    return Words(CARVEX_TEXT("The formula of the solvent %1 cannot be read: %2"),
                 {Verbatim(name), problem});
}

Message AbbreviationNotReadable(std::string_view name, const Message& problem) {
    return Words(CARVEX_TEXT("The formula of the abbreviation %1 cannot be read: %2"),
                 {Verbatim(name), problem});
}

Message LinesLeftOut(const std::vector<Message>& listed, std::size_t total) {
    Message lines = listed.front();
    for (std::size_t i = 1; i < listed.size(); ++i) {
        lines = Words(CARVEX_TEXT("%1\n%2"), {lines, listed[i]});
    }
    if (total > listed.size()) {
        lines =
            Words(CARVEX_TEXT("%1\n%2"),
                  {lines, Words(CARVEX_TEXT("... and %1 more."), {Number(total - listed.size())})});
    }
    return Words(CARVEX_TEXT("These lines break the table's rules and would be left out:\n%1\n\n"
                             "Save the table without them?"),
                 {lines});
}

Message AtomicWeights(const std::vector<std::string>& editedSymbols) {
    if (editedSymbols.empty()) {
        return Words(CARVEX_TEXT("Atomic weights: CIAAW 2021 (2024 revisions)."));
    }
    constexpr std::size_t kNamed = 3;
    std::vector<Message> named;
    for (std::size_t i = 0; i < editedSymbols.size() && i < kNamed; ++i) {
        named.push_back(Verbatim(editedSymbols[i]));
    }
    if (editedSymbols.size() > kNamed) {
        named.push_back(Words(CARVEX_TEXT("%1 more"), {Number(editedSymbols.size() - kNamed)}));
    }
    return Words(CARVEX_TEXT("Atomic weights: CIAAW 2021 (2024 revisions); edited: %1."),
                 {ListOf(named)});
}

Message NotASolvent(std::string_view name, const std::vector<std::string>& meant) {
    if (meant.empty()) {
        return Words(CARVEX_TEXT("%1 is not a solvent of the table."), {Verbatim(name)});
    }
    std::string names;
    for (const std::string& one : meant) {
        names += (names.empty() ? "" : ", ") + one;
    }
    return Words(CARVEX_TEXT("%1 is not a solvent of the table (%2?)."),
                 {Verbatim(name), Verbatim(names)});
}

Message WaterIsNoSolvent(std::string_view name) {
    return Words(CARVEX_TEXT("%1 is not a solvent of the table: water has fields of its own."),
                 {Verbatim(name)});
}

Message WaterNotUsed(int records, int firstLine) {
    const Message count = Number(static_cast<std::uint64_t>(records));
    const Message line = Number(static_cast<std::uint64_t>(firstLine));
    return records == 1
               ? Words(CARVEX_TEXT("Water is off: the water given in %1 record was not used "
                                   "(line %2)."),
                       {count, line})
               : Words(CARVEX_TEXT("Water is off: the water given in %1 records was not used "
                                   "(first: line %2)."),
                       {count, line});
}

Message WaterRatioNotUsed() {
    return Words(CARVEX_TEXT("The water ratio is not used: Water is not checked."));
}

Message FormulaSplitByBlanks(std::string_view fields) {
    return Words(CARVEX_TEXT("A formula cannot hold blanks in a batch file: \"%1\"."),
                 {Verbatim(fields)});
}

Message SettingNotUnderstood(std::string_view line) {
    return Words(CARVEX_TEXT("not understood, the default is used: \"%1\""), {Verbatim(line)});
}

}  // namespace carvex::messages
