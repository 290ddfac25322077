#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chemistry/element_table.h"
#include "core/chemistry/solvent_choice.h"
#include "core/chemistry/solvent_table.h"
#include "core/text/message.h"

namespace carvex {

// The row of the solvent a batch record names, or why the name is none of the table's.
struct SolventLookup {
    int row = 0;  // 0: no solvent
    std::optional<Message> refusal;
    std::vector<std::string> meant;  // the table's names the refused name may have meant
};

// An empty name and "none" mean no solvent; any other name must be a solvent's name exactly (the
// last row that carries it). A name that is not is refused with the table's names it may have
// meant: the same name in other letter case, the solvent a common name stands for (DCM is
// CH2Cl2), the solvents of the same formula when the name reads as one (C2H5OH), and names one
// or two typing slips away. Water has fields of its own and is said to.
SolventLookup FindSolvent(std::string_view name, const SolventTable& solvents,
                          const ElementTable& elements, bool ignoreCase);

// What a batch record's solvent field names: a solvent of the table (its name wins), else the
// inert residue ("residue" in any letter case), else a formula that reads and holds something,
// said in `readAsFormula` with the table's names it may have meant, unless it looks like an
// abbreviation (read with an isotope, or four or more capitals alone: DBU, HFIP); else
// FindSolvent's refusal. Water's names stay refused: water has fields of its own.
struct ComponentLookup {
    SolventChoice choice;
    std::optional<Message> refusal;
    std::optional<Message> readAsFormula;
};
ComponentLookup FindComponent(std::string_view name, const SolventTable& solvents,
                              const ElementTable& elements, bool ignoreCase);

}  // namespace carvex
