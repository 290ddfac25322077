#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chemistry/element_counts.h"
#include "core/chemistry/element_table.h"
#include "core/text/message.h"

namespace carvex {

// What the formula reader made of a text.
struct ParsedFormula {
    ElementCounts counts{};    // by position in the ElementTable
    std::string formulaText;   // rebuilt from the counts, in element-list order
    std::string expandedText;  // the text after abbreviation substitution
    // The formula as read, in the formula language's own characters, adduct dots written '*'
    // (C17H19NO3*HCl*3H2O for C17H19NO3.HCl.3H2O or Ｃ１７Ｈ１９ＮＯ３・ＨＣｌ・３Ｈ２Ｏ).
    std::string readText;
    // Why the text cannot be read, naming the symbol the table does not hold or quoting the
    // typed text from the first character not understood; nothing is counted then.
    std::optional<Message> refusal;
    // Readings the user may not have meant (co read as C and O; C.5 read as C0.5).
    std::vector<Message> warnings;
};

// Reads a molecular formula as chemists type it: element symbols with counts (C6H12O6),
// abbreviations (Ph2), groups in parentheses or square brackets with multipliers
// (Pd(P(C6H5)3)4, [Rh(cod)Cl]2), fractional counts ((H2O)0.5, C.5H) and adducts
// (C17H19NO3·HCl·3H2O, A*0.5CH2Cl2). Blanks around the formula do not count; every other
// character must be read, or the formula is refused. The rebuilt formula prints fractional
// counts with as many decimals as the longest fraction of the substituted text. With ignoreCase
// letters are folded to upper case and two-letter symbols are written in brackets ([Cl]).
ParsedFormula ParseFormula(std::string_view text, const ElementTable& elements, bool ignoreCase);

// The work that multiplying out groups may take. One formula has a bound of its own; the many
// formulas of a table load share one, so a file cannot add up to a freeze formula by formula.
struct ExpansionBudget {
    std::size_t remaining;
    bool exhausted = false;  // a reading was stopped by this budget
};
inline constexpr std::size_t kMaxExpansionWork = std::size_t{64} << 20;

// As above, spending from a shared budget; a formula past it is refused.
ParsedFormula ParseFormula(std::string_view text, const ElementTable& elements, bool ignoreCase,
                           ExpansionBudget& budget);

}  // namespace carvex
