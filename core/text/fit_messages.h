#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/text/message.h"

// What the verdict of a fit says: the explanations it names, their weights and errors, the
// found values given as replicates, and what the fit map says when it has nothing to draw.
namespace carvex::messages {

// "Found C 71.36: the mean of 2 values, 71.32 to 71.40." (the figures as the texts print them)
Message ReplicatesMean(std::string_view symbol, std::string_view mean, int replicates,
                       std::string_view low, std::string_view high);
// "The C replicates differ by 1.20 %, more than the analyser's scatter (0.25 %) explains: ..."
Message ReplicatesFarApart(std::string_view symbol, double apart, double scatter);
// Whether the pick of a fit lies within the journal's tolerance, or another explanation does.
enum class FitWindow { kWithin, kOutsideAnotherWithin, kOutsideNoneWithin };
// "Best explained by 1.00 CH2Cl2 (0.85–1.15) + 2.00 H2O (1.70–2.30), weight 70 %: largest
// error 0.00 %, within 0.40 %." and the alternatives that fit about as well: "About as good:
// 1.55 CH2Cl2 (largest error 0.32 %, weight 26 %)."
Message FitVerdict(const Message& pick, double pickWeight, double largestError, double tolerance,
                   FitWindow window, const Message& withinInstead,
                   const std::vector<Message>& aboutAsGood);
// "1.55 CH2Cl2 (largest error 0.32 %, weight 26 %)"
Message Weighed(const Message& description, double largestError, double weight);
// A weight of the evidence as a whole percentage: "26 %", "< 1 %".
std::string WeightText(double weight);
// "the formula alone"
Message FormulaAlone();
// "inert residue": a component that does not burn, its amount a percentage of the sample.
Message InertResidue();
// "2.10 % inert residue" (`amount`: "2.10")
Message ResidueAmount(std::string_view amount);
// "0.25 CH2Cl2 + 2.10 % inert residue": the parts of an explanation.
Message PartsJoined(const Message& first, const Message& next);
// "2.10 % inert residue (1.60–2.40)": an amount with the range that fits about as well.
Message WithRange(const Message& amount, std::string_view range);
// Why the candidate list's first and the verdict's pick differ: "The candidate list ranks by the
// largest error and puts 1.00 CH2Cl2 + 1.00 H2O first; the verdict weighs the errors against
// the analyser's scatter, with a cost for each component."
Message ListRanksOtherwise(bool byErrorSum, const Message& listFirst);
// "ACS sentence; tolerance 0.40 %; analyser scatter C 0.25, H 0.25, N 0.25, S 0.25 %."
Message FitSettingsInForce(std::string_view journal, double tolerance, std::string_view scatter);
// "The H2O amounts that fit about as well reach the END of its range; widen the range."
Message FittingAmountsAtRangeEdge(const Message& component, std::string_view edge);
// "The best explanation assumes 2.10 % inert residue: journals print no analysis calculated
// with one, so no sentence is written; report the residue found (ash, ICP) beside the analysis."
Message NoSentenceForResidue(const Message& residue);
// "No fit to map: press GO on ESTIMATION first."
Message NoFitToMap();
// "The fit map needs two components: two solvents, or a solvent and water."
Message FitMapNeedsTwoComponents();

}  // namespace carvex::messages
