#include "analysis/fit_explanation.h"

#include <algorithm>
#include <optional>

#include "analysis/analysis_run.h"
#include "analysis/report_text.h"
#include "analysis/solvent_range.h"
#include "analysis/solvent_search.h"
#include "core/messages.h"

namespace carvex {
namespace {

constexpr const char* kWaterName = "H2O";

bool Holds(const std::vector<int>& components, int component) {
    return std::find(components.begin(), components.end(), component) != components.end();
}

std::string SolventName(const SolventTable& solvents, int row) {
    return row >= 0 && static_cast<std::size_t>(row) < solvents.solvents.size()
               ? solvents.solvents[static_cast<std::size_t>(row)].name
               : std::string();
}

// "0.25 CH2Cl2 + 0.50 H2O" from the request the subset ran as, whose slots it fills.
Message Describe(const AnalysisRequest& subset, const Composition& best,
                 const SolventTable& solvents) {
    std::vector<std::string> parts;
    for (int k = 0; k < subset.solventsInUse; ++k) {
        parts.push_back(AmountText(best.slots[static_cast<std::size_t>(k)].amount) + " " +
                        SolventName(solvents, subset.solventRows[static_cast<std::size_t>(k)]));
    }
    if (subset.waterInUse) {
        parts.push_back(AmountText(best.slots[kSearchWater].amount) + " " + kWaterName);
    }
    if (parts.empty()) {
        return messages::FormulaAlone();
    }
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : " + ") + part;
    }
    return Message::Verbatim(std::move(text));
}

double UnroundedLargestError(const Composition& c) {
    return ScoreCandidate(c.calcC, c.calcH, c.calcN, c.foundC, c.foundH, c.foundN, false).largest;
}

// The slot a component of the full request fills in a subset's request: a solvent 2 that runs
// alone takes solvent 1's place.
int SlotOf(const AnalysisRequest& subset, int component) {
    return component == kSearchSolvent2 && subset.solventsInUse == 1 ? kSearchSolvent1 : component;
}

// A best amount on the edge of a range that could go further: the END, or an INIT above 0.
void WarnOfRangeEdges(const AnalysisRequest& request, const Composition& best,
                      const SolventTable& solvents, bool calcThirds,
                      std::vector<Message>& warnings) {
    for (const int component : ComponentsOf(request)) {
        const AmountList amounts =
            BuildAmountList(request.ranges[static_cast<std::size_t>(component)], calcThirds);
        if (amounts.size() < 2) {
            continue;
        }
        const double amount = best.slots[static_cast<std::size_t>(component)].amount;
        const std::string name = ComponentName(request, solvents, component);
        if (amount == *std::max_element(amounts.begin(), amounts.end())) {
            warnings.push_back(messages::BestAmountAtRangeEdge(name, "END"));
        } else if (amount == *std::min_element(amounts.begin(), amounts.end()) && amount > 0.0) {
            warnings.push_back(messages::BestAmountAtRangeEdge(name, "INIT"));
        }
    }
}

