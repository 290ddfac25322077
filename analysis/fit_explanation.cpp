#include "analysis/fit_explanation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>

#include "analysis/analysis_run.h"
#include "analysis/fit_evidence.h"
#include "analysis/journal_sentence.h"
#include "analysis/report_text.h"
#include "analysis/solvent_range.h"
#include "analysis/solvent_search.h"
#include "core/text/fit_messages.h"
#include "core/text/number_text.h"

namespace carvex {
namespace {

constexpr const char* kWaterName = "H2O";
constexpr const char* kRangeDash = "\xE2\x80\x93";  // –

bool Holds(const std::vector<int>& components, int component) {
    return std::find(components.begin(), components.end(), component) != components.end();
}

std::string SolventName(const SolventTable& solvents, const SolventChoice& choice) {
    switch (choice.kind) {
        case SolventChoice::Kind::kFormula:
            return FormulaComponentName(choice.formula);
        case SolventChoice::Kind::kResidue:
            return kResidueShownName;
        default:
            return choice.row >= 0 &&
                           static_cast<std::size_t>(choice.row) < solvents.solvents.size()
                       ? solvents.solvents[static_cast<std::size_t>(choice.row)].name
                       : std::string();
    }
}

// A component of the full request with its amount.
struct ComponentAmount {
    int component;
    double amount;
};

// The amounts of `components` (ids of the full request) from the slots of the request they ran
// as, in the components' order.
std::vector<ComponentAmount> AmountsOf(const AnalysisRequest& request,
                                       const std::vector<int>& components, const Amounts& amounts) {
    const AnalysisRequest subset = WithOnlyComponents(request, components);
    std::vector<ComponentAmount> parts;
    for (const int component : components) {
        parts.push_back({component, amounts[static_cast<std::size_t>(SlotIn(subset, component))]});
    }
    return parts;
}

// "0.25 CH2Cl2", "2.10 % inert residue".
Message AmountAndName(const AnalysisRequest& request, const SolventTable& solvents, int component,
                      double amount) {
    return IsResidue(request, component)
               ? messages::ResidueAmount(FormatFixed(amount, 2))
               : Message::Verbatim(AmountText(amount) + " " +
                                   TableNameOf(request, solvents, component));
}

// "0.25 CH2Cl2 + 0.50 H2O"; with the ranges of the amounts when known: "1.00 CH2Cl2
// (0.85–1.15)".
Message Describe(const AnalysisRequest& request, const std::vector<ComponentAmount>& parts,
                 const SolventTable& solvents, const std::vector<AmountRange>& ranges = {}) {
    std::optional<Message> text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Message part = AmountAndName(request, solvents, parts[i].component, parts[i].amount);
        // A range of one grid point says nothing the amount does not.
        if (i < ranges.size() && ranges[i].low != ranges[i].high) {
            part = messages::WithRange(
                part, AmountText(ranges[i].low) + kRangeDash + AmountText(ranges[i].high));
        }
        text = text ? messages::PartsJoined(*text, part) : part;
    }
    return text ? *text : messages::FormulaAlone();
}

double UnroundedLargestError(const Compound& compound, const Evaluation& best) {
    return ScoreCandidate(best.calculated, TargetOf(compound, false)).largest;
}

// The pick's amounts at the edge of a range that could go further: the END, or an INIT above 0.
std::vector<Message> RangeWarnings(const AnalysisRequest& request, const Explanation& pick,
                                   const SolventTable& solvents) {
    std::vector<Message> warnings;
    for (const AmountRange& range : pick.ranges) {
        const Message name = ComponentNamed(request, solvents, range.component);
        if (range.reachesEnd) {
            warnings.push_back(messages::FittingAmountsAtRangeEdge(name, "END"));
        }
        if (range.reachesInit) {
            warnings.push_back(messages::FittingAmountsAtRangeEdge(name, "INIT"));
        }
    }
    return warnings;
}

}  // namespace

bool IsResidue(const AnalysisRequest& request, int component) {
    return component != kSearchWater &&
           request.solvents[static_cast<std::size_t>(component)].residue();
}

// A component as the warnings name it: its name, or "inert residue".
Message ComponentNamed(const AnalysisRequest& request, const SolventTable& solvents,
                       int component) {
    return IsResidue(request, component)
               ? messages::InertResidue()
               : Message::Verbatim(TableNameOf(request, solvents, component));
}

