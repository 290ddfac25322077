#include "core/text/batch_messages.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "core/text/message_words.h"
#include "core/text/messages.h"
#include "core/text/number_text.h"

namespace carvex::messages {

Message BatchSummaryLine(int run, int notRun, int firstLine, const Message& firstReason) {
    const auto records = static_cast<std::uint64_t>(run + notRun);
    const Message ran = Number(static_cast<std::uint64_t>(run));
    if (notRun == 0) {
        return records == 1 ? Words(CARVEX_TEXT("%1 record: %2 run."), {Number(records), ran})
                            : Words(CARVEX_TEXT("%1 records: %2 run."), {Number(records), ran});
    }
    std::vector<Message> arguments = {Number(records), ran,
                                      Number(static_cast<std::uint64_t>(notRun)),
                                      OnLine(firstLine, firstReason)};
    return records == 1
               ? Words(CARVEX_TEXT("%1 record: %2 run, %3 not run; first: %4"), arguments)
               : Words(CARVEX_TEXT("%1 records: %2 run, %3 not run; first: %4"), arguments);
}

Message InFile(std::string_view name, const Message& what) {
    return Words(CARVEX_TEXT("%1: %2"), {Verbatim(name), what});
}

Message FilesSummaryLine(int files, int run, int notRun, const Message& first) {
    const auto records = static_cast<std::uint64_t>(run + notRun);
    std::vector<Message> arguments = {Number(static_cast<std::uint64_t>(files)), Number(records),
                                      Number(static_cast<std::uint64_t>(run))};
    if (notRun == 0) {
        return records == 1 ? Words(CARVEX_TEXT("%1 files: %2 record: %3 run."), arguments)
                            : Words(CARVEX_TEXT("%1 files: %2 records: %3 run."), arguments);
    }
    arguments.push_back(Number(static_cast<std::uint64_t>(notRun)));
    arguments.push_back(first);
    return records == 1
               ? Words(CARVEX_TEXT("%1 files: %2 record: %3 run, %4 not run; first: %5"), arguments)
               : Words(CARVEX_TEXT("%1 files: %2 records: %3 run, %4 not run; first: %5"),
                       arguments);
}

std::vector<Message> RecordsNotRun(const std::vector<Message>& listed, int total) {
    std::vector<Message> lines = listed;
    if (static_cast<std::size_t>(total) > listed.size()) {
        lines.push_back(Words(CARVEX_TEXT("... and %1 more."),
                              {Number(static_cast<std::uint64_t>(total) - listed.size())}));
    }
    return lines;
}

Message RecordsDone(std::string_view file, std::uint64_t done, std::uint64_t total) {
    return Words(CARVEX_TEXT("%1: %2 of %3 records"),
                 {Verbatim(file), Number(done), Number(total)});
}

Message BatchCancelled(int recordsLeft) {
    const Message left = Number(static_cast<std::uint64_t>(recordsLeft));
    return recordsLeft == 1 ? Words(CARVEX_TEXT("Cancelled: %1 record not run."), {left})
                            : Words(CARVEX_TEXT("Cancelled: %1 records not run."), {left});
}

Message NoRecordCount() {
    return Words(CARVEX_TEXT("The first line must give the number of records; nothing ran."));
}

Message NothingToRun() {
    return Words(CARVEX_TEXT("The first line gives 0 records: nothing to run."));
}

Message RestNotRead(int line, int records) {
    const std::vector<Message> arguments = {
        Number(static_cast<std::uint64_t>(line)),
        Number(static_cast<std::uint64_t>(std::max(records, 0)))};
    return records == 1 ? Words(CARVEX_TEXT("The file was read no further than line %1, which is "
                                            "too long: %2 record did not run."),
                                arguments)
                        : Words(CARVEX_TEXT("The file was read no further than line %1, which is "
                                            "too long: %2 records did not run."),
                                arguments);
}

Message RecordsMissing(int recordsRead, int count) {
    return Words(CARVEX_TEXT("The file ends after %1 of its %2 records."),
                 {Number(static_cast<std::uint64_t>(recordsRead)),
                  Number(static_cast<std::uint64_t>(count))});
}

Message BatchQueued(std::string_view file) {
    return Words(CARVEX_TEXT("%1 runs as soon as the search or batch going on ends."),
                 {Verbatim(file)});
}

Message LineTooLong(std::size_t maxLength) {
    return Words(CARVEX_TEXT("The line is longer than %1 characters."), {Number(maxLength)});
}

Message FieldTooLong(std::size_t field, std::size_t maxLength) {
    return Words(CARVEX_TEXT("Field %1 is longer than %2 characters."),
                 {Number(field), Number(maxLength)});
}

Message ModeNotKnown() {
    return Words(
        CARVEX_TEXT("The mode must be 0 (calculation), 1 (CHN estimation), 2 (CHNS estimation) "
                    "or 3 (estimation from found values named as C=60.12)."));
}

Message NamedFoundExpected(std::string_view field) {
    return Words(CARVEX_TEXT("A mode 3 record names each found value after the formula, as "
                             "C=60.12 H=6.05 Cl=12.31; \"%1\" names none."),
                 {Verbatim(field)});
}

namespace {

std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& one : names) {
        list += (list.empty() ? "" : ", ") + one;
    }
    return list;
}

}  // namespace

Message NotASolvent(std::string_view name, const std::vector<std::string>& meant) {
    if (meant.empty()) {
        return Words(CARVEX_TEXT("%1 is not a solvent of the table."), {Verbatim(name)});
    }
    return Words(CARVEX_TEXT("%1 is not a solvent of the table (%2?)."),
                 {Verbatim(name), Verbatim(NameList(meant))});
}

Message ReadAsFormula(std::string_view name, const std::vector<std::string>& meant,
                      std::string_view read) {
    if (meant.empty()) {
        return Words(CARVEX_TEXT("%1 is not a solvent of the table: read as the formula %2."),
                     {Verbatim(name), Verbatim(read)});
    }
    return Words(CARVEX_TEXT("%1 is not a solvent of the table (%2?): read as the formula %3."),
                 {Verbatim(name), Verbatim(NameList(meant)), Verbatim(read)});
}

Message FormulasRead(int records, const Message& first) {
    return Words(CARVEX_TEXT("Solvent names of %1 records were read as formulas; first: %2"),
                 {Number(static_cast<std::uint64_t>(records)), first});
}

Message WaterIsNoSolvent(std::string_view name) {
    return Words(CARVEX_TEXT("%1 is not a solvent of the table: water has fields of its own."),
                 {Verbatim(name)});
}

Message WaterNotUsed(int records, int firstLine) {
    const Message count = Number(static_cast<std::uint64_t>(records));
    const Message line = Number(static_cast<std::uint64_t>(firstLine));
    return records == 1
               ? Words(CARVEX_TEXT("Water is off: the water given in %1 record was not used "
                                   "(line %2)."),
                       {count, line})
               : Words(CARVEX_TEXT("Water is off: the water given in %1 records was not used "
                                   "(first: line %2)."),
                       {count, line});
}

Message WaterRatioNotUsed() {
    return Words(CARVEX_TEXT("The water ratio is not used: Water is not checked."));
}

Message FormulaSplitByBlanks(std::string_view fields) {
    return Words(CARVEX_TEXT("A formula cannot hold blanks in a batch file: \"%1\"."),
                 {Verbatim(fields)});
}

}  // namespace carvex::messages
