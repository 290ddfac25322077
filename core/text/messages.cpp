/*
 * Builds each of the product's messages as a Message from an English template marked with
 * CARVEX_TEXT, whose %1, %2 ... places are filled in order by the argument list. Text the user
 * typed or the program read, such as symbols, field names and lines, goes in through Verbatim
 * rather than as a template of its own. Counts go in through Number. Other messages nest as
 * arguments, so a composite such as OnLine or LinesLeftOut is one template wrapping another. Where
 * the English differs for one and for many, the count picks one of two whole templates.
 */
#include "core/text/messages.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "core/text/message_words.h"
#include "core/text/number_text.h"

namespace carvex::messages {

Message AboutNotice() {
    return Words(CARVEX_TEXT("CHN elemental analysis calculator for chemists."));
}

// The received text is placed as it is, with no template of its own, so it is not looked up for
// translation.
Message LatestVersion(std::string_view received) {
    return Words(CARVEX_TEXT("The latest version is %1."), {Verbatim(received)});
}

Message LatestVersionUnknown() {
    return Words(
        CARVEX_TEXT("The latest version could not be checked: the product's server "
                    "did not answer."));
}

Message NotInElementTable(std::string_view symbol) {
    return Words(CARVEX_TEXT("%1 is not in the element table."), {Verbatim(symbol)});
}

Message NotUnderstoodFrom(std::string_view rest) {
    return Words(CARVEX_TEXT("Not understood from \"%1\" on."), {Verbatim(rest)});
}

Message NotANumber(std::string_view field, std::string_view text) {
    return Words(CARVEX_TEXT("%1: \"%2\" is not a number."), {Verbatim(field), Verbatim(text)});
}

Message TooLargeForAResult(std::string_view field, std::string_view value) {
    return Words(CARVEX_TEXT("%1: %2 is too large to give a finite result."),
                 {Verbatim(field), Verbatim(value)});
}

Message NotAPercentage(std::string_view field, std::string_view text) {
    return Words(CARVEX_TEXT("%1: \"%2\" is not between 0 and 100."),
                 {Verbatim(field), Verbatim(text)});
}

Message TooManyReplicates(std::string_view field, std::string_view text) {
    return Words(CARVEX_TEXT("%1: \"%2\" gives more than three values; give one, or two or three "
                             "separated by /."),
                 {Verbatim(field), Verbatim(text)});
}

Message TooFewFoundValues() {
    return Words(
        CARVEX_TEXT("Give at least two found values (C, H, N, S or other elements); an element "
                    "not determined is left empty (in a batch file, written as -)."));
}

Message LongerThanTheField(std::string_view field, std::size_t limit) {
    return Words(CARVEX_TEXT("%1 is longer than the %2 characters it holds."),
                 {Verbatim(field), Number(limit)});
}

Message NegativeAmount(std::string_view field, std::string_view text) {
    return Words(CARVEX_TEXT("%1: \"%2\" is negative."), {Verbatim(field), Verbatim(text)});
}

// The line arrives already in the window's language, so it is wrapped with Verbatim rather than
// nested as a Message.
Message ComponentReadAs(std::string_view field, std::string_view line) {
    return Words(CARVEX_TEXT("%1: %2"), {Verbatim(field), Verbatim(line)});
}

// `why` is a Message, so it is translated together with the surrounding template.
Message ComponentNamesNothing(std::string_view field, const Message& why) {
    return Words(CARVEX_TEXT("%1: %2"), {Verbatim(field), why});
}

Message ComponentNamesNothingAsFormula(std::string_view field, const Message& why,
                                       const Message& asFormula) {
    return Words(CARVEX_TEXT("%1: %2 As a formula: %3"), {Verbatim(field), why, asFormula});
}

Message ResidueAmountsInPercent(std::string_view field) {
    return Words(CARVEX_TEXT("%1: inert residue; its amounts are percentages of the sample."),
                 {Verbatim(field)});
}

Message ResidueNotBelowAll(std::string_view field, std::string_view text) {
    return Words(CARVEX_TEXT("%1: an inert residue is a percentage of the sample below 100; "
                             "\"%2\" is not."),
                 {Verbatim(field), Verbatim(text)});
}

Message ResiduesTogetherNotBelowAll(std::string_view sum) {
    return Words(CARVEX_TEXT("SOLVENT 1 and SOLVENT 2 are both the inert residue, together %1 % "
                             "of the sample: give it once, below 100 %."),
                 {Verbatim(sum)});
}

// Number takes std::uint64_t, hence the cast of the int line number.
Message OnLine(int line, const Message& what) {
    return Words(CARVEX_TEXT("line %1: %2"), {Number(static_cast<std::uint64_t>(line)), what});
}

// Each form is a whole sentence for the translation tools; a count of 0 takes the plural template,
// as any count other than 1 does.
Message OldestResultsDropped(std::size_t blocks) {
    return blocks == 1
               ? Words(CARVEX_TEXT("%1 block of the oldest results was dropped to keep the "
                                   "results within 64 MiB."),
                       {Number(blocks)})
               : Words(CARVEX_TEXT("%1 blocks of the oldest results were dropped to keep the "
                                   "results within 64 MiB."),
                       {Number(blocks)});
}

Message OlderResultsNotShown(std::uint64_t bytes) {
    // Whole units, rounded up: a few bytes never read as none.
    constexpr std::uint64_t kKiB = 1024;
    constexpr std::uint64_t kMiB = kKiB * kKiB;
    // The test is strictly greater: 1048576 bytes gives "1024 KiB", while 1048577 gives (1048577 +
    // 1048575) / 1048576 = 2 MiB.
    if (bytes > kMiB) {
        return Words(CARVEX_TEXT("Older results (%1 MiB) are not shown here; they are kept and "
                                 "saved with the others."),
                     {Number((bytes + kMiB - 1) / kMiB)});
    }
    // 1 byte rounds up to 1 KiB, and 0 bytes gives 0 KiB.
    return Words(CARVEX_TEXT("Older results (%1 KiB) are not shown here; they are kept and "
                             "saved with the others."),
                 {Number((bytes + kKiB - 1) / kKiB)});
}

Message CandidatesDone(std::uint64_t done, std::uint64_t total) {
    return Words(CARVEX_TEXT("%1 of %2 candidates searched"), {Number(done), Number(total)});
}

Message StillWorking() {
    return Words(CARVEX_TEXT("Still working: wait for the search or batch to end, or cancel it."));
}

Message Cancelled() {
    return Words(CARVEX_TEXT("Cancelled."));
}

Message NoFormula() {
    return Words(CARVEX_TEXT("No formula given."));
}

Message NoCarbonOrHydrogen(std::string_view formula) {
    return Words(CARVEX_TEXT("%1 holds no carbon or hydrogen."), {Verbatim(formula)});
}

Message NoAmountComesNear() {
    return Words(CARVEX_TEXT("No amounts within the ranges come near the found values."));
}

Message SolventNotReadable(std::string_view name, const Message& problem) {
    return Words(CARVEX_TEXT("The formula of the solvent %1 cannot be read: %2"),
                 {Verbatim(name), problem});
}

Message AbbreviationNotReadable(std::string_view name, const Message& problem) {
    return Words(CARVEX_TEXT("The formula of the abbreviation %1 cannot be read: %2"),
                 {Verbatim(name), problem});
}

// `listed` must hold at least one message, because front() is read unchecked; the lines are joined
// by newlines before the closing question is added.
Message LinesLeftOut(const std::vector<Message>& listed, std::size_t total) {
    Message lines = listed.front();
    for (std::size_t i = 1; i < listed.size(); ++i) {
        // Each join nests the previous result as %1, so n listed lines make n - 1 nested
        // templates.
        lines = Words(CARVEX_TEXT("%1\n%2"), {lines, listed[i]});
    }
    // For example, 3 listed of 10 adds "... and 7 more."; when total is not above the listed
    // count, nothing is added.
    if (total > listed.size()) {
        lines =
            Words(CARVEX_TEXT("%1\n%2"),
                  {lines, Words(CARVEX_TEXT("... and %1 more."), {Number(total - listed.size())})});
    }
    return Words(CARVEX_TEXT("These lines break the table's rules and would be left out:\n%1\n\n"
                             "Save the table without them?"),
                 {lines});
}

// With no edited symbols, only the short sentence is returned; otherwise at most three symbols are
// named.
Message AtomicWeights(const std::vector<std::string>& editedSymbols) {
    if (editedSymbols.empty()) {
        return Words(CARVEX_TEXT("Atomic weights: CIAAW 2021 (2024 revisions)."));
    }
    constexpr std::size_t kNamed = 3;
    std::vector<Message> named;
    for (std::size_t i = 0; i < editedSymbols.size() && i < kNamed; ++i) {
        named.push_back(Verbatim(editedSymbols[i]));
    }
    // For 5 symbols, the list is A, B, C and "2 more", which ListOf joins into "A, B, C and 2
    // more".
    if (editedSymbols.size() > kNamed) {
        named.push_back(Words(CARVEX_TEXT("%1 more"), {Number(editedSymbols.size() - kNamed)}));
    }
    return Words(CARVEX_TEXT("Atomic weights: CIAAW 2021 (2024 revisions); edited: %1."),
                 {ListOf(named)});
}

// The setting line is shown exactly as read, inside quotes.
Message SettingNotUnderstood(std::string_view line) {
    return Words(CARVEX_TEXT("not understood, the default is used: \"%1\""), {Verbatim(line)});
}

}  // namespace carvex::messages
