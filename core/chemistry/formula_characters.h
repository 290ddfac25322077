#pragma once

#include <string_view>

#include "core/text/traced_text.h"

namespace carvex {

// The characters of a typed or pasted formula in the formula language's own: subscript and
// full-width digits (C₆H₁₂O₆, Ｃ６Ｈ６), full-width letters, brackets, full stop and star read as
// their ASCII meaning; the dots ⋅ (U+22C5), ・ (U+30FB), ･ (U+FF65), • and ∙ are the adduct dot
// · (U+00B7); ½ ⅓ ⅔ ¼ ¾ are the multipliers 0.5, 0.333333, 0.666667, 0.25 and 0.75 (after a
// digit they stay as typed, which the reader refuses: H8½ is not H80.5); a no-break or
// ideographic space is a blank. Every other character is kept as it is. Origins are byte
// positions in `typed`.
struct FormulaCharacters {
    TracedText text;
    // Something was read as another character than typed (the usual dots · • ∙ and blanks
    // aside), so the reader says how it read the formula.
    bool mapped = false;
};

FormulaCharacters ReadFormulaCharacters(std::string_view typed);

}  // namespace carvex
