/*
 * Renders a FitExplanation as plain English lines for a terminal or a log. The header line names
 * the journal, tolerance and scatter, then one line per explanation in its stored order, then the
 * verdict, the list note, replicate notes, warnings and the sentence, each skipped when empty.
 */
#include "analysis/fit_explanation_text.h"

#include "analysis/fit_evidence.h"
#include "core/text/fit_messages.h"
#include "core/text/number_text.h"

namespace carvex {

std::string ElementFigures(const AnalysedValues& values, const ElementFlags& determined,
                           const AnalysedOrder& order) {
    std::string text;
    // Walks `order` rather than element index, so figures follow the order the texts use;
    // undetermined elements are skipped, and a separator is added only once text is non-empty, so
    // no leading comma.
    for (const std::size_t e : order) {
        if (determined[e]) {
            text += (text.empty() ? "" : ", ") + std::string(kAnalysedSymbols[e]) + " " +
                    FormatFixed(values[e], 2);
        }
    }
    return text;
}

std::string FitExplanationText(const FitExplanation& fit) {
    std::string text = "Explanations (" + std::string(JournalName(fit.journal)) + ", tolerance " +
                       FormatFixed(fit.tolerance, 2) + " %, scatter " +
                       ElementFigures(fit.scatter, fit.determined, fit.order) + "):\n";
    for (const Explanation& e : fit.explanations) {
        // Calculated values and the largest error come from the explanation's best evaluation, not
        // from its own unrounded largestError field.
        text += "  " + e.description.English() + ": " +
                ElementFigures(CalculatedOf(e.best.calculated), fit.determined, fit.order) +
                "; largest error " + FormatFixed(e.best.largestError, 2) + " %, score " +
                FormatFixed(e.score, 2) + ", weight " + messages::WeightText(e.weight) +
                (e.withinTolerance ? " (within)" : "") +
                (e.asGoodAsBest ? " (about as good)" : "") + "\n";
    }
    if (!fit.verdict.empty()) {
        text += "Verdict: " + fit.verdict.English() + "\n";
    }
    if (!fit.listDiffers.empty()) {
        text += "Note: " + fit.listDiffers.English() + "\n";
    }
    for (const Message& note : fit.replicates) {
        text += "Replicates: " + note.English() + "\n";
    }
    // Input notes and warnings share the "Warning:" prefix; input notes print first.
    for (const std::vector<Message>* warnings : {&fit.inputNotes, &fit.warnings}) {
        for (const Message& warning : *warnings) {
            text += "Warning: " + warning.English() + "\n";
        }
    }
    if (!fit.sentence.empty()) {
        text += "Sentence: " + fit.sentence + "\n";
    }
    // The extra LF leaves an empty line after the block.
    return text + "\n";
}

}  // namespace carvex
