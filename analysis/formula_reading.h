#pragma once

#include <string>
#include <string_view>

#include "core/chemistry/element_table.h"
#include "core/text/message.h"

namespace carvex {

// The line under a FORMULA field, kept up to date as the user types: the formula as read and
// its molecular weight ("C6H12O6  MW 180.16"), or why it cannot be read, with the warnings of
// the reading after it, in the language of `translate`. Empty for an empty field.
std::string FormulaReadingLine(std::string_view typed, const ElementTable& elements,
                               bool ignoreCase, const Message::Translator& translate = {});

}  // namespace carvex
