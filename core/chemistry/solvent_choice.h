#pragma once

#include <string>
#include <string_view>

namespace carvex {

// What fills a solvent slot: a row of the solvent table (row 0: nothing), a formula typed for it
// (NaCl, C6H16ClN), or an inert residue, whose amount is a mass percentage of the sample and
// which lowers every percentage by the same factor.
struct SolventChoice {
    enum class Kind { kTableRow, kFormula, kResidue };
    Kind kind = Kind::kTableRow;
    int row = 0;
    std::string formula;  // kFormula: as typed

    SolventChoice() = default;
    // A row of the table: what the solvent lists and a batch record's names choose.
    SolventChoice(int tableRow) : row(tableRow) {}  // NOLINT(google-explicit-constructor)
    static SolventChoice Formula(std::string typed) {
        SolventChoice choice;
        choice.kind = Kind::kFormula;
        choice.formula = std::move(typed);
        return choice;
    }
    static SolventChoice Residue() {
        SolventChoice choice;
        choice.kind = Kind::kResidue;
        return choice;
    }

    bool none() const { return kind == Kind::kTableRow && row == 0; }
    bool residue() const { return kind == Kind::kResidue; }
    bool operator==(const SolventChoice&) const = default;
};

// The name of the inert residue in batch records, what the texts call it, and their words for
// its amount ("2.10 % inert residue").
inline constexpr const char* kResidueName = "residue";
inline constexpr const char* kResidueShownName = "inert residue";
inline constexpr const char* kResidueWords = "% inert residue";

// A typed formula as the texts name it: as typed, without the blanks around it, and in
// parentheses where it holds more than letters, digits and brackets (an adduct dot), so that
// "*0.50(Et3N*HCl)" reads as one component.
std::string FormulaComponentName(std::string_view typed);

}  // namespace carvex
