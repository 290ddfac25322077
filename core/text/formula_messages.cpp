/*
 * Builds the messages about how a typed formula was read: ambiguous pieces with the way to write
 * each reading, readings the user may not have meant, isotope conventions, and texts that cannot
 * be read. Each function places the typed pieces, symbols and formulas verbatim into a fixed
 * English template. Lists of symbols or isotopes go through the local VerbatimList helper. Beyond
 * placing text, only CountBeginsWithAPoint builds a new string, and only NobleGasInCompound
 * chooses between words.
 */
#include "core/text/formula_messages.h"

#include "core/text/message_words.h"

namespace carvex::messages {
namespace {

// "N, B and D"
Message VerbatimList(const std::vector<std::string>& items) {
    // Each string becomes a verbatim Message, so symbols stay untranslated inside the translated
    // list words that ListOf adds.
    std::vector<Message> listed;
    for (const std::string& item : items) {
        listed.push_back(Verbatim(item));
    }
    return ListOf(listed);
}

}  // namespace

Message NestedTooDeeply() {
    return Words(CARVEX_TEXT("The groups of the formula are nested too deeply to multiply out."));
}

Message AbbreviationHidesElement(std::string_view name, std::string_view formula) {
    // %1 appears three times and the single name argument fills every one, so the name is shown as
    // typed, as the abbreviation, and inside brackets.
    return Words(CARVEX_TEXT("%1 read as the abbreviation %1 (%2); write [%1] for the element."),
                 {Verbatim(name), Verbatim(formula)});
}

Message ReadAsTwoSymbols(std::string_view typed, std::string_view first, std::string_view second,
                         std::string_view symbol) {
    // %4 appears twice, so the symbol is given both inside the brackets and as the element meant.
    return Words(CARVEX_TEXT("%1 read as %2 and %3; write [%4] for the element %4."),
                 {Verbatim(typed), Verbatim(first), Verbatim(second), Verbatim(symbol)});
}

Message CountBeginsWithAPoint(std::string_view symbol, std::string_view count) {
    // The suggested reading puts "0" between the symbol and the count, so "C" and ".5" give
    // "C0.5". That string is built here and shown verbatim as %3.
    return Words(CARVEX_TEXT("%1%2 read as %3; write \xC2\xB7 for an adduct."),
                 {Verbatim(symbol), Verbatim(count),
                  Verbatim(std::string(symbol) + "0" + std::string(count))});
}

Message CountWithTwoPoints(std::string_view count) {
    // The count is shown in quotes exactly as typed.
    return Words(CARVEX_TEXT("A count holds one point at most: \"%1\"."), {Verbatim(count)});
}

Message FullStopAtEndLeftOut() {
    return Words(CARVEX_TEXT("The full stop at the end is left out."));
}

Message FullStopDotOrPoint(std::string_view formula, std::string_view asDot,
                           std::string_view asCount) {
    // The two rewritings come from the caller, and this function only places them.
    return Words(CARVEX_TEXT("The full stop in %1 can be an adduct dot or a decimal point: "
                             "write %2 or %3."),
                 {Verbatim(formula), Verbatim(asDot), Verbatim(asCount)});
}

Message TwoReadings(std::string_view piece, std::string_view first, std::string_view second,
                    std::string_view writeFirst, std::string_view writeSecond) {
    // All five pieces are caller text, so the reading and writing suggestions are shown exactly as
    // given.
    return Words(CARVEX_TEXT("%1 can be %2 or %3: write %4 or %5."),
                 {Verbatim(piece), Verbatim(first), Verbatim(second), Verbatim(writeFirst),
                  Verbatim(writeSecond)});
}

Message ReadAs(std::string_view typed, std::string_view read) {
    return Words(CARVEX_TEXT("%1 read as %2."), {Verbatim(typed), Verbatim(read)});
}

Message ZeroCount(std::string_view place) {
    // The place is the typed piece holding the zero, shown in quotes.
    return Words(CARVEX_TEXT("A count of 0 (\"%1\") leaves out what it counts: write the formula "
                             "without it."),
                 {Verbatim(place)});
}

Message NobleGasInCompound(std::string_view symbol) {
    // Only "Ar" and "Ne" are tested. Every other symbol, "He" or not, gets "helium". The element
    // name is a translated Words message, while the symbol stays verbatim.
    const Message element = symbol == "Ar"   ? Words(CARVEX_TEXT("argon"))
                            : symbol == "Ne" ? Words(CARVEX_TEXT("neon"))
                                             : Words(CARVEX_TEXT("helium"));
    return Words(CARVEX_TEXT("%1 in a compound reads as %2, which no weighed compound holds: "
                             "write the group meant as its formula, or [%1] for the element."),
                 {Verbatim(symbol), element});
}

Message SaturatedCarbene(std::string_view piece, std::string_view name) {
    // %1 appears twice and %2 three times, so the piece and the name fill both the readings and
    // the ways to write them.
    return Words(CARVEX_TEXT("%1 can be S with %2 or the saturated carbene %1, which the "
                             "abbreviation table does not hold: write S(%2) or (%2)H2."),
                 {Verbatim(piece), Verbatim(name)});
}

Message ReadAsName(std::string_view typed, std::string_view name, std::string_view formula) {
    return Words(CARVEX_TEXT("%1 read as the abbreviation %2 (%3)."),
                 {Verbatim(typed), Verbatim(name), Verbatim(formula)});
}

Message ElementsOrName(std::string_view typed, const std::vector<std::string>& symbols,
                       std::string_view name, std::string_view formula,
                       std::string_view writeElements) {
    // %3 appears twice: the abbreviation is named once as a reading and once as a way to write it.
    return Words(CARVEX_TEXT("%1 can be the elements %2 or the abbreviation %3 (%4): write %5 "
                             "or %3."),
                 {Verbatim(typed), VerbatimList(symbols), Verbatim(name), Verbatim(formula),
                  Verbatim(writeElements)});
}

Message UnknownIsotope(std::string_view label, const std::vector<std::string>& known) {
    // The known labels are joined by ListOf after the fixed "D,".
    return Words(CARVEX_TEXT("%1 is no isotope the program knows; it reads D, %2."),
                 {Verbatim(label), VerbatimList(known)});
}

Message DeuteriumRead() {
    return Words(CARVEX_TEXT("D read as deuterium (2H)."));
}

Message MoreDeuteriumThanHydrogen(std::string_view labelled, std::string_view held) {
    // Both counts arrive as text, so nothing here compares them.
    return Words(CARVEX_TEXT("The deuterium labels stand for %1 hydrogen atoms, and the formula "
                             "holds %2."),
                 {Verbatim(labelled), Verbatim(held)});
}

Message IsotopeNotCompared(std::string_view element, std::string_view formula,
                           const std::vector<std::string>& isotopes) {
    // The element, the formula and the isotope list are all shown verbatim.
    return Words(CARVEX_TEXT("The estimation cannot compare found %1: %2 holds %3, and no "
                             "published convention says how analysers report it."),
                 {Verbatim(element), Verbatim(formula), VerbatimList(isotopes)});
}

Message IsotopeCountedByMass(std::string_view element, const std::vector<std::string>& isotopes) {
    // The isotopes are listed by ListOf after the element that counts them.
    return Words(CARVEX_TEXT("%1 counts %2 at its own mass (the mass fraction of the element); "
                             "no published convention says what analysers report for it."),
                 {Verbatim(element), VerbatimList(isotopes)});
}

}  // namespace carvex::messages
