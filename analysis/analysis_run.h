#pragma once

#include <string>
#include <vector>

#include "analysis/analysis_request.h"
#include "analysis/search_limits.h"
#include "core/chemistry/compound.h"
#include "core/chemistry/element_table.h"
#include "core/chemistry/options.h"
#include "core/chemistry/solvent_table.h"
#include "core/text/status.h"
#include "core/text/work_control.h"

namespace carvex {

// What an analysis kept: the compound as it read it, and each candidate evaluated in full
// (amounts, calculated values, rounded errors), best first. A calculation keeps its one mixture.
struct AnalysisResult {
    Status status;  // kFormula or kSearchRange when nothing could be computed
    Compound compound;
    std::vector<Evaluation> candidates;
    std::vector<Message> warnings;  // how the formula was read, where it may surprise
};

// What an analysis is of, read from a request: the compound with the chosen solvents' counts
// and the found values, or why it cannot be analysed (FailureKind::kFormula: the formula or a
// chosen solvent's formula is refused, or the formula holds no carbon or hydrogen); with the
// warnings of the formula's reading either way.
struct CompoundReading {
    Status status;
    Compound compound;
    std::vector<Message> warnings;
};
CompoundReading ReadCompound(const AnalysisRequest& request, const ElementTable& elements,
                             const SolventTable& solvents, const Options& options);

// Reads the formula, takes the chosen solvents' counts, refuses a formula without carbon and
// hydrogen, and then computes the mixture for the request's amounts (CALCULATION) or searches
// the amounts that best explain the found values (ESTIMATION).
AnalysisResult Analyse(const AnalysisRequest& request, const ElementTable& elements,
                       const SolventTable& solvents, const Options& options,
                       const SearchLimits& limits = {}, const WorkControl& control = {});

// The report block of each kept candidate, best first, in the options' style.
std::vector<std::string> BuildReports(const AnalysisRequest& request, const AnalysisResult& result,
                                      const Options& options);

// What the user hears of a run besides its results: how the formula was read where that may
// surprise, then, when the search ran, what it made of ranges typed otherwise than it searches.
std::vector<Message> RunWarnings(const AnalysisRequest& request, const AnalysisResult& result);

// The outcome of one GO press or batch record: why nothing was reported, or the reports.
struct RunOutcome {
    Status status;
    std::vector<std::string> reports;  // best first
    std::vector<Message> warnings;
};

}  // namespace carvex
