#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/message.h"

namespace carvex::messages {

// The product's own messages: every English template is written in this file's source and its
// sisters' (batch_messages, file_messages, fit_messages, formula_messages, range_messages,
// table_messages), where the translation tools find it, and the window shows each in the user's
// language (looked up in kContext). Journal sentences are not messages and live with the
// reports.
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
// "SOLVENT 1: ClNa  MW 58.44": how the formula typed for a solvent reads (`line`, already in the
// window's language).
Message ComponentReadAs(std::string_view field, std::string_view line);
// "SOLVENT 1: DCM is not a solvent of the table (CH2Cl2?)."
Message ComponentNamesNothing(std::string_view field, const Message& why);
// "SOLVENT 1: NaCk is not a solvent of the table. As a formula: Ck is not in the element table."
Message ComponentNamesNothingAsFormula(std::string_view field, const Message& why,
                                       const Message& asFormula);
// "SOLVENT 1: inert residue; its amounts are percentages of the sample."
Message ResidueAmountsInPercent(std::string_view field);
// "SOLVENT 1 END: an inert residue is a percentage of the sample below 100; "100" is not."
Message ResidueNotBelowAll(std::string_view field, std::string_view text);
// "SOLVENT 1 and SOLVENT 2 are both the inert residue, together 120 % of the sample: give it
// once, below 100 %."
Message ResiduesTogetherNotBelowAll(std::string_view sum);
// "line 12: Na is not in the element table."
Message OnLine(int line, const Message& what);
// "5 blocks of the oldest results were dropped to keep the results within 64 MiB."
Message OldestResultsDropped(std::size_t blocks);
// "Older results (12 MiB) are not shown here; they are kept and saved with the others."
Message OlderResultsNotShown(std::uint64_t bytes);
// "1048576 of 21000000 candidates searched"
Message CandidatesDone(std::uint64_t done, std::uint64_t total);
// "Still working: wait for the search or batch to end, or cancel it."
Message StillWorking();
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
// "not understood: \"tolerance 0.4x\"" (a line of the fit settings file)
Message SettingNotUnderstood(std::string_view line);
// "Atomic weights: CIAAW 2021 (2024 revisions)." or, when some were edited, "...; edited: Lu, Zr
// and 3 more." (the first three named).
Message AtomicWeights(const std::vector<std::string>& editedSymbols);

}  // namespace carvex::messages
