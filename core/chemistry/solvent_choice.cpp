/*
 * Trims spaces and tabs, then wraps the text in parentheses unless every character is an ASCII
 * letter, digit or bracket: " Et3N*HCl " gives "(Et3N*HCl)", "NaCl" stays.
 */
#include "core/chemistry/solvent_choice.h"

#include <algorithm>

namespace carvex {

std::string FormulaComponentName(std::string_view typed) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!typed.empty() && blank(typed.front())) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && blank(typed.back())) {
        typed.remove_suffix(1);
    }
    // An empty text passes all_of and comes back empty.
    const bool plain = std::all_of(typed.begin(), typed.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '(' || c == ')' || c == '[' || c == ']';
    });
    return plain ? std::string(typed) : "(" + std::string(typed) + ")";
}

}  // namespace carvex