double AmountOf(const AnalysisRequest& request, const Explanation& explanation, int component) {
    if (!Holds(explanation.components, component)) {
        return 0.0;
    }
    const AnalysisRequest subset = WithOnlyComponents(request, explanation.components);
    return explanation.best.amounts[static_cast<std::size_t>(SlotIn(subset, component))];
}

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

std::string TableNameOf(const AnalysisRequest& request, const SolventTable& solvents,
                        int component) {
    return component == kSearchWater
               ? std::string(kWaterName)
               : SolventName(solvents, request.solvents[static_cast<std::size_t>(component)]);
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
        subset.solvents = {request.solvents[1], request.solvents[1]};
        subset.ranges[kSearchSolvent1] = request.ranges[kSearchSolvent2];
    } else if (!first) {
        subset.solvents = {};
        subset.ranges[kSearchSolvent1] = kNoComponent;
    } else if (request.solventsInUse >= 2 && !second) {
        subset.solvents[1] = {};
    }
    subset.solventsInUse = static_cast<int>(first) + static_cast<int>(second);
    if (subset.solventsInUse < 2) {
        subset.ranges[kSearchSolvent2] = kNoComponent;
    }
    return subset;
}

void RankExplanations(std::vector<Explanation>& explanations) {
    std::stable_sort(explanations.begin(), explanations.end(),
                     [](const Explanation& a, const Explanation& b) {
                         if (a.score != b.score) {
                             return a.score < b.score;
                         }
                         if (a.components.size() != b.components.size()) {
                             return a.components.size() < b.components.size();
                         }
                         return a.largestError < b.largestError;
                     });
    if (explanations.empty()) {
        return;
    }
    // One that leaves a component at 0 is a smaller one's mixture again: it takes no share.
    const double best = explanations.front().score;
    double total = 0.0;
    for (Explanation& e : explanations) {
        e.weight = e.repeatsASmallerOne ? 0.0 : std::exp(-(e.score - best) / 2.0);
        total += e.weight;
    }
    for (std::size_t i = 0; i < explanations.size(); ++i) {
        Explanation& e = explanations[i];
        e.weight /= total;
        e.asGoodAsBest = i > 0 && !e.repeatsASmallerOne && e.score <= best + kAboutAsWell;
    }
}

Message FitVerdictOf(const std::vector<Explanation>& ranked, double tolerance) {
    if (ranked.empty()) {
        return {};
    }
    const Explanation& pick = ranked.front();
    const auto weighed = [](const Explanation& e) {
        return messages::Weighed(e.description, e.best.largestError, e.weight);
    };
    std::vector<Message> aboutAsGood;
    for (const Explanation& e : ranked) {
        if (e.asGoodAsBest) {
            aboutAsGood.push_back(weighed(e));
        }
    }
    messages::FitWindow window = messages::FitWindow::kWithin;
    Message withinInstead;
    if (!pick.withinTolerance) {
        const auto within = std::find_if(ranked.begin(), ranked.end(),
                                         [](const Explanation& e) { return e.withinTolerance; });
        window = within == ranked.end() ? messages::FitWindow::kOutsideNoneWithin
                                        : messages::FitWindow::kOutsideAnotherWithin;
        if (within != ranked.end()) {
            withinInstead = weighed(*within);
        }
    }
    return messages::FitVerdict(pick.description, pick.weight, pick.best.largestError, tolerance,
                                window, withinInstead, aboutAsGood);
}