// The simplest explanation that leaves out a component the search's best uses and whose largest
// error is worse by less than a tenth of the tolerance, if any (the list is ranked).
const Explanation* SimplerAlternative(const std::vector<Explanation>& ranked,
                                      const Explanation& full, double tolerance) {
    for (const Explanation& other : ranked) {
        if (other.components.size() >= full.components.size()) {
            continue;
        }
        bool dropsAUsedComponent = false;
        for (const int component : full.components) {
            dropsAUsedComponent =
                dropsAUsedComponent ||
                (!Holds(other.components, component) &&
                 full.best.slots[static_cast<std::size_t>(component)].amount != 0.0);
        }
        if (dropsAUsedComponent && other.largestError - full.largestError < tolerance / 10.0) {
            return &other;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<int> ComponentsOf(const AnalysisRequest& request) {
    std::vector<int> components;
    if (request.solventsInUse >= 1) {
        components.push_back(kSearchSolvent1);
    }
    if (request.solventsInUse >= 2) {
        components.push_back(kSearchSolvent2);
    }
    if (request.waterInUse) {
        components.push_back(kSearchWater);
    }
    return components;
}

std::string ComponentName(const AnalysisRequest& request, const SolventTable& solvents,
                          int component) {
    return component == kSearchWater
               ? std::string(kWaterName)
               : SolventName(solvents, request.solventRows[static_cast<std::size_t>(component)]);
}

AnalysisRequest WithOnlyComponents(const AnalysisRequest& request, const std::vector<int>& keep) {
    AnalysisRequest subset = request;
    if (!Holds(keep, kSearchWater)) {
        subset.waterInUse = false;
        subset.ranges[kSearchWater] = kNoComponent;
    }
    const bool first = request.solventsInUse >= 1 && Holds(keep, kSearchSolvent1);
    const bool second = request.solventsInUse >= 2 && Holds(keep, kSearchSolvent2);
    if (request.solventsInUse >= 1 && !first && second) {
        // Solvent 2 alone takes solvent 1's place, as when the user leaves solvent 1 empty.
        subset.solventRows = {request.solventRows[1], request.solventRows[1]};
        subset.ranges[kSearchSolvent1] = request.ranges[kSearchSolvent2];
    } else if (!first) {
        subset.solventRows = {0, 0};
        subset.ranges[kSearchSolvent1] = kNoComponent;
    } else if (request.solventsInUse >= 2 && !second) {
        subset.solventRows[1] = 0;
    }
    subset.solventsInUse = static_cast<int>(first) + static_cast<int>(second);
    if (subset.solventsInUse < 2) {
        subset.ranges[kSearchSolvent2] = kNoComponent;
    }
    return subset;
}

void RankExplanations(std::vector<Explanation>& explanations, double tolerance) {
    for (Explanation& explanation : explanations) {
        explanation.withinTolerance = explanation.best.largestError <= tolerance;
    }
    std::stable_sort(explanations.begin(), explanations.end(),
                     [](const Explanation& a, const Explanation& b) {
                         if (a.withinTolerance != b.withinTolerance) {
                             return a.withinTolerance;
                         }
                         if (a.withinTolerance && a.components.size() != b.components.size()) {
                             return a.components.size() < b.components.size();
                         }
                         return a.largestError < b.largestError;
                     });
}

Message FitVerdict(const std::vector<Explanation>& ranked, double tolerance) {
    if (ranked.empty()) {
        return {};
    }
    const Explanation& first = ranked.front();
    if (!first.withinTolerance) {
        return messages::FitNothingWithin(tolerance, first.description, first.best.largestError);
    }
    std::vector<Message> others;
    for (std::size_t i = 1; i < ranked.size() && ranked[i].withinTolerance; ++i) {
        // A component at 0 is the smaller explanation again, already named.
        if (!ranked[i].repeatsASmallerOne) {
            others.push_back(ranked[i].description);
        }
    }
    return messages::FitBestExplained(first.description, first.best.largestError, others,
                                      tolerance);
}

FitExplanation ExplainFit(const AnalysisRequest& request, const ElementTable& elements,
                          const SolventTable& solvents, const Options& options, double tolerance,
                          const SearchLimits& limits, const WorkControl& control,
                          const AnalysisResult* searched) {
    FitExplanation fit;
    fit.tolerance = tolerance;
    const std::vector<int> all = ComponentsOf(request);
    fit.components = all;
    const unsigned subsets = 1U << all.size();
    for (unsigned mask = 0; mask < subsets; ++mask) {
        std::vector<int> keep;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if ((mask & (1U << i)) != 0) {
                keep.push_back(all[i]);
            }
        }
        const AnalysisRequest subset = WithOnlyComponents(request, keep);
        AnalysisResult result = searched != nullptr && mask == subsets - 1
                                    ? *searched
                                    : Analyse(subset, elements, solvents, options, limits, control);
        if (!result.status.ok()) {
            fit.status = std::move(result.status);
            fit.explanations.clear();
            return fit;
        }
        if (result.candidates.empty()) {
            continue;  // no amounts come near the found values
        }
        Explanation explanation;
        explanation.components = keep;
        explanation.best = std::move(result.candidates.front());
        explanation.largestError = UnroundedLargestError(explanation.best);
        explanation.description = Describe(subset, explanation.best, solvents);
        if (mask == subsets - 1) {
            fit.allComponents = explanation;
        }
        explanation.repeatsASmallerOne = std::any_of(keep.begin(), keep.end(), [&](int component) {
            return explanation.best.slots[static_cast<std::size_t>(SlotOf(subset, component))]
                       .amount == 0.0;
        });
        fit.explanations.push_back(std::move(explanation));
    }
    ConcludeFit(fit, request, solvents, options.triesThirds(), tolerance);
    return fit;
}

void ConcludeFit(FitExplanation& fit, const AnalysisRequest& request, const SolventTable& solvents,
                 bool calcThirds, double tolerance) {
    fit.tolerance = tolerance;
    RankExplanations(fit.explanations, tolerance);
    fit.verdict = FitVerdict(fit.explanations, tolerance);
    fit.warnings.clear();
    if (const std::optional<Explanation>& full = fit.allComponents) {
        WarnOfRangeEdges(request, full->best, solvents, calcThirds, fit.warnings);
        if (const Explanation* simpler = SimplerAlternative(fit.explanations, *full, tolerance)) {
            fit.warnings.push_back(
                messages::SimplerExplanationFits(simpler->description, simpler->best.largestError));
        }
    }
}

}  // namespace carvex
