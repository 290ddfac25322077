#pragma once

#include <cstddef>

#include "core/text/message.h"

// Why a line of a table editor stays out of its table: the rule it breaks.
namespace carvex::messages {

// "the line is shorter than 6 characters"
Message LineShorterThan(std::size_t shortest);
// "the line is longer than 252 characters"
Message LineLongerThan(std::size_t longest);
// "a symbol, an atomic number and an atomic weight are needed"
Message ElementFieldsMissing();
// "the symbol has more than 2 letters"
Message SymbolTooLong(std::size_t longest);
// "the atomic number is not a whole number above 0"
Message AtomicNumberNotAboveZero();
// "the atomic weight is not above 0 and below 1000"
Message AtomicWeightNotAcceptable();
// "the atomic weight is not a number as written (decimals take a point)"
Message AtomicWeightNotWritten();
// "the symbol is on line 7 already"
Message SymbolOnLineAlready(int line);
// "a name and a formula are needed"
Message NameAndFormulaMissing();
// "the name is longer than 6 characters"
Message NameTooLong(std::size_t longest);
// "the name needs two or more letters or digits (and *)"
Message NameNotAcceptable();
// "the formula needs two or more letters or digits (and [ ])"
Message FormulaNotAcceptable();
// "Xx 0 5 (the atomic number is not a whole number above 0)": a line and the rule it breaks.
Message LineAndRule(const Message& line, const Message& rule);

}  // namespace carvex::messages