namespace {

// The best explanation with only some of the components: none when no amounts come near the
// found values, or the status of a search that failed.
struct SubsetExplanation {
    Status status;
    std::optional<Explanation> explanation;
};

// The best explanation with only the components `keep`: their amounts with the smallest misfit.
SubsetExplanation ExplainSubset(const AnalysisRequest& request, const std::vector<int>& keep,
                                const ElementTable& elements, const SolventTable& solvents,
                                const Options& options, const FoundScatter& scatter,
                                const SearchLimits& limits, const WorkControl& control) {
    const AnalysisRequest subset = WithOnlyComponents(request, keep);
    CompoundReading reading = ReadCompound(subset, elements, solvents, options);
    if (!reading.status.ok()) {
        return {std::move(reading.status), std::nullopt};
    }
    SearchResult search = SearchLeastMisfit(reading.compound, elements, subset.ranges, scatter,
                                            options.triesThirds(), limits, control);
    if (!search.status.ok()) {
        return {std::move(search.status), std::nullopt};
    }
    if (search.best.count == 0) {
        return {};
    }
    Explanation explanation;
    explanation.components = keep;
    explanation.compound = std::move(reading.compound);
    explanation.best = EvaluateCandidate(explanation.compound, elements,
                                         search.best.entries.front().amounts, options);
    const Evaluation& best = explanation.best;
    explanation.largestError = UnroundedLargestError(explanation.compound, best);
    explanation.misfit = Misfit(CalculatedOf(best.calculated), request.found.mean, scatter);
    explanation.score = EvidenceScore(explanation.misfit, keep.size());
    const std::vector<ComponentAmount> parts = AmountsOf(request, keep, best.amounts);
    explanation.description = Describe(request, parts, solvents);
    explanation.repeatsASmallerOne = std::any_of(
        parts.begin(), parts.end(), [](const ComponentAmount& part) { return part.amount == 0.0; });
    return {{}, std::move(explanation)};
}

// The candidate list's first, as an explanation of every component: the first of `searched`,
// or of the list's own search when the caller has none.
SubsetExplanation ListBest(const AnalysisRequest& request, const std::vector<int>& all,
                           const AnalysisResult* searched, const ElementTable& elements,
                           const SolventTable& solvents, const Options& options,
                           const SearchLimits& limits, const WorkControl& control) {
    AnalysisResult result = searched != nullptr
                                ? *searched
                                : Analyse(request, elements, solvents, options, limits, control);
    if (!result.status.ok()) {
        return {std::move(result.status), std::nullopt};
    }
    if (result.candidates.empty()) {
        return {};
    }
    Explanation explanation;
    explanation.components = all;
    explanation.compound = std::move(result.compound);
    explanation.best = result.candidates.front();
    explanation.largestError = UnroundedLargestError(explanation.compound, explanation.best);
    explanation.description =
        Describe(request, AmountsOf(request, all, explanation.best.amounts), solvents);
    return {{}, std::move(explanation)};
}

// Why the list's first is not the pick, naming both rules; empty when both stand for the same
// amounts (a component the pick leaves out at 0 in the list).
Message ListDiffers(const AnalysisRequest& request, const Explanation& pick,
                    const Explanation& listBest, const SolventTable& solvents,
                    const Options& options) {
    Amounts picked{};
    for (const ComponentAmount& part : AmountsOf(request, pick.components, pick.best.amounts)) {
        picked[static_cast<std::size_t>(part.component)] = part.amount;
    }
    const std::vector<ComponentAmount> listed =
        AmountsOf(request, listBest.components, listBest.best.amounts);
    if (std::all_of(listed.begin(), listed.end(), [&picked](const ComponentAmount& part) {
            return part.amount == picked[static_cast<std::size_t>(part.component)];
        })) {
        return {};
    }
    std::vector<ComponentAmount> present;
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(present),
                 [](const ComponentAmount& part) { return part.amount != 0.0; });
    return messages::ListRanksOtherwise(options.minimizesErrorSum(),
                                        Describe(request, present, solvents));
}

// What each found value given as replicates stands for: its mean and their spread.
std::vector<Message> ReplicateNotes(const FoundValues& found) {
    std::vector<Message> notes;
    for (std::size_t e = 0; e < found.spread.size(); ++e) {
        const FoundSpread& spread = found.spread[e];
        if (found.determined[e] && spread.replicates > 1) {
            notes.push_back(messages::ReplicatesMean(kAnalysedSymbols[e], found.figure[e].Fixed(2),
                                                     spread.replicates, spread.low.Fixed(2),
                                                     spread.high.Fixed(2)));
        }
    }
    return notes;
}

// The elements whose replicates lie further apart than the analyser's scatter explains.
std::vector<Message> ReplicateWarnings(const FoundValues& found,
                                       const std::array<double, kAnalysedElements>& analyser) {
    std::vector<Message> warnings;
    for (std::size_t e = 0; e < found.spread.size(); ++e) {
        const FoundSpread& spread = found.spread[e];
        const double apart = spread.high.value() - spread.low.value();
        if (found.determined[e] && spread.replicates > 1 &&
            apart > kReplicateSpreadInScatters * analyser[e]) {
            warnings.push_back(
                messages::ReplicatesFarApart(kAnalysedSymbols[e], apart, analyser[e]));
        }
    }
    return warnings;
}

// The components of `all` whose bits `mask` sets.
std::vector<int> ComponentsIn(const std::vector<int>& all, unsigned mask) {
    std::vector<int> keep;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if ((mask & (1U << i)) != 0) {
            keep.push_back(all[i]);
        }
    }
    return keep;
}

