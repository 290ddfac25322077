#include "core/text/check_messages.h"

#include "core/text/message_words.h"

namespace carvex::messages {

Message CheckedFormulaNotRead(std::string_view formula, const Message& refusal) {
    return Words(CARVEX_TEXT("The formula \"%1\" cannot be read: %2"),
                 {Verbatim(formula), refusal});
}

Message CheckedFormulaTooLong(std::size_t limit) {
    return Words(
        CARVEX_TEXT("The formula is longer than %1 characters: no journal prints one so long."),
        {Number(limit)});
}

Message CalcdDoesNotFollow(std::string_view symbol, std::string_view printed,
                           std::string_view formula, double computed) {
    return Words(CARVEX_TEXT("Calcd %1 %2 does not follow from %3: %4."),
                 {Verbatim(symbol), Verbatim(printed), Verbatim(formula),
                  Verbatim(FormatFixed(computed, 2))});
}

Message FoundOutsidePrinted(std::string_view symbol, std::string_view found, double apart,
                            std::string_view calcd, double tolerance) {
    return Words(CARVEX_TEXT("Found %1 %2 lies %3 from the printed calcd %4, outside \xC2\xB1%5."),
                 {Verbatim(symbol), Verbatim(found), Verbatim(FormatFixed(apart, 2)),
                  Verbatim(calcd), Verbatim(FormatFixed(tolerance, 2))});
}

Message FoundOutsideRecomputed(std::string_view symbol, std::string_view found, double apart,
                               double calcd, double tolerance) {
    return Words(
        CARVEX_TEXT("Found %1 %2 lies %3 from the recomputed calcd %4, outside \xC2\xB1%5."),
        {Verbatim(symbol), Verbatim(found), Verbatim(FormatFixed(apart, 2)),
         Verbatim(FormatFixed(calcd, 2)), Verbatim(FormatFixed(tolerance, 2))});
}

Message FoundWithoutCalcd(std::string_view symbol, std::string_view found) {
    return Words(CARVEX_TEXT("Found %1 %2 has no printed calcd beside it."),
                 {Verbatim(symbol), Verbatim(found)});
}

Message UnusualSolvateCount(std::string_view amount, std::string_view solvate) {
    return Words(CARVEX_TEXT("%1 %2 is no count a solvate usually has (quarters, thirds or "
                             "tenths of a molecule): the text should say how it was found."),
                 {Verbatim(amount), Verbatim(solvate)});
}

Message PossibleExplanation(const Message& verdict) {
    return Words(CARVEX_TEXT("Possible explanation: %1"), {verdict});
}

Message PdfNotRead() {
    return Words(CARVEX_TEXT("The PDF could not be read: it may be damaged."));
}

Message PdfLocked() {
    return Words(CARVEX_TEXT("The PDF is protected by a password."));
}

Message PdfTooLarge() {
    return Words(CARVEX_TEXT("The PDF is too large to read."));
}

Message PdfNotReadByThisBuild() {
    return Words(CARVEX_TEXT("This build reads no PDF files: save the PDF as text first."));
}

Message NoCalculatedFigures() {
    return Words(CARVEX_TEXT("An analysis is named, but no calculated percentages follow it."));
}

Message NoFoundFigures() {
    return Words(CARVEX_TEXT("Calculated percentages with no found ones beside them."));
}

Message NoCalculatedForFound() {
    return Words(CARVEX_TEXT("Found percentages with no calculated ones beside them."));
}

Message NoFormulaForCalcd() {
    return Words(CARVEX_TEXT("Calculated percentages without the formula they are of."));
}

Message OnlyAClaim(std::string_view formula) {
    return Words(CARVEX_TEXT("Only a claim that the analysis of %1 agrees: no figures to check."),
                 {Verbatim(formula)});
}

Message CheckSummary(std::size_t found, std::size_t holding, std::size_t problems,
                     std::size_t unreadable) {
    const std::vector<Message> counts = {Number(found), Number(holding), Number(problems),
                                         Number(unreadable)};
    return found == 1 ? Words(CARVEX_TEXT("%1 analysis found: %2 holding, %3 with problems, %4 not "
                                          "readable."),
                              counts)
                      : Words(CARVEX_TEXT("%1 analyses found: %2 holding, %3 with problems, %4 not "
                                          "readable."),
                              counts);
}

Message UnlikelyCloseAgreement(std::size_t close, std::size_t checked) {
    return Words(CARVEX_TEXT("%1 of %2 analyses have every element within 0.10 % of the printed "
                             "calcd. Pure compounds typically deviate by 0.05\xE2\x80\x93"
                             "0.20 %, and "
                             "only about 5\xE2\x80\x93"
                             "10 % of publications report deviations of 0.10 "
                             "% or less for most of their data (Kandioller et al., Inorg. Chem. "
                             "Front. 2022): such close agreement is unlikely."),
                 {Number(close), Number(checked)});
}

}  // namespace carvex::messages
