/*
 * Builds the messages of a composition fit: the found replicate values, the verdict naming the
 * best explanation with its weight and largest error, the alternatives about as good, and what the
 * fit map says when it cannot draw. Small builders make the pieces of an explanation, which
 * callers join with PartsJoined and WithRange and pass as Message arguments to FitVerdict, Weighed
 * and NoSentenceForResidue. Weights are shown as whole percentages through WeightText, and errors
 * and tolerances through Percent.
 */
#include "core/text/fit_messages.h"

#include "core/text/message_words.h"

namespace carvex::messages {

Message ReplicatesMean(std::string_view symbol, std::string_view mean, int replicates,
                       std::string_view low, std::string_view high) {
    // Mean, low and high arrive as already formatted text and are shown as given. Only the count
    // of replicates is widened for Number.
    return Words(CARVEX_TEXT("Found %1 %2: the mean of %3 values, %4 to %5."),
                 {Verbatim(symbol), Verbatim(mean), Number(static_cast<std::uint64_t>(replicates)),
                  Verbatim(low), Verbatim(high)});
}

Message ReplicatesFarApart(std::string_view symbol, double apart, double scatter) {
    return Words(CARVEX_TEXT("The %1 replicates differ by %2, more than the analyser's scatter "
                             "(%3) explains: check the sample and the analysis."),
                 {Verbatim(symbol), Percent(apart), Percent(scatter)});
}

std::string WeightText(double weight) {
    // A percentage above 0 and below 0.5 reads "< 1 %" instead of going through FormatFixed with
    // no decimals. For example, a weight of 0.003 gives 0.3 and so "< 1 %", and 0.26 gives "26 %".
    // A weight of exactly 0 takes the formatted path.
    const double percent = weight * 100.0;
    return percent > 0.0 && percent < 0.5 ? "< 1 %" : FormatFixed(percent, 0) + " %";
}

Message FitVerdict(const Message& pick, double pickWeight, double largestError, double tolerance,
                   FitWindow window, const Message& withinInstead,
                   const std::vector<Message>& aboutAsGood) {
    const Message weight = Verbatim(WeightText(pickWeight));
    const Message error = Percent(largestError);
    const Message limit = Percent(tolerance);
    Message verdict;
    // The weight is %4 in the first and third templates but %5 in the second, because
    // withinInstead takes %4 there. withinInstead is used only in that case. A window value
    // outside the three cases leaves verdict as the empty default Message.
    switch (window) {
        case FitWindow::kWithin:
            verdict = Words(CARVEX_TEXT("Best explained by %1, weight %4: largest error %2, "
                                        "within %3."),
                            {pick, error, limit, weight});
            break;
        case FitWindow::kOutsideAnotherWithin:
            verdict = Words(CARVEX_TEXT("Best explained by %1, weight %5: largest error %2, "
                                        "outside %3; %4 is within it."),
                            {pick, error, limit, withinInstead, weight});
            break;
        case FitWindow::kOutsideNoneWithin:
            verdict = Words(CARVEX_TEXT("Best explained by %1, weight %4: largest error %2, "
                                        "outside %3; nothing searched is within it."),
                            {pick, error, limit, weight});
            break;
    }
    // Without alternatives the verdict stands alone. Otherwise ListOf joins the alternatives,
    // typically Weighed messages, after "About as good:".
    if (aboutAsGood.empty()) {
        return verdict;
    }
    return Words(CARVEX_TEXT("%1 About as good: %2."), {verdict, ListOf(aboutAsGood)});
}

Message Weighed(const Message& description, double largestError, double weight) {
    // This uses the same WeightText rule as FitVerdict, so weights in the verdict and in its
    // alternatives read alike.
    return Words(CARVEX_TEXT("%1 (largest error %2, weight %3)"),
                 {description, Percent(largestError), Verbatim(WeightText(weight))});
}

Message ListRanksOtherwise(bool byErrorSum, const Message& listFirst) {
    // The flag only chooses which ranking the sentence names: the sum of the errors or the largest
    // error. The rest of the sentence is the same in both.
    if (byErrorSum) {
        return Words(CARVEX_TEXT("The candidate list ranks by the sum of the errors and puts %1 "
                                 "first; the verdict weighs the errors against the analyser's "
                                 "scatter, with a cost for each component."),
                     {listFirst});
    }
    return Words(CARVEX_TEXT("The candidate list ranks by the largest error and puts %1 first; "
                             "the verdict weighs the errors against the analyser's scatter, "
                             "with a cost for each component."),
                 {listFirst});
}

Message FormulaAlone() {
    return Words(CARVEX_TEXT("the formula alone"));
}

Message InertResidue() {
    return Words(CARVEX_TEXT("inert residue"));
}

Message ResidueAmount(std::string_view amount) {
    // The "%" after %1 is followed by a space, not a digit, so Text leaves it as a literal percent
    // sign. For example, "2.10" gives "2.10 % inert residue".
    return Words(CARVEX_TEXT("%1 % inert residue"), {Verbatim(amount)});
}

Message PartsJoined(const Message& first, const Message& next) {
    return Words(CARVEX_TEXT("%1 + %2"), {first, next});
}

Message WithRange(const Message& amount, std::string_view range) {
    return Words(CARVEX_TEXT("%1 (%2)"), {amount, Verbatim(range)});
}

Message FitSettingsInForce(std::string_view journal, double tolerance, std::string_view scatter) {
    // The final "%" before the full stop stays literal for the same reason, and scatter is
    // preformatted text listing each element.
    return Words(CARVEX_TEXT("%1 sentence; tolerance %2; analyser scatter %3 %."),
                 {Verbatim(journal), Percent(tolerance), Verbatim(scatter)});
}

Message FittingAmountsAtRangeEdge(const Message& component, std::string_view edge) {
    // The edge word is caller text shown verbatim, so it is not translated with the rest.
    return Words(CARVEX_TEXT("The %1 amounts that fit about as well reach the %2 of its range; "
                             "widen the range."),
                 {component, Verbatim(edge)});
}

Message NoSentenceForResidue(const Message& residue) {
    return Words(CARVEX_TEXT("The best explanation assumes %1: journals print no analysis "
                             "calculated with one, so no sentence is written; report the residue "
                             "found (ash, ICP) beside the analysis."),
                 {residue});
}

Message NoFitToMap() {
    return Words(CARVEX_TEXT("No fit to map: press GO on ESTIMATION first."));
}

Message FitMapNeedsTwoComponents() {
    return Words(
        CARVEX_TEXT("The fit map needs two components: two solvents, or a solvent and water."));
}

}  // namespace carvex::messages
