#include "core/text/table_messages.h"

#include "core/text/message_words.h"

namespace carvex::messages {

Message LineShorterThan(std::size_t shortest) {
    return Words(CARVEX_TEXT("the line is shorter than %1 characters"), {Number(shortest)});
}

Message LineLongerThan(std::size_t longest) {
    return Words(CARVEX_TEXT("the line is longer than %1 characters"), {Number(longest)});
}

Message ElementFieldsMissing() {
    return Words(CARVEX_TEXT("a symbol, an atomic number and an atomic weight are needed"));
}

Message SymbolTooLong(std::size_t longest) {
    return Words(CARVEX_TEXT("the symbol has more than %1 letters"), {Number(longest)});
}

Message AtomicNumberNotAboveZero() {
    return Words(CARVEX_TEXT("the atomic number is not a whole number above 0"));
}

Message AtomicWeightNotAcceptable() {
    return Words(CARVEX_TEXT("the atomic weight is not above 0 and below 1000"));
}

Message AtomicWeightNotWritten() {
    return Words(
        CARVEX_TEXT("the atomic weight is not a number as written (decimals take a point)"));
}

Message SymbolOnLineAlready(int line) {
    return Words(CARVEX_TEXT("the symbol is on line %1 already"),
                 {Number(static_cast<std::uint64_t>(line))});
}

Message NameAndFormulaMissing() {
    return Words(CARVEX_TEXT("a name and a formula are needed"));
}

Message NameTooLong(std::size_t longest) {
    return Words(CARVEX_TEXT("the name is longer than %1 characters"), {Number(longest)});
}

Message NameNotAcceptable() {
    return Words(CARVEX_TEXT("the name needs two or more letters or digits (and *)"));
}

Message FormulaNotAcceptable() {
    return Words(CARVEX_TEXT("the formula needs two or more letters or digits (and [ ])"));
}

Message LineAndRule(const Message& line, const Message& rule) {
    return Words(CARVEX_TEXT("%1 (%2)"), {line, rule});
}

}  // namespace carvex::messages
