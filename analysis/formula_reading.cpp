/*
 * Builds the live line under a formula field: it parses the typed text and shows either the parse
 * refusal or the formula as read with its molecular mass to two decimals, followed by any parse
 * warnings.
 */
#include "analysis/formula_reading.h"

#include "core/chemistry/formula_parser.h"
#include "core/chemistry/mixture.h"
#include "core/text/number_text.h"
#include "core/text/words.h"

namespace carvex {

std::string FormulaReadingLine(std::string_view typed, const ElementTable& elements,
                               bool ignoreCase, const Message::Translator& translate) {
    if (TrimSpacesAndTabs(typed).empty()) {
        return {};
    }
    const ParsedFormula parsed = ParseFormula(typed, elements, ignoreCase);
    std::string line = parsed.refusal ? parsed.refusal->Text(translate)
                                      : parsed.formulaText + "  MW " +
                                            FormatFixed(SumOfMasses(parsed.counts, elements), 2);
    // Warnings are appended even after a refusal.
    for (const Message& warning : parsed.warnings) {
        line += "  " + warning.Text(translate);
    }
    return line;
}

}  // namespace carvex
