#include "analysis/fit_explanation_text.h"

#include "core/number_text.h"

namespace carvex {

std::string FitExplanationText(const FitExplanation& fit) {
    std::string text = "Explanations (" + std::string(JournalName(fit.journal)) + ", tolerance " +
                       FormatFixed(fit.tolerance, 2) + " %, scatter C " +
                       FormatFixed(fit.scatter[0], 2) + ", H " + FormatFixed(fit.scatter[1], 2) +
                       ", N " + FormatFixed(fit.scatter[2], 2) + "):\n";
    for (const Explanation& e : fit.explanations) {
        text += "  " + e.description.English() + ": C " + FormatFixed(e.best.calcC, 2) + ", H " +
                FormatFixed(e.best.calcH, 2) + ", N " + FormatFixed(e.best.calcN, 2) +
                "; largest error " + FormatFixed(e.best.largestError, 2) + " %, score " +
                FormatFixed(e.score, 2) + (e.withinTolerance ? " (within)" : "") +
                (e.asGoodAsBest ? " (about as good)" : "") + "\n";
    }
    if (!fit.verdict.empty()) {
        text += "Verdict: " + fit.verdict.English() + "\n";
    }
    for (const Message& warning : fit.warnings) {
        text += "Warning: " + warning.English() + "\n";
    }
    if (!fit.sentence.empty()) {
        text += "Sentence: " + fit.sentence + "\n";
    }
    return text + "\n";
}

}  // namespace carvex
