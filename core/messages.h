#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace carvex::messages {

// The product's own messages about what it could not read, in one place, so every language
// version comes from one table. Journal sentences are not messages and live with the reports.

// "Zr is not in the element table."
std::string NotInElementTable(std::string_view symbol);
// "Not understood from \" CH3\" on."
std::string NotUnderstoodFrom(std::string_view rest);
// "FOUND C: \"58.1x\" is not a number."
std::string NotANumber(std::string_view field, std::string_view text);
// "FOUND C: \"120\" is not between 0 and 100."
std::string NotAPercentage(std::string_view field, std::string_view text);
// "100 records: 97 run, 3 not run; first: line 12: Na is not in the element table."
std::string BatchSummaryLine(int run, int notRun, int firstLine, std::string_view firstReason);
// The list of the records a batch did not run, and how many more there were.
std::string RecordsNotRun(const std::vector<std::string>& listed, int total);
// "5 blocks of the oldest results were dropped to keep the results within 64 MiB."
std::string OldestResultsDropped(std::size_t blocks);
// "Cannot open compounds.txt: No such file or directory"
std::string CannotOpen(std::string_view name, std::string_view reason);
// "a FIFO, not a regular file": what stands where a regular file was expected, in words a user
// knows (a folder, a FIFO, a socket, or a device for anything else).
std::string NotARegularFile(std::filesystem::file_type type);
// "larger than 1 MiB"
std::string LargerThan(std::uint64_t bytes);
// "/home/ana/cvx.dat: a FIFO, not a regular file"
std::string FileProblem(std::string_view name, std::string_view reason);
// "/home/ana/cvx.tmp: a FIFO, not a regular file\nThe options are the defaults."
std::string DefaultOptionsUsed(std::string_view problem);
// "compounds.txt: 120 of 1000 records"
std::string RecordsDone(std::string_view file, std::uint64_t done, std::uint64_t total);
// "The atomic weight of Xx, 1e308, is not above 0 and below 1000."
std::string AtomicWeightOutOfRange(std::string_view symbol, std::string_view weight);
// "SOLVENT 1 INIT: \"-0.1\" is negative."
std::string NegativeAmount(std::string_view field, std::string_view text);
// The solvent formulas of a data file would together take too long to read.
std::string SolventsTooLongToRead();
// "1048576 of 21000000 candidates searched"
std::string CandidatesDone(std::uint64_t done, std::uint64_t total);
// "Cancelled: 37 records not run."
std::string BatchCancelled(int recordsLeft);
// "Still working: wait for the search or batch to end, or cancel it."
std::string StillWorking();
// "Best explained by 0.50 H2O (largest error 0.12 %); 0.25 CH2Cl2 also fits within 0.40 %."
std::string FitBestExplained(std::string_view description, double largestError,
                             const std::vector<std::string>& othersWithin, double tolerance);
// "Nothing within 0.40 %: the closest is 1.00 H2O (largest error 5.88 %)."
std::string FitNothingWithin(double tolerance, std::string_view description, double largestError);
// "the formula alone"
std::string FormulaAlone();
// "The best H2O amount is the END of its range; widen the range."
std::string BestAmountAtRangeEdge(std::string_view component, std::string_view edge);
// "A simpler explanation fits as well: 0.50 H2O (largest error 0.12 %)."
std::string SimplerExplanationFits(std::string_view description, double largestError);
// "No fit to map: press GO on ESTIMATION first."
std::string NoFitToMap();
// "The fit map needs two components: two solvents, or a solvent and water."
std::string FitMapNeedsTwoComponents();
// "Cancelled."
std::string Cancelled();
// "No formula given."
std::string NoFormula();
// "K2PtCl4 holds no carbon or hydrogen."
std::string NoCarbonOrHydrogen(std::string_view formula);
// "No amounts within the ranges come near the found values."
std::string NoAmountComesNear();
// The formula's groups would take too long to multiply out.
std::string NestedTooDeeply();
// "Pr read as C3H7; write [Pr] for the element."
std::string AbbreviationHidesElement(std::string_view name, std::string_view formula);
// "co read as C and O; write [Co] for the element Co."
std::string ReadAsTwoSymbols(std::string_view typed, std::string_view first,
                             std::string_view second, std::string_view symbol);
// "The formula of the solvent CHCl3 cannot be read: L is not in the element table."
std::string SolventNotReadable(std::string_view name, std::string_view problem);
// "The formula of the abbreviation Bn cannot be read: Ph is not in the element table."
std::string AbbreviationNotReadable(std::string_view name, std::string_view problem);
// "C.5 read as C0.5; write · for an adduct."
std::string CountBeginsWithAPoint(std::string_view symbol, std::string_view count);

}  // namespace carvex::messages
