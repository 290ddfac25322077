#include "cli/batch_command.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <system_error>

#include "analysis/fit_explanation_text.h"
#include "batch/batch_runner.h"
#include "cli/json_record.h"
#include "cli/progress_line.h"
#include "core/data_file.h"
#include "core/line_ends.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings_file.h"
#include "core/utf8_path.h"
#include "core/work_control.h"

namespace carvex {
namespace {

constexpr const char* kProgram = "carvex-batch: ";

// The value of "--name=value" or of "--name value"; nothing when the argument is not that option.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                                       const std::string& name, bool& missing) {
    const std::string& argument = arguments[i];
    if (argument.rfind(name + "=", 0) == 0) {
        return argument.substr(name.size() + 1);
    }
    if (argument == name) {
        if (i + 1 >= arguments.size()) {
            missing = true;
            return std::nullopt;
        }
        return arguments[++i];
    }
    return std::nullopt;
}

std::optional<bool> Flag(const std::string& value) {
    if (value == "0" || value == "1") {
        return value == "1";
    }
    return std::nullopt;
}

}  // namespace

ParsedCommand ParseBatchCommand(const std::vector<std::string>& arguments,
                                const FileLocations& files) {
    const auto refuse = [](std::string reason) {
        return ParsedCommand{{FailureKind::kUsage, Message::Verbatim(std::move(reason))}, {}};
    };
    BatchCommand command;
    command.dataFile = files.dataFile;
    command.settingsFile = files.settingsFile;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument == "-" || argument.rfind("-", 0) != 0) {
            command.files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            command.help = true;
            continue;
        }
        if (argument == "--explain" || argument == "--json") {
            (argument == "--json" ? command.json : command.explain) = true;
            continue;
        }
        if (argument == "--progress" || argument == "--quiet") {
            command.progress =
                argument == "--progress" ? ProgressChoice::kShown : ProgressChoice::kSilent;
            continue;
        }
        bool missing = false;
        if (auto value = OptionValue(arguments, i, "--data", missing)) {
            command.dataFile = PathFromUtf8(*value);
        } else if (auto settings = OptionValue(arguments, i, "--settings", missing)) {
            command.settingsFile = PathFromUtf8(*settings);
        } else if (auto estimation = OptionValue(arguments, i, "--estimation-water", missing)) {
            command.estimationWater = Flag(*estimation);
            if (!command.estimationWater) {
                return refuse("--estimation-water takes 0 or 1");
            }
        } else if (auto calculation = OptionValue(arguments, i, "--calculation-water", missing)) {
            const std::optional<bool> flag = Flag(*calculation);
            if (!flag) {
                return refuse("--calculation-water takes 0 or 1");
            }
            command.calculationWater = *flag;
        } else if (auto weight = OptionValue(arguments, i, "--weight", missing)) {
            command.weight = *weight;
        } else if (auto tolerance = OptionValue(arguments, i, "--tolerance", missing)) {
            const TypedNumber read = ReadTypedNumber(*tolerance);
            if (read.kind == TypedNumber::Kind::kNotANumber || !(read.value > 0.0) ||
                read.value > 100.0) {
                return refuse("--tolerance takes a percentage above 0, at most 100");
            }
            command.tolerance = read.value;
        } else if (auto unit = OptionValue(arguments, i, "--unit", missing)) {
            if (*unit != "g" && *unit != "mol") {
                return refuse("--unit takes g or mol");
            }
            command.weightInMoles = *unit == "mol";
        } else {
            return refuse(missing ? argument + " needs a value" : "unknown option " + argument);
        }
        if (missing) {
            return refuse(argument + " needs a value");
        }
    }
    if (command.files.empty() && !command.help) {
        return refuse("no batch file given");
    }
    return {{}, std::move(command)};
}

