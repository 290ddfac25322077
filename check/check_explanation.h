#pragma once

#include <optional>

#include "check/analysis_check.h"
#include "core/chemistry/options.h"
#include "core/chemistry/solvent_table.h"
#include "core/files/fit_settings.h"
#include "core/text/message.h"

namespace carvex {

// For an analysis whose found values lie outside the tolerance: the verdict of the usual search
// as a possible explanation, the explanation that the evidence weighs highest over each solvent
// of the table (0 to 2 per mole) with water (0 to 3), in steps of 0.05, against the formula as
// printed. Nothing for an analysis within the tolerance or one whose formula cannot be read.
std::optional<Message> ExplainOutsideTolerance(const CheckedAnalysis& analysis,
                                               const ElementTable& elements,
                                               const SolventTable& solvents, const Options& options,
                                               const FitSettings& settings);

}  // namespace carvex
