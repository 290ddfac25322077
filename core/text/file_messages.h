#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/message.h"

// Files on disk and the data file: why one cannot be read, written or used.
namespace carvex::messages {

// "The options could not be kept for the next start: cvx.tmp: Permission denied"
Message OptionsNotKept(const Message& problem);
// "The results were not saved: /home/ana/r.txt: the file is read-only"
Message ResultsNotSaved(const Message& problem);
// "Cannot open compounds.txt: No such file or directory"
Message CannotOpen(std::string_view name, const Message& reason);
// "a FIFO, not a regular file": what stands where a regular file was expected, in words a user
// knows (a folder, a FIFO, a socket, or a device for anything else).
Message NotARegularFile(std::filesystem::file_type type);
// "larger than 1 MiB"
Message LargerThan(std::uint64_t bytes);
// "the file could not be read"
Message FileNotRead();
// "the file is read-only"
Message FileReadOnly();
// "no temporary file could be made"
Message NoTemporaryFile();
// "write failed"
Message WriteFailed();
// A system's own words for an error number, as the system gives them.
Message SystemError(int code);
// "/home/ana/cvx.dat: a FIFO, not a regular file"
Message FileProblem(std::string_view name, const Message& reason);
// "/home/ana/cvx.tmp: a FIFO, not a regular file\nThe options are the defaults."
Message DefaultOptionsUsed(const Message& problem);
// "the data does not follow the file's format here"
Message NotTheDataFormat();
// The data file's load error, then what more can be said.
Message DataFileError(const Message& problem);
// "The atomic weight of C, \"12,011\", is not a number (decimals take a point)."
Message AtomicWeightNotANumber(std::string_view symbol, std::string_view weight);
// "The atomic number of C, \"6x\", is not a whole number."
Message AtomicNumberNotANumber(std::string_view symbol, std::string_view number);
// "N is listed a second time (first on line 8)."
Message SymbolListedTwice(std::string_view symbol, int firstLine);
// "the file ends inside this line: it may have been cut short"
Message EndsInsideALine();
// "The atomic weight of Xx, 1e308, is not above 0 and below 1000."
Message AtomicWeightOutOfRange(std::string_view symbol, std::string_view weight);
// The solvent formulas of a data file would together take too long to read.
Message SolventsTooLongToRead();

}  // namespace carvex::messages
