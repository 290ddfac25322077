#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chemistry/element_table.h"
#include "core/chemistry/solvent_table.h"
#include "core/text/message.h"

namespace carvex {

// The three reference tables a user can edit as text, one entry a line.
enum class TableKind { kElements, kAbbreviations, kSolvents };

// What differs between the three editors.
struct TableRules {
    TableKind kind;
    const char* filler;        // appended to each line before its fields are read
    std::size_t shortestLine;  // a shorter line (its carriage return included) is dropped
    std::size_t longestLine;   // so is a longer one
    int capacity;
    const char* capacityMessage;  // shown once when an acceptable line finds the table full
};

const TableRules& RulesOf(TableKind kind);

// The table as the editor shows it: "symbol\tnumber\tweight" (six decimals) or "name\tformula",
// each line ended by CR LF.
std::string TableText(TableKind kind, const ElementTable& elements, const SolventTable& solvents);

// The entries read back from an edited text, in the order of the accepted lines.
struct TableEdit {
    std::vector<Element> elements;
    std::vector<Abbreviation> abbreviations;
    std::vector<Solvent> solvents;  // names and formulas; counts are worked out when applied
    bool capacityExceeded = false;  // an acceptable line found the table full (message once)
    // The lines with text that break the table's rules and stay out, so the user hears of them
    // (blank lines are not counted; those past the capacity have their own message).
    struct LeftOut {
        int line;  // from 1
        std::string text;
        Message rule;  // the rule it breaks
    };
    std::vector<LeftOut> leftOut;
};

// Reads an edited text line by line (lines end at LF; a CR before it stays with the line and
// counts as white space). Lines that break the table's rules are dropped and listed in
// `leftOut`: an element line needs a token, an integer above 0 and a weight above 0 (and is dropped
// when it holds 5 characters or fewer); an abbreviation or solvent line needs two tokens of at
// least two letters or digits ("[" and "]" allowed in the formula). Fields longer than the table
// holds drop the line.
TableEdit ReadTableText(TableKind kind, std::string_view text);

// The tables with one of them replaced by the edit. Elements: nitrogenIndex and oxygenIndex
// follow the loader's rule. Solvents: every solvent's counts are worked out again under
// `ignoreCase`.
struct EditedTables {
    ElementTable elements;
    SolventTable solvents;
};
EditedTables ApplyTableEdit(TableKind kind, TableEdit edit, ElementTable elements,
                            SolventTable solvents, bool ignoreCase);

// Why the edit cannot be applied: an abbreviation formula that cannot be read with the elements
// alone (it is put into formulas as it stands), or a solvent formula (row 0, no solvent,
// excepted) that cannot be read with the elements and abbreviations; the message names the
// entry. Nothing for an element list or an edit whose formulas all read.
std::optional<Message> UnreadableFormula(TableKind kind, const TableEdit& edit,
                                         const ElementTable& elements, bool ignoreCase);

// False for an element list the program cannot analyse with: carbon (6) not first, hydrogen (1)
// not second, or no nitrogen (7) or oxygen (8).
bool ElementListIsUsable(const std::vector<Element>& elements);

}  // namespace carvex
