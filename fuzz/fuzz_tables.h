#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/program_state.h"

namespace carvex::fuzz {

// C, H, N, O, Cl, Na, P, Pd with the abbreviations Me, Et, Ph, TMS and a few solvents: small,
// so a fuzzer spends its time on the input, not on the tables.
ProgramState SmallProgramState(bool ignoreCase);

// The fuzzer's bytes as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run on a broken promise, so libFuzzer keeps the input.
void Check(bool condition, const char* what);

}  // namespace carvex::fuzz
