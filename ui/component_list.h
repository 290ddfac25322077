#pragma once

#include <string>

#include "core/chemistry/element_table.h"
#include "core/chemistry/solvent_choice.h"
#include "core/chemistry/solvent_names.h"
#include "core/chemistry/solvent_table.h"
#include "core/text/message.h"

class QComboBox;

namespace carvex {

// A solvent list lists the solvent table's names (each at its row), then the common impurities
// ("NaCl (sodium chloride)") and the inert residue; a text typed into it that names none of
// them is a formula. Typing changes nothing by itself: no text is completed or replaced.
void MakeComponentList(QComboBox& box);
void FillComponentList(QComboBox& box, const SolventTable& solvents);

// What the list's text chooses: its entry; else the text read as a batch record reads a solvent
// name (FindComponent: a name of the table wins, then "residue" in any letter case, then a
// formula), or why it names nothing. An empty text is no solvent.
ComponentLookup LookUpComponent(const QComboBox& box, const SolventTable& solvents,
                                const ElementTable& elements, bool ignoreCase);
// The choice alone; a text that names nothing stays a formula of that text, so that it travels
// between the pages as typed (a GO refuses it with LookUpComponent's reason).
SolventChoice ChoiceIn(const QComboBox& box, const SolventTable& solvents,
                       const ElementTable& elements, bool ignoreCase);
// Shows a choice: its entry, or a typed formula's text.
void ShowChoice(QComboBox& box, const SolventChoice& choice);

// The line under the lists for one of them (`field`: "SOLVENT 1"): how a formula chosen reads
// ("SOLVENT 1: ClNa  MW 58.44"), what a residue's amounts are, or why the text names nothing;
// empty for a solvent of the table or none.
Message ComponentReading(std::string_view field, const QComboBox& box, const SolventTable& solvents,
                         const ElementTable& elements, bool ignoreCase,
                         const Message::Translator& translate);

}  // namespace carvex
