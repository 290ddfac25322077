#include "cli/batch_command.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/files/fit_settings.h"
#include "core/text/number_text.h"
#include "core/text/utf8_path.h"

// carvex-batch's command line read into a BatchCommand, or refused saying why.
namespace carvex {
namespace {

// How an argument stands to an option that takes a value: not that option, that option with its
// value ("--name=value" or "--name value"), or that option with no value after it.
struct OptionMatch {
    enum class Kind { kOther, kValue, kMissing } kind = Kind::kOther;
    std::string value;
};

OptionMatch MatchOption(const std::vector<std::string>& arguments, std::size_t& i,
                        const std::string& name) {
    const std::string& argument = arguments[i];
    if (argument.rfind(name + "=", 0) == 0) {
        return {OptionMatch::Kind::kValue, argument.substr(name.size() + 1)};
    }
    if (argument != name) {
        return {};
    }
    if (i + 1 >= arguments.size()) {
        return {OptionMatch::Kind::kMissing, {}};
    }
    return {OptionMatch::Kind::kValue, arguments[++i]};
}

// A tolerance or scatter: a percentage from 0.01 to 100.
std::optional<double> FitFigure(const std::string& text) {
    const TypedNumber read = ReadTypedNumber(text);
    if (read.kind != TypedNumber::Kind::kNumber || !IsAcceptableFitFigure(read.value)) {
        return std::nullopt;
    }
    return read.value;
}

// "0.3,0.2,0.2": the scatter of C, H and N; "0.3,0.2,0.2,0.3" with S's, and on with O, F, Cl, Br,
// I and P. An element left out keeps the settings' own.
std::optional<std::vector<double>> ScatterFigures(const std::string& text) {
    std::vector<double> scatter;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::optional<double> sigma = FitFigure(text.substr(start, comma - start));
        if (!sigma) {
            return {};
        }
        scatter.push_back(*sigma);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (scatter.size() < kChnElements || scatter.size() > kAnalysedElements) {
        return std::nullopt;
    }
    return scatter;
}

std::optional<bool> Flag(const std::string& value) {
    if (value == "0" || value == "1") {
        return value == "1";
    }
    return std::nullopt;
}

}  // namespace

namespace {

// A command line refused: the reason, as carvex-batch prints it before its usage.
Status Usage(std::string reason) {
    return {FailureKind::kUsage, Message::Verbatim(std::move(reason))};
}

// An option that takes a value: its name, and how the value sets the command (or why not).
struct ValuedOption {
    const char* name;
    Status (*apply)(BatchCommand& command, const std::string& value);
};

constexpr ValuedOption kValuedOptions[] = {
    {"--data",
     [](BatchCommand& c, const std::string& v) -> Status {
         c.dataFile = PathFromUtf8(v);
         return {};
     }},
    {"--settings",
     [](BatchCommand& c, const std::string& v) -> Status {
         c.settingsFile = PathFromUtf8(v);
         c.settingsNamed = true;
         return {};
     }},
    {"--estimation-water",
     [](BatchCommand& c, const std::string& v) -> Status {
         c.estimationWater = Flag(v);
         return c.estimationWater ? Status() : Usage("--estimation-water takes 0 or 1");
     }},
    {"--calculation-water",
     [](BatchCommand& c, const std::string& v) -> Status {
         const std::optional<bool> flag = Flag(v);
         c.calculationWater = flag.value_or(false);
         return flag ? Status() : Usage("--calculation-water takes 0 or 1");
     }},
    {"--weight",
     [](BatchCommand& c, const std::string& v) -> Status {
         c.weight = v;
         return {};
     }},
    {"--fit-settings",
     [](BatchCommand& c, const std::string& v) -> Status {
         c.fitSettingsFile = PathFromUtf8(v);
         c.fitSettingsNamed = true;
         return {};
     }},
    {"--tolerance",
     [](BatchCommand& c, const std::string& v) -> Status {
         c.tolerance = FitFigure(v);
         return c.tolerance ? Status() : Usage("--tolerance takes a percentage from 0.01 to 100");
     }},
    {"--style",
     [](BatchCommand& c, const std::string& v) -> Status {
         c.journal = JournalNamed(v);
         return c.journal ? Status() : Usage("--style takes acs or rsc");
     }},
    {"--scatter",
     [](BatchCommand& c, const std::string& v) -> Status {
         c.scatter = ScatterFigures(v);
         return c.scatter
                    ? Status()
                    : Usage(
                          "--scatter takes three to ten percentages from 0.01 to 100: C,H,N, then "
                          "S,O,F,Cl,Br,I,P as far as given");
     }},
    {"--table",
     [](BatchCommand& c, const std::string& v) -> Status {
         if (v == "csv" || v == "markdown") {
             c.table = v == "csv" ? TableFormat::kCsv : TableFormat::kMarkdown;
             return Status();
         }
         return Usage("--table takes csv or markdown");
     }},
    {"--unit",
     [](BatchCommand& c, const std::string& v) -> Status {
         c.weightInMoles = v == "mol";
         return v == "g" || v == "mol" ? Status() : Usage("--unit takes g or mol");
     }},
};

// The options without a value; false for any other argument.
bool ApplyFlag(const std::string& argument, BatchCommand& command) {
    if (argument == "--help" || argument == "-h") {
        command.help = true;
    } else if (argument == "--explain" || argument == "--json") {
        (argument == "--json" ? command.json : command.explain) = true;
    } else if (argument == "--check") {
        command.check = true;
    } else if (argument == "--progress" || argument == "--quiet") {
        command.progress =
            argument == "--progress" ? ProgressChoice::kShown : ProgressChoice::kSilent;
    } else {
        return false;
    }
    return true;
}

// The valued option at arguments[i] applied (i moves past a separate value), or why not.
Status ApplyValuedOption(const std::vector<std::string>& arguments, std::size_t& i,
                         BatchCommand& command) {
    const std::string argument = arguments[i];
    for (const ValuedOption& option : kValuedOptions) {
        const OptionMatch match = MatchOption(arguments, i, option.name);
        if (match.kind == OptionMatch::Kind::kMissing) {
            return Usage(argument + " needs a value");
        }
        if (match.kind == OptionMatch::Kind::kValue) {
            return option.apply(command, match.value);
        }
    }
    return Usage("unknown option " + argument);
}

}  // namespace

ParsedCommand ParseBatchCommand(const std::vector<std::string>& arguments,
                                const FileLocations& files) {
    BatchCommand command;
    command.dataFile = files.dataFile;
    command.settingsFile = files.settingsFile;
    command.fitSettingsFile = files.fitSettingsFile;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument == "-" || argument.rfind("-", 0) != 0) {
            command.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (!ApplyFlag(argument, command)) {
            if (Status refused = ApplyValuedOption(arguments, i, command); !refused.ok()) {
                return {std::move(refused), {}};
            }
        }
    }
    // Options named elsewhere have their fit settings beside them.
    if (command.settingsFile != files.settingsFile &&
        command.fitSettingsFile == files.fitSettingsFile) {
        command.fitSettingsFile = command.settingsFile.parent_path() / kFitSettingsFileName;
    }
    if (command.files.empty() && !command.help) {
        return {Usage("no batch file given"), {}};
    }
    return {{}, std::move(command)};
}

}  // namespace carvex
