#pragma once

#include <cstddef>
#include <string_view>

#include "core/text/message.h"

// What the manuscript check says about the elemental analyses of a text.
namespace carvex::messages {

// "The formula "C20H25NO3x" cannot be read: ..."
Message CheckedFormulaNotRead(std::string_view formula, const Message& refusal);
// "The formula is longer than 255 characters: no journal prints one so long."
Message CheckedFormulaTooLong(std::size_t limit);
// "Calcd C 64.60 does not follow from C14H12O3S: 64.52." (the weights are named once for the
// whole text: AtomicWeightsNote)
Message CalcdDoesNotFollow(std::string_view symbol, std::string_view printed,
                           std::string_view formula, double computed);
// "Found C 63.10 lies 0.50 from the printed calcd 63.60, outside ±0.40."
Message FoundOutsidePrinted(std::string_view symbol, std::string_view found, double apart,
                            std::string_view calcd, double tolerance);
// "Found C 63.10 lies 0.48 from the recomputed calcd 63.58, outside ±0.40."
Message FoundOutsideRecomputed(std::string_view symbol, std::string_view found, double apart,
                               double calcd, double tolerance);
// "Found Cl 12.31 has no printed calcd beside it."
Message FoundWithoutCalcd(std::string_view symbol, std::string_view found);
// "0.37 CH2Cl2 is no count a solvate usually has (a quarter, a third or a tenth): say why."
Message UnusualSolvateCount(std::string_view amount, std::string_view solvate);
// "Possible explanation: Best explained by 0.50 H2O, ..." (the verdict of the usual search)
Message PossibleExplanation(const Message& verdict);
// Why a PDF could not be read.
Message PdfNotRead();
Message PdfLocked();
Message PdfTooLarge();
Message PdfNotReadByThisBuild();
// Why a mention cannot be checked.
Message NoCalculatedFigures();
Message NoFoundFigures();
Message NoCalculatedForFound();
Message NoFormulaForCalcd();
Message OnlyAClaim(std::string_view formula);
// "12 analyses found: 9 holding, 2 with problems, 1 not readable."
Message CheckSummary(std::size_t found, std::size_t holding, std::size_t problems,
                     std::size_t unreadable);
// The share of analyses whose every element lies within 0.10 % of the printed calcd, when it
// is well above what pure compounds give.
Message UnlikelyCloseAgreement(std::size_t close, std::size_t checked);

}  // namespace carvex::messages
