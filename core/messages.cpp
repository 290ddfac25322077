#include "core/messages.h"

#include "core/number_text.h"

namespace carvex::messages {

std::string NotInElementTable(std::string_view symbol) {
    return std::string(symbol) + " is not in the element table.";
}

std::string NotUnderstoodFrom(std::string_view rest) {
    return "Not understood from \"" + std::string(rest) + "\" on.";
}

std::string NotANumber(std::string_view field, std::string_view text) {
    return std::string(field) + ": \"" + std::string(text) + "\" is not a number.";
}

std::string NotAPercentage(std::string_view field, std::string_view text) {
    return std::string(field) + ": \"" + std::string(text) + "\" is not between 0 and 100.";
}

std::string BatchSummaryLine(int run, int notRun, int firstLine, std::string_view firstReason) {
    const int records = run + notRun;
    std::string line = std::to_string(records) + (records == 1 ? " record: " : " records: ") +
                       std::to_string(run) + " run";
    if (notRun > 0) {
        line += ", " + std::to_string(notRun) + " not run; first: line " +
                std::to_string(firstLine) + ": " + std::string(firstReason);
    } else {
        line += ".";
    }
    return line;
}

std::string RecordsNotRun(const std::vector<std::string>& listed, int total) {
    std::string text;
    for (const std::string& line : listed) {
        text += line + "\n";
    }
    if (static_cast<std::size_t>(total) > listed.size()) {
        text += "... and " + std::to_string(total - static_cast<int>(listed.size())) + " more.\n";
    }
    return text;
}

std::string OldestResultsDropped(std::size_t blocks) {
    return std::to_string(blocks) + (blocks == 1 ? " block" : " blocks") +
           " of the oldest results " + (blocks == 1 ? "was" : "were") +
           " dropped to keep the results within 64 MiB.";
}

std::string CannotOpen(std::string_view name, std::string_view reason) {
    return "Cannot open " + std::string(name) + ": " + std::string(reason);
}

std::string NotARegularFile(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    const char* kind = type == file_type::directory ? "a folder"
                       : type == file_type::fifo    ? "a FIFO"
                       : type == file_type::socket  ? "a socket"
                                                    : "a device";
    return std::string(kind) + ", not a regular file";
}

std::string LargerThan(std::uint64_t bytes) {
    if (bytes % (std::uint64_t{1} << 20) != 0) {
        return "larger than " + std::to_string(bytes) + " bytes";
    }
    return "larger than " + std::to_string(bytes >> 20) + " MiB";
}

std::string FileProblem(std::string_view name, std::string_view reason) {
    return std::string(name) + ": " + std::string(reason);
}

std::string DefaultOptionsUsed(std::string_view problem) {
    return std::string(problem) + "\nThe options are the defaults.";
}

std::string RecordsDone(std::string_view file, std::uint64_t done, std::uint64_t total) {
    return std::string(file) + ": " + std::to_string(done) + " of " + std::to_string(total) +
           " records";
}

std::string AtomicWeightOutOfRange(std::string_view symbol, std::string_view weight) {
    return "The atomic weight of " + std::string(symbol) + ", " + std::string(weight) +
           ", is not above 0 and below 1000.";
}

std::string NegativeAmount(std::string_view field, std::string_view text) {
    return std::string(field) + ": \"" + std::string(text) + "\" is negative.";
}

std::string SolventsTooLongToRead() {
    return "The solvent formulas together nest their groups too deeply to be read.";
}

std::string CandidatesDone(std::uint64_t done, std::uint64_t total) {
    return std::to_string(done) + " of " + std::to_string(total) + " candidates searched";
}

std::string BatchCancelled(int recordsLeft) {
    return "Cancelled: " + std::to_string(recordsLeft) +
           (recordsLeft == 1 ? " record not run." : " records not run.");
}

std::string StillWorking() {
    return "Still working: wait for the search or batch to end, or cancel it.";
}

namespace {

std::string Percent(double value) {
    return FormatFixed(value, 2) + " %";
}

}  // namespace

std::string FitBestExplained(std::string_view description, double largestError,
                             const std::vector<std::string>& othersWithin, double tolerance) {
    std::string text = "Best explained by " + std::string(description) + " (largest error " +
                       Percent(largestError) + ")";
    if (!othersWithin.empty()) {
        std::string others;
        for (std::size_t i = 0; i < othersWithin.size(); ++i) {
            others += i == 0 ? "" : (i + 1 == othersWithin.size() ? " and " : ", ");
            others += othersWithin[i];
        }
        text += "; " + others + (othersWithin.size() == 1 ? " also fits" : " also fit") +
                " within " + Percent(tolerance);
    }
    return text + ".";
}

std::string FitNothingWithin(double tolerance, std::string_view description, double largestError) {
    return "Nothing within " + Percent(tolerance) + ": the closest is " + std::string(description) +
           " (largest error " + Percent(largestError) + ").";
}

std::string FormulaAlone() {
    return "the formula alone";
}

std::string BestAmountAtRangeEdge(std::string_view component, std::string_view edge) {
    return "The best " + std::string(component) + " amount is the " + std::string(edge) +
           " of its range; widen the range.";
}

std::string SimplerExplanationFits(std::string_view description, double largestError) {
    return "A simpler explanation fits as well: " + std::string(description) + " (largest error " +
           Percent(largestError) + ").";
}

std::string NoFitToMap() {
    return "No fit to map: press GO on ESTIMATION first.";
}

std::string FitMapNeedsTwoComponents() {
    return "The fit map needs two components: two solvents, or a solvent and water.";
}

std::string Cancelled() {
    return "Cancelled.";
}

std::string NoFormula() {
    return "No formula given.";
}

std::string NoCarbonOrHydrogen(std::string_view formula) {
    return std::string(formula) + " holds no carbon or hydrogen.";
}

std::string NoAmountComesNear() {
    return "No amounts within the ranges come near the found values.";
}

std::string NestedTooDeeply() {
    return "The groups of the formula are nested too deeply to multiply out.";
}

std::string AbbreviationHidesElement(std::string_view name, std::string_view formula) {
    return std::string(name) + " read as " + std::string(formula) + "; write [" +
           std::string(name) + "] for the element.";
}

std::string ReadAsTwoSymbols(std::string_view typed, std::string_view first,
                             std::string_view second, std::string_view symbol) {
    return std::string(typed) + " read as " + std::string(first) + " and " + std::string(second) +
           "; write [" + std::string(symbol) + "] for the element " + std::string(symbol) + ".";
}

std::string SolventNotReadable(std::string_view name, std::string_view problem) {
    return "The formula of the solvent " + std::string(name) +
           " cannot be read: " + std::string(problem);
}

std::string AbbreviationNotReadable(std::string_view name, std::string_view problem) {
    return "The formula of the abbreviation " + std::string(name) +
           " cannot be read: " + std::string(problem);
}

std::string CountBeginsWithAPoint(std::string_view symbol, std::string_view count) {
    return std::string(symbol) + std::string(count) + " read as " + std::string(symbol) + "0" +
           std::string(count) + "; write \xC2\xB7 for an adduct.";
}

}  // namespace carvex::messages
