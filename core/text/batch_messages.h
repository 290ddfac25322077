#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/message.h"

// Batch files: their records, what ran and what did not, and why.
namespace carvex::messages {

// "100 records: 97 run, 3 not run; first: line 12: Na is not in the element table."
Message BatchSummaryLine(int run, int notRun, int firstLine, const Message& firstReason);
// "b.txt: line 12: Na is not in the element table.": what a file of several says.
Message InFile(std::string_view name, const Message& what);
// "3 files: 12 records: 10 run, 2 not run; first: b.txt: line 3: ..." for files handed over
// together (`first`: the first record not run, InFile and OnLine).
Message FilesSummaryLine(int files, int run, int notRun, const Message& first);
// The lines listing the records a batch did not run, and how many more there were.
std::vector<Message> RecordsNotRun(const std::vector<Message>& listed, int total);
// "compounds.txt: 120 of 1000 records"
Message RecordsDone(std::string_view file, std::uint64_t done, std::uint64_t total);
// "Cancelled: 37 records not run."
Message BatchCancelled(int recordsLeft);
// "The first line must give the number of records; nothing ran."
Message NoRecordCount();
// "The first line gives 0 records: nothing to run."
Message NothingToRun();
// "The file was read no further than line 4, which is too long: 6 records did not run."
Message RestNotRead(int line, int records);
// "The file ends after 97 of its 100 records."
Message RecordsMissing(int recordsRead, int count);
// "compounds.txt runs as soon as the search or batch going on ends."
Message BatchQueued(std::string_view file);
// "The line is longer than 1023 characters."
Message LineTooLong(std::size_t maxLength);
// "Field 3 is longer than 15 characters."
Message FieldTooLong(std::size_t field, std::size_t maxLength);
// "The mode must be 0 (calculation), 1 (CHN estimation), 2 (CHNS estimation) or 3 (...)."
Message ModeNotKnown();
// A mode 3 record whose first field after the formula names no element.
Message NamedFoundExpected(std::string_view field);
// "DCM is not a solvent of the table (CH2Cl2?)." with the names it may have meant, if any.
Message NotASolvent(std::string_view name, const std::vector<std::string>& meant);
// "NaCl is not a solvent of the table: read as the formula ClNa." (`read`: as rebuilt), with the
// names it may have meant: "CH2Cl3 is not a solvent of the table (CH2Cl2, CHCl3?): read as the
// formula CH2Cl3."
Message ReadAsFormula(std::string_view name, const std::vector<std::string>& meant,
                      std::string_view read);
// "Solvent names of 2 records were read as formulas; first: line 4: ..." (`first`: OnLine)
Message FormulasRead(int records, const Message& first);
// "water is not a solvent of the table: water has fields of its own."
Message WaterIsNoSolvent(std::string_view name);
// "Water is off: the water given in 3 records was not used (first: line 4)."
Message WaterNotUsed(int records, int firstLine);
// "The water ratio is not used: Water is not checked."
Message WaterRatioNotUsed();
// "A formula cannot hold blanks in a batch file: \"C10H12N2O (H2O)0.5\"."
Message FormulaSplitByBlanks(std::string_view fields);

}  // namespace carvex::messages
