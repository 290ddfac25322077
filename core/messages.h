#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/message.h"

namespace carvex::messages {

// The product's own messages: every English template is written in this file's source and its
// sisters' (fit_messages, formula_messages, range_messages,
// table_messages), where the translation tools find it, and the window
// shows each in the user's language (looked up in kContext). Journal sentences are not messages
// and live with the reports.
inline constexpr const char* kContext = "carvex::messages";

// "CHN elemental analysis calculator for chemists."
Message AboutNotice();
// "The latest version is 3.4.2."
Message LatestVersion(std::string_view received);
// The about box's line when the product's server gave no answer.
Message LatestVersionUnknown();
// "Zr is not in the element table."
Message NotInElementTable(std::string_view symbol);
// "Not understood from \" CH3\" on."
Message NotUnderstoodFrom(std::string_view rest);
// "FOUND C: \"58.1x\" is not a number."
Message NotANumber(std::string_view field, std::string_view text);
// "The options could not be kept for the next start: cvx.tmp: Permission denied"
Message OptionsNotKept(const Message& problem);
// "SOLVENT 1: 1e+307 is too large to give a finite result."
Message TooLargeForAResult(std::string_view field, std::string_view value);
// "FOUND C: \"120\" is not between 0 and 100."
Message NotAPercentage(std::string_view field, std::string_view text);
// "FOUND C: \"71.3/71.4/71.5/71.6\" gives more than three values; ..."
Message TooManyReplicates(std::string_view field, std::string_view text);
// An estimation with fewer than two found values given.
Message TooFewFoundValues();
// "FORMULA is longer than the 255 characters it holds." (a field of the window)
Message LongerThanTheField(std::string_view field, std::size_t limit);
// "SOLVENT 1 INIT: \"-0.1\" is negative."
Message NegativeAmount(std::string_view field, std::string_view text);
// "100 records: 97 run, 3 not run; first: line 12: Na is not in the element table."
Message BatchSummaryLine(int run, int notRun, int firstLine, const Message& firstReason);
// "line 12: Na is not in the element table."
Message OnLine(int line, const Message& what);
// "b.txt: line 12: Na is not in the element table.": what a file of several says.
Message InFile(std::string_view name, const Message& what);
// "3 files: 12 records: 10 run, 2 not run; first: b.txt: line 3: ..." for files handed over
// together (`first`: the first record not run, InFile and OnLine).
Message FilesSummaryLine(int files, int run, int notRun, const Message& first);
// The lines listing the records a batch did not run, and how many more there were.
std::vector<Message> RecordsNotRun(const std::vector<Message>& listed, int total);
// "5 blocks of the oldest results were dropped to keep the results within 64 MiB."
Message OldestResultsDropped(std::size_t blocks);
// "Older results (12 MiB) are not shown here; they are kept and saved with the others."
Message OlderResultsNotShown(std::uint64_t bytes);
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
// "compounds.txt: 120 of 1000 records"
Message RecordsDone(std::string_view file, std::uint64_t done, std::uint64_t total);
// "The atomic weight of Xx, 1e308, is not above 0 and below 1000."
Message AtomicWeightOutOfRange(std::string_view symbol, std::string_view weight);
// "The atomic weight of C, \"12,011\", is not a number (decimals take a point)."
Message AtomicWeightNotANumber(std::string_view symbol, std::string_view weight);
// "The atomic number of C, \"6x\", is not a whole number."
Message AtomicNumberNotANumber(std::string_view symbol, std::string_view number);
// "N is listed a second time (first on line 8)."
Message SymbolListedTwice(std::string_view symbol, int firstLine);
// "the file ends inside this line: it may have been cut short"
Message EndsInsideALine();
// The solvent formulas of a data file would together take too long to read.
Message SolventsTooLongToRead();
// "1048576 of 21000000 candidates searched"
Message CandidatesDone(std::uint64_t done, std::uint64_t total);
// "The first line must give the number of records; nothing ran."
Message NoRecordCount();
// "The first line gives 0 records: nothing to run."
Message NothingToRun();
// "The file was read no further than line 4, which is too long: 6 records did not run."
Message RestNotRead(int line, int records);
// "The file ends after 97 of its 100 records."
Message RecordsMissing(int recordsRead, int count);
// "Cancelled: 37 records not run."
Message BatchCancelled(int recordsLeft);
// "Still working: wait for the search or batch to end, or cancel it."
Message StillWorking();
// "compounds.txt runs as soon as the search or batch going on ends."
Message BatchQueued(std::string_view file);
// "The line is longer than 1023 characters."
Message LineTooLong(std::size_t maxLength);
// "Field 3 is longer than 15 characters."
Message FieldTooLong(std::size_t field, std::size_t maxLength);
// "The mode must be 0 (calculation), 1 (CHN estimation) or 2 (CHNS estimation)."
Message ModeNotKnown();
// "Cancelled."
Message Cancelled();
// "No formula given."
Message NoFormula();
// "K2PtCl4 holds no carbon or hydrogen."
Message NoCarbonOrHydrogen(std::string_view formula);
// "No amounts within the ranges come near the found values."
Message NoAmountComesNear();
// "The formula of the solvent CHCl3 cannot be read: L is not in the element table."
Message SolventNotReadable(std::string_view name, const Message& problem);
// "The formula of the abbreviation Bn cannot be read: Ph is not in the element table."
Message AbbreviationNotReadable(std::string_view name, const Message& problem);
// The editor lines that break the table's rules (the first ones, "line 3: Xx 0 1"), how many
// there are, and whether to save the table without them.
Message LinesLeftOut(const std::vector<Message>& listed, std::size_t total);
// "DCM is not a solvent of the table (CH2Cl2?)." with the names it may have meant, if any.
Message NotASolvent(std::string_view name, const std::vector<std::string>& meant);
// "water is not a solvent of the table: water has fields of its own."
Message WaterIsNoSolvent(std::string_view name);
// "Water is off: the water given in 3 records was not used (first: line 4)."
Message WaterNotUsed(int records, int firstLine);
// "The water ratio is not used: Water is not checked."
Message WaterRatioNotUsed();
// "A formula cannot hold blanks in a batch file: \"C10H12N2O (H2O)0.5\"."
Message FormulaSplitByBlanks(std::string_view fields);
// "not understood: \"tolerance 0.4x\"" (a line of the fit settings file)
Message SettingNotUnderstood(std::string_view line);
// "Atomic weights: CIAAW 2021 (2024 revisions)." or, when some were edited, "...; edited: Lu, Zr
// and 3 more." (the first three named).
Message AtomicWeights(const std::vector<std::string>& editedSymbols);

}  // namespace carvex::messages
