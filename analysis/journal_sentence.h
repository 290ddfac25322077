#pragma once

#include <string>
#include <string_view>

#include "analysis/analysis_request.h"
#include "core/chemistry/compound.h"
#include "core/chemistry/element_table.h"
#include "core/chemistry/solvent_table.h"
#include "core/files/fit_settings.h"

namespace carvex {

// The sentence a journal's experimental section prints for an elemental analysis, to paste:
//   ACS: "Anal. Calcd for C20H25NO3·0.5H2O: C, 71.40; H, 7.79; N, 4.16. Found: C, 71.32;
//         H, 7.75; N, 4.10."
//   RSC: "Found: C, 63.1; H, 5.4; N, 4.2. C13H13NO4 requires C, 63.2; H, 5.3; N, 4.2%."
// The formula is the one typed as it was read, adducts kept and joined with ·, a part written
// with abbreviations (or with the letter case ignored) given as its formula; then the solvates of
// the explanation, each with the fewest decimals (0.5H2O, H2O for one, 0.33 for a third) and as
// the formula of the solvent table's entry (CH2Cl2, C7H8). The sentence names the elements whose
// found values were given (C, H and N first, then the others as given), each found value the mean
// of its replicates; nitrogen
// that neither the compound nor its solvates hold is left out where its found value is 0, and so
// is an empty FOUND N: N-free compounds print C and H.
// `request` is the explanation's own (its components taking part), `explained` its mixture at
// its amounts.
std::string JournalSentence(JournalStyle style, const AnalysisRequest& request,
                            const Evaluation& explained, const ElementTable& elements,
                            const SolventTable& solvents, bool ignoreCase);

// The formula part of the sentence: "C20H25NO3·0.5H2O"; an inert residue, which journals print
// no sentence for, is said after it: "C20H25NO3·0.5H2O + 2.00 % inert residue" (the
// supporting table's formula).
std::string JournalFormula(const AnalysisRequest& request, const Evaluation& explained,
                           const ElementTable& elements, const SolventTable& solvents,
                           bool ignoreCase);

// A solvate's amount as journals write it before the formula: "" for one, "0.5", "2", "0.33".
std::string SolvateMultiplier(double amount);

}  // namespace carvex
