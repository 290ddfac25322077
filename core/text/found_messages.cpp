/*
 * Builds the messages for found values given by element name. Each puts the field's label and the
 * offending entry or symbol verbatim into a template. FoundInItsOwnField names the symbol twice,
 * the second time as the field to use instead.
 */
#include "core/text/found_messages.h"

#include "core/text/message_words.h"

namespace carvex::messages {

Message NoElementNamed(std::string_view field, std::string_view entry) {
    return Words(CARVEX_TEXT("%1: \"%2\" names no element; write each as Cl 12.31."),
                 {Verbatim(field), Verbatim(entry)});
}

Message NotAnAnalysedElement(std::string_view field, std::string_view symbol,
                             std::string_view analysed) {
    return Words(CARVEX_TEXT("%1: %2 is not an element an analysis compares (%3)."),
                 {Verbatim(field), Verbatim(symbol), Verbatim(analysed)});
}

Message FoundTwice(std::string_view field, std::string_view symbol) {
    return Words(CARVEX_TEXT("%1: %2 is given twice."), {Verbatim(field), Verbatim(symbol)});
}

Message FoundInItsOwnField(std::string_view field, std::string_view symbol) {
    return Words(CARVEX_TEXT("%1: %2 has a field of its own: FOUND %2."),
                 {Verbatim(field), Verbatim(symbol)});
}

}  // namespace carvex::messages
