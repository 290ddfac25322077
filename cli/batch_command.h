#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/fit_explanation.h"
#include "cli/supporting_table.h"
#include "core/files/file_locations.h"
#include "core/text/status.h"

namespace carvex {

// Progress on standard error: --progress, --quiet, or by default only on a terminal.
enum class ProgressChoice { kWhenTerminal, kShown, kSilent };

// What the command line of carvex-batch asks for.
struct BatchCommand {
    std::filesystem::path dataFile;
    std::filesystem::path settingsFile;
    std::filesystem::path fitSettingsFile;  // the verdict's journal, tolerance and scatter
    // Named on the command line: a file that is not there is then a mistake, not the defaults.
    bool settingsNamed = false;
    bool fitSettingsNamed = false;
    std::optional<bool> estimationWater;  // the ESTIMATION Water box; default from the settings
    bool calculationWater = false;
    std::string weight;
    bool weightInMoles = false;      // --unit=mol
    std::vector<std::string> files;  // UTF-8 names; "-" is standard input
    bool help = false;
    ProgressChoice progress = ProgressChoice::kWhenTerminal;
    bool explain = false;  // --explain: the explanations after each estimation
    bool json = false;     // --json: one JSON object per record instead of the texts
    bool check = false;    // --check: the files are texts whose elemental analyses are checked
    // --table=csv|markdown: the estimations as a supporting-information table, not their texts
    std::optional<TableFormat> table;
    // --tolerance (percent), --style and --scatter (percent for C, H, N and, if given, S): over
    // the fit settings file.
    std::optional<double> tolerance;
    std::optional<JournalStyle> journal;
    std::optional<std::vector<double>> scatter;
    bool showProgress = false;  // the choice settled against standard error
};

// carvex-batch ends with 3 when its results could not all be written.
inline constexpr int kExitWriteFailed = 3;

inline constexpr const char* kBatchUsage =
    "usage: carvex-batch [--data PATH] [--settings PATH] [--fit-settings PATH]\n"
    "                    [--estimation-water=0|1] [--calculation-water=0|1] [--weight=TEXT]\n"
    "                    [--unit=g|mol] [--progress|--quiet] [--explain] [--json] [--check]\n"
    "                    [--table=csv|markdown]\n"
    "                    [--style=acs|rsc] [--tolerance=PERCENT] [--scatter=C,H,N[,S,...]]\n"
    "                    FILE...\n"
    "Runs Carvex 3 batch files and prints their results; FILE may be - for standard input.\n"
    "The reference data and the options are cvx.dat and cvx.tmp beside the program, or else\n"
    "~/.local/share/carvex/cvx.dat (the shipped data until a table is edited) and\n"
    "~/.config/carvex/cvx.tmp, unless --data and --settings name other files.\n"
    "Progress goes to standard error when it is a terminal (--progress always, --quiet never).\n"
    "--explain prints after each estimation the amounts of least misfit for every subset of\n"
    "its components, ranked and weighed by evidence, a verdict, warnings and the journal\n"
    "sentence of the pick;\n"
    "--json prints each record as one line of JSON instead of its texts. The journal (--style,\n"
    "ACS unless given), its largest error (--tolerance, 0.4 for ACS and 0.3 for RSC) and the\n"
    "analyser's scatter (--scatter: C,H,N, then S,O,F,Cl,Br,I,P as far as given; 0.25 each)\n"
    "come from carvex.conf beside cvx.tmp, or the file --fit-settings names, unless given.\n"
    "--check reads each FILE as a text (a manuscript or its supporting information) and checks\n"
    "every elemental analysis in it: the printed calcd against its formula, the found values\n"
    "against the tolerance (--tolerance, 0.4 unless given), with --explain a possible\n"
    "explanation of one outside it; it ends with 1 when one does not hold or cannot be read.\n"
    "--table writes the estimations of the batch files as one supporting-information table\n"
    "(the verdict's pick with its solvates, calcd and found for each element, the replicates,\n"
    "found - calcd, within the tolerance) in CSV or Markdown instead of their texts.\n"
    "Exit codes: 0 done, 1 a file could not be read or held nothing to run, 2 bad usage, 3 the\n"
    "results could not all be written, 128 and the signal's number when stopped by a signal.\n";

// The command the arguments ask for, or why they are not one (FailureKind::kUsage).
struct ParsedCommand {
    Status status;
    BatchCommand command;
};

// Reads the arguments (without the program name); the data and settings files are `files` unless
// --data and --settings name others.
ParsedCommand ParseBatchCommand(const std::vector<std::string>& arguments,
                                const FileLocations& files);

// Runs the command; returns the exit code. Results go to `out` with LF line ends, each record's
// as soon as it is finished; warnings, errors and progress to `err`. A failed write of the
// results stops the run at once and ends it with kExitWriteFailed and the reason.
int RunBatchCommand(const BatchCommand& command, std::istream& standardInput, std::ostream& out,
                    std::ostream& err);

}  // namespace carvex
