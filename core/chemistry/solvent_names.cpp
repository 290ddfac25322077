/*
 * Matches a typed solvent name against the solvent table and, failing that, gathers the names
 * meant and decides whether the text may stand as a typed formula. FindSolvent tries an exact
 * name, refuses water's names, then collects suggestions in order: the name ignoring case, common
 * names by formula, the text read as a formula, and near spellings only if none came.
 * FindComponent builds on it: a table row, the residue keyword, or a formula that reads and does
 * not look like an abbreviation; otherwise the refusal stands.
 */
#include "core/chemistry/solvent_names.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "core/chemistry/formula_parser.h"
#include "core/text/batch_messages.h"

namespace carvex {
namespace {

// Matched against the lowered input, so an entry with a capital would never match.
struct CommonName {
    const char* name;  // in small letters
    const char* formula;
};

// Names chemists write for the solvents a laboratory uses, by formula; the suggestion is the
// table's solvent of that formula, whatever the table calls it.
constexpr std::array<CommonName, 36> kCommonNames = {{
    {"dcm", "CH2[Cl]2"},
    {"dichloromethane", "CH2[Cl]2"},
    {"methylenechloride", "CH2[Cl]2"},
    {"chloroform", "CH[Cl]3"},
    {"methanol", "CH4O"},
    {"ethanol", "C2H6O"},
    {"isopropanol", "C3H8O"},
    {"2-propanol", "C3H8O"},
    {"ipa", "C3H8O"},
    {"ether", "C4H10O"},
    {"diethylether", "C4H10O"},
    {"tetrahydrofuran", "C4H8O"},
    {"ethylacetate", "C4H8O2"},
    {"acoet", "C4H8O2"},
    {"acetonitrile", "C2H3N"},
    {"acn", "C2H3N"},
    {"dimethylformamide", "C3H7NO"},
    {"dimethylsulfoxide", "C2H6OS"},
    {"hexanes", "C6H14"},
    {"n-hexane", "C6H14"},
    {"1,4-dioxane", "C4H8O2"},
    {"aceticacid", "C2H4O2"},
    {"hoac", "C2H4O2"},
    {"trifluoroaceticacid", "C2HF3O2"},
    {"triethylamine", "C6H15N"},
    {"net3", "C6H15N"},
    {"tea", "C6H15N"},
    {"dimethoxyethane", "C4H10O2"},
    {"carbontetrachloride", "C[Cl]4"},
    {"dichloroethane", "C2H4[Cl]2"},
    {"1,2-dichloroethane", "C2H4[Cl]2"},
    {"nitromethane", "CH3NO2"},
    {"tbme", "C5H12O"},
    {"carbondisulfide", "CS2"},
    {"petrolether", "C5H12"},
    {"etoh", "C2H6O"},
}};

// Compared with the lowered name, so "H2O" and "Aq" match too.
constexpr std::array<const char*, 4> kWaterNames = {"water", "h2o", "aq", "hoh"};

// Only ASCII A to Z are lowered, by adding 32; every other byte passes unchanged.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
    }
    return lower;
}

// Edits (insertions, deletions, substitutions) from one text to the other.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Levenshtein distance kept in one row: row[j] is the distance from a's first i characters to
    // b's first j; diagonal holds the previous row's j - 1 value before it is overwritten.
    // "ch2cl2" against "ch2cl3" gives 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            // Deletion, insertion, or substitution (cost 0 when the characters match).
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

class Suggestions {
  public:
    explicit Suggestions(const SolventTable& solvents) : m_solvents(solvents) {}

    // Row 0 is skipped, as it stands for no solvent; each name is kept once in the order found, so
    // earlier stages list first.
    void addIf(const auto& matches) {
        for (std::size_t row = 1; row < m_solvents.solvents.size(); ++row) {
            const std::string& name = m_solvents.solvents[row].name;
            if (matches(m_solvents.solvents[row]) &&
                std::find(m_names.begin(), m_names.end(), name) == m_names.end()) {
                m_names.push_back(name);
            }
        }
    }

    void addFormula(std::string_view formula, const ElementTable& elements, bool ignoreCase) {
        const ParsedFormula parsed = ParseFormula(formula, elements, ignoreCase);
        // A refused reading or one with no counts adds nothing.
        if (parsed.refusal || parsed.counts == ElementCounts{}) {
            return;
        }
        addIf([&](const Solvent& solvent) { return solvent.counts == parsed.counts; });
    }

    const std::vector<std::string>& names() const { return m_names; }

  private:
    const SolventTable& m_solvents;
    std::vector<std::string> m_names;
};

