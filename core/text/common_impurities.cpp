#include "core/text/common_impurities.h"

#include "core/text/message_words.h"

// The names are messages of their own namespace, where the translations look them up.
namespace carvex::messages {
namespace {

// Salts and drying agents of the work-up, the base's salt of an amine-promoted step, grease of
// ground-glass joints and the oxide of a Wittig or Mitsunobu reaction: the impurities that the
// trace-impurity tables of NMR solvents list beside the solvents, and the usual suspects when
// an analysis fails with its C:H:N ratios right.
std::vector<CommonImpurity> Table() {
    return {
        {"NaCl", Words(CARVEX_TEXT("sodium chloride"))},
        {"NaBr", Words(CARVEX_TEXT("sodium bromide"))},
        {"KBr", Words(CARVEX_TEXT("potassium bromide"))},
        {"NH4Cl", Words(CARVEX_TEXT("ammonium chloride"))},
        {"Na2SO4", Words(CARVEX_TEXT("sodium sulfate"))},
        {"MgSO4", Words(CARVEX_TEXT("magnesium sulfate"))},
        {"K2CO3", Words(CARVEX_TEXT("potassium carbonate"))},
        {"C6H16ClN", Words(CARVEX_TEXT("triethylamine hydrochloride"))},
        {"C6H15N", Words(CARVEX_TEXT("triethylamine"))},
        {"C2H6OSi", Words(CARVEX_TEXT("silicone grease, per repeat unit"))},
        {"C18H15OP", Words(CARVEX_TEXT("triphenylphosphine oxide"))},
        {"C18H15P", Words(CARVEX_TEXT("triphenylphosphine"))},
    };
}

}  // namespace
}  // namespace carvex::messages

namespace carvex {

std::vector<CommonImpurity> CommonImpurities() {
    return messages::Table();
}

}  // namespace carvex
