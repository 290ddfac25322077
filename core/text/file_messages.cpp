/*
 * Builds the messages shown when a file or the data file cannot be opened, read, written or used.
 * Each function fills a fixed English template, and names, paths and typed values go in through
 * Verbatim. Many functions take another Message as the problem or reason, so callers nest them.
 * For example, a reason from NotARegularFile or SystemError can go inside FileProblem, and that
 * inside OptionsNotKept, ResultsNotSaved or DefaultOptionsUsed. No state is kept between calls.
 */
#include "core/text/file_messages.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "core/text/message_words.h"
#include "core/text/messages.h"
#include "core/text/number_text.h"

namespace carvex::messages {

Message OptionsNotKept(const Message& problem) {
    return Words(CARVEX_TEXT("The options could not be kept for the next start: %1"), {problem});
}

Message ResultsNotSaved(const Message& problem) {
    return Words(CARVEX_TEXT("The results were not saved: %1"), {problem});
}

Message CannotOpen(std::string_view name, const Message& reason) {
    return Words(CARVEX_TEXT("Cannot open %1: %2"), {Verbatim(name), reason});
}

// Only directory, fifo and socket have their own wording. Every other value falls to the device
// text, including regular, symlink, not_found and unknown, so a caller that passes one of those
// still gets "a device, not a regular file".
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

// Whole mebibytes are shown in MiB and anything else in exact bytes. For example, 2097152 leaves
// no remainder by 1048576 and gives "larger than 2 MiB", while 1500000 leaves a remainder and is
// given in bytes. Zero also leaves no remainder and reads as 0 MiB.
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

// std::generic_category reads the code as a POSIX errno value. Message::Verbatim has no template,
// so Text returns this system text unchanged under any translator.
Message SystemError(int code) {
    return Message::Verbatim(std::generic_category().message(code));
}

Message FileProblem(std::string_view name, const Message& reason) {
    return Words(CARVEX_TEXT("%1: %2"), {Verbatim(name), reason});
}

Message DefaultOptionsUsed(const Message& problem) {
    // The problem comes first, and the note that defaults are in use follows on its own line.
    return Words(CARVEX_TEXT("%1\nThe options are the defaults."), {problem});
}

Message NotTheDataFormat() {
    return Words(CARVEX_TEXT("the data does not follow the file's format here"));
}

Message DataFileError(const Message& problem) {
    return Words(CARVEX_TEXT("I/O Error CVX.dat\n%1"), {problem});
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

// The line number is widened to std::uint64_t, the type LargerThan also hands to Number.
Message SymbolListedTwice(std::string_view symbol, int firstLine) {
    return Words(CARVEX_TEXT("%1 is listed a second time (first on line %2)."),
                 {Verbatim(symbol), Number(static_cast<std::uint64_t>(firstLine))});
}

Message EndsInsideALine() {
    return Words(CARVEX_TEXT("the file ends inside this line: it may have been cut short"));
}

// The weight is the text as written, not a parsed number, so the message repeats exactly what the
// data file holds. The 1000 in the wording matches kMaxAtomicWeight in limits.h, so a change to
// one needs the same change in the other.
Message AtomicWeightOutOfRange(std::string_view symbol, std::string_view weight) {
    return Words(CARVEX_TEXT("The atomic weight of %1, %2, is not above 0 and below 1000."),
                 {Verbatim(symbol), Verbatim(weight)});
}

Message SolventsTooLongToRead() {
    return Words(
        CARVEX_TEXT("The solvent formulas together nest their groups too deeply to be read."));
}

}  // namespace carvex::messages