// The ranges of the pick's amounts over the grid points that fit about as well, and its
// description with them; or why they could not be searched.
Status RangePick(Explanation& pick, const AnalysisRequest& request, const ElementTable& elements,
                 const SolventTable& solvents, const FoundScatter& scatter, bool calcThirds,
                 const WorkControl& control) {
    if (pick.components.empty()) {
        return {};
    }
    RangeSearch ranges = AmountRangesWithin(WithOnlyComponents(request, pick.components),
                                            pick.components, pick.compound, elements, scatter,
                                            pick.misfit + kAboutAsWell, calcThirds, control);
    if (!ranges.status.ok()) {
        return std::move(ranges.status);
    }
    pick.ranges = std::move(ranges.ranges);
    pick.description = Describe(request, AmountsOf(request, pick.components, pick.best.amounts),
                                solvents, pick.ranges);
    return {};
}

// The pick (the first explanation) in the journal's words; a pick that holds an inert residue
// has none, which a warning says.
void WriteSentence(FitExplanation& fit, const AnalysisRequest& request,
                   const ElementTable& elements, const SolventTable& solvents, bool ignoreCase) {
    const Explanation& pick = fit.explanations.front();
    const std::vector<ComponentAmount> picked =
        AmountsOf(request, pick.components, pick.best.amounts);
    const auto residue = std::find_if(picked.begin(), picked.end(), [&](const ComponentAmount& p) {
        return p.amount != 0.0 && IsResidue(request, p.component);
    });
    if (residue != picked.end()) {
        fit.warnings.push_back(messages::NoSentenceForResidue(
            messages::ResidueAmount(FormatFixed(residue->amount, 2))));
        return;
    }
    fit.sentence = JournalSentence(fit.journal, WithOnlyComponents(request, pick.components),
                                   pick.best, elements, solvents, ignoreCase);
}

}  // namespace

FitExplanation ExplainFit(const AnalysisRequest& request, const ElementTable& elements,
                          const SolventTable& solvents, const Options& options,
                          const FitSettings& settings, const SearchLimits& limits,
                          const WorkControl& control, const AnalysisResult* searched) {
    FitExplanation fit;
    fit.scatter = settings.scatter;
    fit.determined = request.found.determined;
    fit.order = request.found.order;
    fit.replicates = ReplicateNotes(request.found);
    fit.journal = settings.journal;
    fit.inputNotes = request.notes;
    const FoundScatter scatter = ScatterOfFound(settings.scatter, request.found);
    const std::vector<int> all = ComponentsOf(request);
    fit.components = all;
    const auto failed = [&fit](Status status) {
        fit.status = std::move(status);
        fit.explanations.clear();
        fit.listBest.reset();
        return fit;
    };
    const unsigned subsets = 1U << all.size();
    for (unsigned mask = 0; mask < subsets; ++mask) {
        SubsetExplanation subset = ExplainSubset(request, ComponentsIn(all, mask), elements,
                                                 solvents, options, scatter, limits, control);
        if (!subset.status.ok()) {
            return failed(std::move(subset.status));
        }
        if (subset.explanation) {
            fit.explanations.push_back(std::move(*subset.explanation));
        }
    }
    SubsetExplanation listBest =
        ListBest(request, all, searched, elements, solvents, options, limits, control);
    if (!listBest.status.ok()) {
        return failed(std::move(listBest.status));
    }
    fit.listBest = std::move(listBest.explanation);
    if (fit.explanations.empty()) {
        return fit;
    }
    RankExplanations(fit.explanations);
    Explanation& pick = fit.explanations.front();
    if (Status ranged =
            RangePick(pick, request, elements, solvents, scatter, options.triesThirds(), control);
        !ranged.ok()) {
        return failed(std::move(ranged));
    }
    if (fit.listBest) {
        fit.listDiffers = ListDiffers(request, pick, *fit.listBest, solvents, options);
    }
    fit.warnings = RangeWarnings(request, pick, solvents);
    for (Message& warning : ReplicateWarnings(request.found, settings.scatter)) {
        fit.warnings.push_back(std::move(warning));
    }
    WriteSentence(fit, request, elements, solvents, options.ignoresCase());
    return ConcludeFit(std::move(fit), settings.toleranceInForce());
}

FitExplanation ConcludeFit(FitExplanation fit, double tolerance) {
    fit.tolerance = tolerance;
    for (Explanation& explanation : fit.explanations) {
        explanation.withinTolerance = explanation.best.largestError <= tolerance;
    }
    if (fit.listBest) {
        fit.listBest->withinTolerance = fit.listBest->best.largestError <= tolerance;
    }
    fit.verdict = FitVerdictOf(fit.explanations, tolerance);
    return fit;
}

}  // namespace carvex