// A name that reads as a formula but is more likely a reagent's or solvent's abbreviation: one
// read with an isotope (DBU as deuterium, boron and uranium), or four or more capitals without a
// digit (HFIP). Shorter ones (NaCl, KOH, NBS) read, and their reading is said.
bool LooksLikeAnAbbreviation(std::string_view name, const ElementCounts& counts) {
    // Isotope counts lie after the kMaxElements element slots.
    const bool isotope = std::any_of(counts.begin() + kMaxElements, counts.end(),
                                     [](double count) { return count != 0.0; });
    // Only capitals A to Z count: "HFIP" is an abbreviation, "NaCl" has small letters and "KOH" is
    // too short.
    const bool capitals = name.size() >= 4 && std::all_of(name.begin(), name.end(), [](char c) {
                              return c >= 'A' && c <= 'Z';
                          });
    return isotope || capitals;
}

}  // namespace

SolventLookup FindSolvent(std::string_view name, const SolventTable& solvents,
                          const ElementTable& elements, bool ignoreCase) {
    // Empty or "none" returns a default-constructed lookup at once.
    if (name.empty() || name == "none") {
        return {};
    }
    SolventLookup lookup;
    // With repeated names the last row wins.
    for (std::size_t row = 0; row < solvents.solvents.size(); ++row) {
        if (solvents.solvents[row].name == name) {
            lookup.row = static_cast<int>(row);
        }
    }
    // A match at row 0 leaves row where no match leaves it, so row 0's name is checked on its own.
    if (lookup.row != 0 || (!solvents.solvents.empty() && solvents.solvents[0].name == name)) {
        return lookup;
    }
    const std::string lower = Lower(name);
    // Water names are refused before any suggestion is sought.
    if (std::find(kWaterNames.begin(), kWaterNames.end(), lower) != kWaterNames.end()) {
        lookup.refusal = messages::WaterIsNoSolvent(name);
        return lookup;
    }
    Suggestions suggestions(solvents);
    suggestions.addIf([&](const Solvent& solvent) { return Lower(solvent.name) == lower; });
    for (const CommonName& common : kCommonNames) {
        if (lower == common.name) {
            suggestions.addFormula(common.formula, elements, ignoreCase);
        }
    }
    // The text read as a formula: "CH2Cl2" finds the table's solvent of that formula whatever its
    // name.
    suggestions.addFormula(name, elements, ignoreCase);
    // Typing slips only when nothing closer was found: ch2cl2 is CH2Cl2, not also CHCl3.
    if (suggestions.names().empty() && lower.size() >= 4) {
        suggestions.addIf(
            [&](const Solvent& solvent) { return EditDistance(Lower(solvent.name), lower) <= 2; });
    }
    lookup.meant = suggestions.names();
    // The refusal is set even when nothing was meant; FindComponent then decides whether it
    // stands.
    lookup.refusal = messages::NotASolvent(name, lookup.meant);
    return lookup;
}

ComponentLookup FindComponent(std::string_view name, const SolventTable& solvents,
                              const ElementTable& elements, bool ignoreCase) {
    SolventLookup lookup = FindSolvent(name, solvents, elements, ignoreCase);
    if (!lookup.refusal) {
        return {lookup.row, std::nullopt, std::nullopt};
    }
    const std::string lower = Lower(name);
    // Checked only after the table lookup fails, so a table solvent named "residue" wins.
    if (lower == kResidueName) {
        return {SolventChoice::Residue(), std::nullopt, std::nullopt};
    }
    const bool water =
        std::find(kWaterNames.begin(), kWaterNames.end(), lower) != kWaterNames.end();
    // Water names stay refused even though "h2o" would read as a formula.
    const ParsedFormula parsed = ParseFormula(name, elements, ignoreCase);
    if (water || parsed.refusal || parsed.counts == ElementCounts{} ||
        LooksLikeAnAbbreviation(name, parsed.counts)) {
        return {{}, std::move(lookup.refusal), std::nullopt};
    }
    // Of the names it may have meant, those of the same elements (CH2Cl3: CHCl3, CH3OH: MeOH);
    // a salt is no slip for an acid (NaCl: not HCl).
    const auto sameElements = [&](const std::string& meant) {
        // The same set of elements present, counts ignored, isotope slots included, since
        // std::equal runs over every slot.
        return std::any_of(
            solvents.solvents.begin(), solvents.solvents.end(), [&](const Solvent& solvent) {
                return solvent.name == meant &&
                       std::equal(solvent.counts.begin(), solvent.counts.end(),
                                  parsed.counts.begin(),
                                  [](double a, double b) { return (a != 0.0) == (b != 0.0); });
            });
    };
    std::vector<std::string> meant;
    std::copy_if(lookup.meant.begin(), lookup.meant.end(), std::back_inserter(meant), sameElements);
    // The text becomes a formula choice, with a note naming its reading and the suggestions of the
    // same elements.
    return {SolventChoice::Formula(std::string(name)), std::nullopt,
            messages::ReadAsFormula(name, meant, parsed.formulaText)};
}

}  // namespace carvex
