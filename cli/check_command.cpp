#include "cli/check_command.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "check/analysis_check.h"
#include "check/check_explanation.h"
#include "check/pdf_text.h"
#include "core/files/fit_settings.h"
#include "core/files/regular_file.h"
#include "core/text/check_messages.h"
#include "core/text/utf8_path.h"

namespace carvex {
namespace {

using nlohmann::json;

// A text longer than this is no manuscript.
constexpr std::uint64_t kMaxCheckedTextBytes = std::uint64_t{64} << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct TextRead {
    std::string bytes;
    std::string problem;  // why it could not be read; empty when it was
};

TextRead ReadText(const std::string& file, std::istream& standardInput) {
    TextRead read;
    if (file == "-") {
        read.bytes.assign(std::istreambuf_iterator<char>(standardInput), {});
    } else {
        FileContents contents = ReadRegularFile(PathFromUtf8(file), kMaxCheckedTextBytes);
        if (!contents.status.ok()) {
            read.problem = contents.status.message().English();
            return read;
        }
        read.bytes = std::move(contents.bytes);
    }
    if (std::string_view(read.bytes).starts_with(kByteOrderMark)) {
        read.bytes.erase(0, kByteOrderMark.size());
    }
    return read;
}

json Figures(const std::vector<CheckedElement>& elements,
             const std::optional<PrintedFigure> CheckedElement::*figure) {
    json object = json::object();
    for (const CheckedElement& e : elements) {
        if (e.*figure) {
            object[e.symbol] = (e.*figure)->value;
        }
    }
    return object;
}

json Computed(const std::vector<CheckedElement>& elements) {
    json object = json::object();
    for (const CheckedElement& e : elements) {
        if (e.computed) {
            object[e.symbol] = *e.computed;
        }
    }
    return object;
}

json JsonOf(const CheckedAnalysis& a, const std::optional<Message>& explanation) {
    json problems = json::array();
    for (const Message& problem : a.problems) {
        problems.push_back(problem.English());
    }
    return {{"page", a.page > 0 ? json(a.page) : json(nullptr)},
            {"line", a.line},
            {"formula", a.mention.formula},
            {"read_as", a.readAs.empty() ? json(nullptr) : json(a.readAs)},
            {"calcd_printed", Figures(a.elements, &CheckedElement::calcd)},
            {"calcd_computed", Computed(a.elements)},
            {"found", Figures(a.elements, &CheckedElement::found)},
            {"problems", problems},
            {"not_readable", a.unreadable ? json(a.unreadable->English()) : json(nullptr)},
            {"explanation", explanation ? json(explanation->English()) : json(nullptr)}};
}

// "12: C14H12O3S: holds." (in a PDF "page 3, line 12: ...") or the problems one after another.
std::string LineOf(const CheckedAnalysis& a, const std::optional<Message>& explanation) {
    std::string line = (a.page > 0 ? "page " + std::to_string(a.page) + ", line " : "") +
                       std::to_string(a.line) + ": ";
    if (a.unreadable) {
        return line + "not readable: " + a.unreadable->English();
    }
    line += a.mention.formula + ":";
    if (a.problems.empty()) {
        return line + " holds.";
    }
    for (const Message& problem : a.problems) {
        line += " " + problem.English();
    }
    if (explanation) {
        line += " " + messages::PossibleExplanation(*explanation).English();
    }
    return line;
}

}  // namespace

int RunCheckCommand(const BatchCommand& command, const ProgramState& state,
                    std::istream& standardInput, std::ostream& out, std::ostream& err) {
    const double tolerance = command.tolerance.value_or(kAcsTolerance);
    const bool named = command.files.size() > 1;
    int exitCode = 0;
    for (const std::string& file : command.files) {
        const TextRead read = ReadText(file, standardInput);
        if (!read.problem.empty()) {
            err << "carvex-batch: cannot open " << file << ": " << read.problem << "\n";
            exitCode = 1;
            continue;
        }
        TextCheck check;
        if (LooksLikePdf(read.bytes)) {
            const PdfText pdf = ReadPdfText(read.bytes);
            if (pdf.problem) {
                err << "carvex-batch: cannot read " << file << ": " << pdf.problem->English()
                    << "\n";
                exitCode = 1;
                continue;
            }
            check = CheckPages(pdf.pages, state.elements, tolerance);
        } else {
            check = CheckText(PlainText(read.bytes), state.elements, tolerance);
        }
        const std::string prefix = named ? file + ":" : std::string();
        for (const CheckedAnalysis& analysis : check.analyses) {
            const std::optional<Message> explanation =
                command.explain ? ExplainOutsideTolerance(analysis, state.elements, state.solvents,
                                                          state.options, state.fit)
                                : std::nullopt;
            out << prefix
                << (command.json ? JsonOf(analysis, explanation).dump()
                                 : LineOf(analysis, explanation))
                << "\n";
        }
        if (command.json) {
            out << json{{"summary", check.summary.English()},
                        {"atomic_weights", check.weights.English()},
                        {"note", check.note ? json(check.note->English()) : json(nullptr)}}
                       .dump()
                << "\n";
        } else {
            out << prefix << check.summary.English() << " " << check.weights.English() << "\n";
            if (check.note) {
                out << prefix << check.note->English() << "\n";
            }
        }
        if (check.anyProblem()) {
            exitCode = 1;
        }
    }
    return exitCode;
}

}  // namespace carvex
