#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/chemistry/solvent_choice.h"

namespace carvex {

inline constexpr int kFoundC = 0;
inline constexpr int kFoundH = 1;
inline constexpr int kFoundN = 2;
inline constexpr int kFoundS = 3;
// The field for the found values of other elements, named in it ("Cl 12.31; P 4.50").
inline constexpr int kFoundOthers = 4;
inline constexpr std::size_t kFoundFieldCount = 4;  // C, H, N and S have a field each
inline constexpr int kRangeInit = 0;
inline constexpr int kRangeEnd = 1;
inline constexpr int kRangeStep = 2;
inline constexpr int kUnitGrams = 0;

// One field of the pages, for saying which one a refusal is about.
struct InputField {
    enum class Kind { kNone, kFormula, kFound, kRange, kRatio, kWeight, kSolvent };
    Kind kind = Kind::kNone;
    int component = 0;  // kFoundC..kFoundOthers, or solvent 1, solvent 2, water
    int part = 0;       // kRangeInit, kRangeEnd or kRangeStep of a range
    bool operator==(const InputField&) const = default;
};

// The texts and choices of the two pages, filled by a GO press or by the batch runner.
// ReadRequest converts the texts: an empty amount counts as 0, an empty FOUND field is an element
// not determined.
struct PageInputs {
    std::string formulaInput;
    std::array<std::string, kFoundFieldCount> foundText;  // C, H, N, S
    std::string otherFoundText;                           // "Cl 12.31; P 4.50"
    // Solvent 1, solvent 2, water; each INIT, END, STEP.
    std::array<std::array<std::string, 3>, 3> rangeText;
    std::array<std::string, 3> ratioText;  // solvent 1, solvent 2, water
    std::string weightText;
    SolventChoice solvent1Choice;  // a row of the table, a typed formula or the inert residue
    SolventChoice solvent2Choice;
    int unitChoice = kUnitGrams;   // 0 "g", anything else "mol"
    bool estimationWater = false;  // the page's Water box as last recorded
    bool calculationWater = false;
};

}  // namespace carvex
