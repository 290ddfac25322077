#pragma once

#include <array>
#include <vector>

#include "analysis/analysis_request.h"
#include "analysis/fit_evidence.h"
#include "core/chemistry/compound.h"
#include "core/chemistry/element_table.h"
#include "core/text/status.h"
#include "core/text/work_control.h"

namespace carvex {

// The amounts of one component at which an explanation fits about as well as its best.
struct AmountRange {
    int component = 0;  // kSearchSolvent1, kSearchSolvent2 or kSearchWater of the full request
    double low = 0.0;
    double high = 0.0;
    bool reachesEnd = false;   // the END of the searched range, which could go further
    bool reachesInit = false;  // an INIT above 0, which could go lower
};

struct RangeSearch {
    Status status;                    // cancelled
    std::vector<AmountRange> ranges;  // one for each of `components`, in their order
};

// Walks the grid the `subset` request searches (the explanation's own components, as
// WithOnlyComponents made it) and gives, for each of `components` (ids of the full request),
// the lowest and highest amount of the grid points whose misfit against the found values of
// `compound` is at most `limit` (an element whose scatter is 0 takes no part). `compound` is
// the subset's own, as its search read it. The control hears of progress and may cancel.
RangeSearch AmountRangesWithin(const AnalysisRequest& subset, const std::vector<int>& components,
                               const Compound& compound, const ElementTable& elements,
                               const FoundScatter& scatter, double limit, bool calcThirds,
                               const WorkControl& control = {});

}  // namespace carvex
