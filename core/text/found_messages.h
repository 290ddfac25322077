#pragma once

#include <string_view>

#include "core/text/message.h"

// What the reader of found values says about the elements it was given by name ("Cl 12.31;
// P 4.50" in the window, Cl=12.31 in a batch file).
namespace carvex::messages {

// "OTHER FOUND: "12.31" names no element; write each as Cl 12.31."
Message NoElementNamed(std::string_view field, std::string_view entry);
// "OTHER FOUND: Zn is not an element an analysis compares (C, H, N, S, O, F, Cl, Br, I, P)."
Message NotAnAnalysedElement(std::string_view field, std::string_view symbol,
                             std::string_view analysed);
// "OTHER FOUND: Cl is given twice."
Message FoundTwice(std::string_view field, std::string_view symbol);
// "OTHER FOUND: C has a field of its own: FOUND C."
Message FoundInItsOwnField(std::string_view field, std::string_view symbol);

}  // namespace carvex::messages
