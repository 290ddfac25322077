#include "analysis/formula_reading.h"

#include "core/formula_parser.h"
#include "core/mixture.h"
#include "core/number_text.h"

namespace carvex {

std::string FormulaReadingLine(std::string_view typed, const ElementTable& elements,
                               bool ignoreCase) {
    if (typed.find_first_not_of(" \t") == std::string_view::npos) {
        return {};
    }
    const ParsedFormula parsed = ParseFormula(typed, elements, ignoreCase);
    std::string line = parsed.refusal ? *parsed.refusal
                                      : parsed.formulaText + "  MW " +
                                            FormatFixed(SumOfMasses(parsed.counts, elements), 2);
    for (const std::string& warning : parsed.warnings) {
        line += "  " + warning;
    }
    return line;
}

}  // namespace carvex