int RunBatchCommand(const BatchCommand& command, std::istream& standardInput, std::ostream& out,
                    std::ostream& err) {
    ProgramState state;
    const SettingsReading settings = ReadSettingsFile(command.settingsFile);
    if (!settings.status.ok()) {
        // Results under options other than the ones asked for would be silently different.
        err << kProgram << settings.status.message() << "\n";
        return 1;
    }
    state.options = settings.options;
    const Status loaded =
        ReadDataFile(command.dataFile, state.elements, state.solvents, state.options.ignoresCase());
    if (!loaded.ok()) {
        std::string message = loaded.message().English();
        while (!message.empty() && message.back() == '\n') {
            message.pop_back();
        }
        // A second line names the file and the reason already.
        std::string::size_type lineEnd = 0;
        while ((lineEnd = message.find('\n', lineEnd)) != std::string::npos) {
            message.insert(lineEnd + 1, kProgram);
            lineEnd += 1;
        }
        err << kProgram << Utf8FromPath(command.dataFile) << ": " << message << "\n";
        return 1;
    }
    for (const Message& entry :
         UnreadableEntries(state.elements, state.solvents, state.options.ignoresCase())) {
        err << kProgram << Utf8FromPath(command.dataFile) << ": " << entry << "\n";
    }
    state.resultLimit = 0;  // every text goes to standard output as it comes
    state.inputs.estimationWater =
        command.estimationWater.value_or(state.options.checksWaterAtStart());
    state.inputs.calculationWater = command.calculationWater;
    state.inputs.weightText = command.weight;
    state.inputs.unitChoice = command.weightInMoles ? 1 : kUnitGrams;

    // Results that cannot be written stop the run at once: going on would only lose more.
    std::atomic<bool> writeFailed = false;
    int writeError = 0;
    const auto checkOutput = [&] {
        if (!writeFailed && !out) {
            writeError = errno;
            writeFailed = true;
        }
    };
    ProgressLine progress(err, command.showProgress);
    int exitCode = 0;
    for (const std::string& file : command.files) {
        WorkControl control;
        control.cancel = &writeFailed;
        if (command.showProgress) {
            control.progress = [&](std::uint64_t done, std::uint64_t total) {
                progress.show(messages::RecordsDone(file, done, total).English());
            };
        }
        const auto explain = [&](const BatchRecordEvent& event) -> std::optional<FitExplanation> {
            if (!event.status.ok() || event.text.empty() || !event.request ||
                event.request->mode != AnalysisMode::kEstimation) {
                return std::nullopt;
            }
            FitExplanation fit = ExplainFit(*event.request, state.elements, state.solvents,
                                            state.options, command.tolerance, state.searchLimits,
                                            WorkControl{control.cancel, {}}, &event.result);
            return fit.status.ok() ? std::optional(std::move(fit)) : std::nullopt;
        };
        const auto listener = [&](const BatchRecordEvent& event) {
            errno = 0;
            const std::optional<FitExplanation> fit =
                command.explain || command.json ? explain(event) : std::nullopt;
            if (command.json) {
                out << JsonRecord(file, event, state, fit);
            } else {
                out << WithLineFeeds(event.text);
                if (command.explain && fit) {
                    out << FitExplanationText(*fit);
                }
            }
            checkOutput();
            const auto say = [&](std::string_view what, const Message& text) {
                progress.clear();
                err << kProgram << file << ":" << event.lineNumber << ": " << what << text << "\n";
            };
            for (const Message& warning : event.warnings) {
                say("warning: ", warning);
            }
            if (!event.status.ok()) {
                say("", event.status.message());
            } else if (event.text.empty()) {
                say("", messages::NoAmountComesNear());
            }
        };
        // A file without its count, or shorter than its count, says so: the records it promised
        // did not run.
        const auto sayCountProblems = [&](const BatchSummary& summary) {
            for (const Message& problem : CountProblems(summary)) {
                progress.clear();
                err << kProgram << file << ": " << problem << "\n";
            }
            if (const std::optional<Message> water = WaterNotUsedNotice(summary)) {
                progress.clear();
                err << kProgram << file << ": warning: " << *water
                    << " Give --estimation-water=1 or --calculation-water=1 to use it.\n";
            }
        };
        if (file == "-") {
            sayCountProblems(RunBatchStream(standardInput, state, listener, control));
        } else {
            const BatchRun run = RunBatchFile(PathFromUtf8(file), state, listener, control,
                                              std::numeric_limits<std::uint64_t>::max());
            sayCountProblems(run.summary);
            const Status& result = run.status;
            if (!result.ok()) {
                progress.clear();
                err << kProgram << "cannot open " << file << ": " << result.message() << "\n";
                exitCode = 1;
            }
        }
        if (writeFailed) {
            break;
        }
    }
    progress.clear();
    errno = 0;
    out.flush();
    checkOutput();
    if (writeFailed) {
        err << kProgram << "writing the results failed: "
            << (writeError != 0 ? std::generic_category().message(writeError)
                                : std::string("the output was closed"))
            << "\n";
        return kExitWriteFailed;
    }
    return exitCode;
}

}  // namespace carvex
