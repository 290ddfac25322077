/*
 * Builds the messages about the components' search ranges, each a Message from a CARVEX_TEXT
 * template whose places are filled in order. ComponentName turns a component index into its name
 * as a Message, which StepNotPositive, RangeNotFinite and TooManyAmounts nest so it is translated
 * along with them. Field names and amounts arrive as already formatted text and go in through
 * Verbatim.
 */
#include "core/text/range_messages.h"

#include "core/text/message_words.h"

namespace carvex::messages {

// Index 0 and 1 are the two solvents.
Message ComponentName(std::size_t index) {
    switch (index) {
        case 0:
            return Words(CARVEX_TEXT("solvent 1"));
        case 1:
            return Words(CARVEX_TEXT("solvent 2"));
        // Any index other than 0 or 1, not only 2, gives "water".
        default:
            return Words(CARVEX_TEXT("water"));
    }
}

Message StepNotPositive(const Message& component) {
    return Words(CARVEX_TEXT("The STEP of %1 must be a number greater than 0."), {component});
}

Message RangeNotFinite(const Message& component) {
    return Words(CARVEX_TEXT("The INIT and END of %1 must be finite numbers."), {component});
}

// The limit arrives as text, formatted by the caller.
Message TooManyAmounts(const Message& component, std::string_view maxAmounts) {
    return Words(CARVEX_TEXT("The range of %1 gives more than %2 amounts; use a larger STEP."),
                 {component, Verbatim(maxAmounts)});
}

Message TooManyToScore(std::string_view candidates, std::string_view maxScored) {
    return Words(CARVEX_TEXT("The ranges give %1 combinations, which fit so much alike that "
                             "more than %2 would have to be tried one by one; use a larger STEP "
                             "or narrower ranges."),
                 {Verbatim(candidates), Verbatim(maxScored)});
}

// %3 appears twice, so the init value fills both places.
Message EndBelowInit(std::string_view fields, std::string_view end, std::string_view init) {
    return Words(CARVEX_TEXT("%1 END %2 is below INIT %3: only %3 was searched."),
                 {Verbatim(fields), Verbatim(end), Verbatim(init)});
}

Message EndZeroSearchesDefault(std::string_view fields, std::string_view end) {
    return Words(CARVEX_TEXT("%1 END %2 with INIT 0 stands for the default range: 0 to 1 was "
                             "searched."),
                 {Verbatim(fields), Verbatim(end)});
}

Message StepZeroSearchesDefault(std::string_view fields, std::string_view step) {
    return Words(CARVEX_TEXT("%1 STEP %2 stands for the default step: steps of 0.05 were "
                             "searched."),
                 {Verbatim(fields), Verbatim(step)});
}

Message ResidueEndZeroSearchesDefault(std::string_view fields, std::string_view end) {
    return Words(CARVEX_TEXT("%1 END %2 with INIT 0 stands for the residue's default range: 0 to "
                             "10 % was searched."),
                 {Verbatim(fields), Verbatim(end)});
}

Message ResidueStepZeroSearchesDefault(std::string_view fields, std::string_view step) {
    return Words(CARVEX_TEXT("%1 STEP %2 stands for the residue's default step: steps of 0.1 % "
                             "were searched."),
                 {Verbatim(fields), Verbatim(step)});
}

Message SolventChosenTwice() {
    return Words(
        CARVEX_TEXT("SOLVENT 2 is the same solvent as SOLVENT 1: it was searched once, "
                    "over the SOLVENT 1 range."));
}

// Only exactly one record takes the singular template; 0 and any larger count take the plural.
// `first` is nested as the message for the first such record.
Message RangesSearchedOtherwise(int records, const Message& first) {
    const Message count = Number(static_cast<std::uint64_t>(records));
    return records == 1
               ? Words(CARVEX_TEXT("The ranges of %1 record were searched otherwise than written: "
                                   "%2"),
                       {count, first})
               : Words(CARVEX_TEXT("The ranges of %1 records were searched otherwise than "
                                   "written; first: %2"),
                       {count, first});
}

}  // namespace carvex::messages
