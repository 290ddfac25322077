/*
 * Checks the elemental analyses found in plain text against their own formulas. FindAnalyses
 * supplies each mention, and CheckAnalysis pairs the printed calcd and found figures by element.
 * It recomputes each percentage from the formula, with thirds written out too, before JudgeFigures
 * compares them, so that step must come first. CheckSolvates then flags unusual solvate amounts.
 * CheckParts runs this over one text or over numbered PDF pages, counts how many hold, fail or
 * cannot be read, and adds a note when agreement looks improbably close.
 */
#include "check/analysis_check.h"

#include <algorithm>
#include <cmath>

#include "core/chemistry/formula_parser.h"
#include "core/chemistry/isotopes.h"
#include "core/chemistry/mixture.h"
#include "core/chemistry/standard_atomic_weights.h"
#include "core/text/check_messages.h"
#include "core/text/limits.h"
#include "core/text/number_text.h"

namespace carvex {
namespace {

// Absorbs floating-point error, so a difference that prints as exactly the tolerance (0.40 against
// 0.4) is not counted as outside it.
constexpr double kSlack = 1e-9;
// Close agreement worth a note: at least this many analyses, most of them within 0.10 %.
constexpr std::size_t kFewestForTheNote = 5;
// The note needs more than half of the compared analyses within 0.10 %: 6 of 10 gives the note, 5
// of 10 does not.
constexpr double kCloseLimit = 0.10;
constexpr double kUsualCloseShare = 0.5;

// Half a unit in the last printed place: how far a correctly rounded figure lies from its value.
double HalfUnitOf(const std::string& figure) {
    // "64.60" has its point at index 2 and length 5, so 2 decimals give 0.005; "63" has no point
    // and gives 0.5.
    const std::size_t point = figure.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(figure.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

// One entry per symbol, in order of first appearance, calcd figures before found ones. A symbol
// printed twice on one side keeps its later figure, and an element printed only as found keeps an
// empty calcd.
std::vector<CheckedElement> ElementsOf(const AnalysisMention& mention) {
    std::vector<CheckedElement> elements;
    // The returned reference is used at once, before the next call, because push_back may
    // reallocate the vector and move every earlier entry.
    const auto entry = [&elements](const std::string& symbol) -> CheckedElement& {
        auto found =
            std::find_if(elements.begin(), elements.end(),
                         [&symbol](const CheckedElement& e) { return e.symbol == symbol; });
        if (found == elements.end()) {
            elements.push_back({symbol, std::nullopt, std::nullopt, std::nullopt, std::nullopt});
            return elements.back();
        }
        return *found;
    };
    for (const PrintedFigure& calcd : mention.calcd) {
        entry(calcd.symbol).calcd = calcd;
    }
    for (const PrintedFigure& found : mention.found) {
        entry(found.symbol).found = found;
    }
    return elements;
}

// Amounts of solvates other than quarters, thirds and tenths of a molecule.
void CheckSolvates(const std::string& readText, std::vector<Message>& problems) {
    // Each piece after a '*' in the read text is split into leading digits and points (the amount)
    // and the rest (the solvate). A piece with no number, or with nothing after it, is skipped.
    std::size_t from = readText.find('*');
    while (from != std::string::npos) {
        const std::size_t next = readText.find('*', from + 1);
        const std::string part =
            readText.substr(from + 1, next == std::string::npos ? next : next - from - 1);
        std::size_t digits = 0;
        while (digits < part.size() &&
               ((part[digits] >= '0' && part[digits] <= '9') || part[digits] == '.')) {
            ++digits;
        }
        if (digits > 0 && digits < part.size()) {
            const double amount = ParseNumber(part.substr(0, digits));
            const auto whole = [amount](double parts, double slack) {
                return std::fabs(amount * parts - std::round(amount * parts)) <= slack;
            };
            // Thirds are printed to two decimals: 0.33 and 0.67.
            if (!whole(4, kSlack) && !whole(10, kSlack) && !whole(3, 0.015)) {
                problems.push_back(
                    messages::UnusualSolvateCount(part.substr(0, digits), part.substr(digits)));
            }
        }
        from = next;
    }
}

Message UnreadableReason(const AnalysisMention& mention) {
    // Every kind not listed, apart from kNone (which CheckAnalysis never passes here), is reported
    // as only a claim.
    switch (mention.unreadable) {
        case UnreadableMention::kNoCalculatedFigures:
            return messages::NoCalculatedFigures();
        case UnreadableMention::kNoFoundFigures:
            return messages::NoFoundFigures();
        case UnreadableMention::kNoCalculatedForFound:
            return messages::NoCalculatedForFound();
        case UnreadableMention::kNoFormula:
            return messages::NoFormulaForCalcd();
        default:
            return messages::OnlyAClaim(mention.formula);
    }
}

// The formula with each adduct amount printed as a third (0.33, 1.67) written to twelve places,
// or nothing when it holds none.
std::optional<std::string> WithThirds(const std::string& formula) {
    // Only amounts after a middle dot are rewritten; amounts after '*' are copied unchanged. The
    // dot is two bytes in UTF-8, hence pos + 2.
    std::string written;
    bool any = false;
    std::size_t pos = 0;
    while (pos < formula.size()) {
        const bool dot = std::string_view(formula).substr(pos).starts_with("\u00B7");
        const std::size_t start = dot ? pos + 2 : pos + 1;
        written += formula.substr(pos, start - pos);
        pos = start;
        if (!dot) {
            continue;
        }
        std::size_t end = pos;
        while (end < formula.size() &&
               ((formula[end] >= '0' && formula[end] <= '9') || formula[end] == '.')) {
            ++end;
        }
        const std::string amount = formula.substr(pos, end - pos);
        const bool third = amount.ends_with(".33") || amount.ends_with(".67");
        // "·0.33H2O" becomes "·0.333333333333H2O". A formula with no such amount yields nothing,
        // which spares the caller a second parse.
        written += third ? amount + (amount.ends_with("3") ? "3333333333" : "6666666667") : amount;
        any = any || third;
        pos = end;
    }
    return any ? std::optional(written) : std::nullopt;
}

// The percentage of each element the formula gives, or nothing for one it cannot read.
std::vector<std::optional<double>> PercentagesOf(const std::string& formula,
                                                 const std::vector<CheckedElement>& wanted,
                                                 const ElementTable& elements) {
    // A refused formula gives weight 0, and a symbol missing from the table gives position −1.
    // Either way that element stays empty, so no division by zero occurs.
    std::vector<std::optional<double>> percentages(wanted.size());
    const ParsedFormula parsed = ParseFormula(formula, elements, false);
    const double weight = parsed.refusal ? 0.0 : SumOfMasses(parsed.counts, elements);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const int position = ElementPosition(elements, wanted[i].symbol);
        if (weight > 0.0 && position >= 0) {
            percentages[i] = ElementMass(parsed.counts, elements, position) / weight * 100.0;
        }
    }
    return percentages;
}

// The printed calcd against the formula, the found values against the calcd.
void JudgeFigures(const std::string& formula, double tolerance, CheckedAnalysis& checked) {
    // The computed values are empty when CheckAnalysis could not read the formula. Then only found
    // against printed calcd is judged.
    for (const CheckedElement& e : checked.elements) {
        const bool computed = e.computed.has_value();
        // The calcd follows when it lies within half a unit of its last place: printed 64.60
        // against a computed 64.604 differs by 0.004, which is within 0.005.
        const auto follows = [&e](std::optional<double> value) {
            return value &&
                   std::fabs(e.calcd->value - *value) <= HalfUnitOf(e.calcd->figure) + kSlack;
        };
        bool calcdFollows = true;
        if (e.calcd && computed && !follows(e.computed) && !follows(e.computedWithThirds)) {
            calcdFollows = false;
            checked.problems.push_back(
                messages::CalcdDoesNotFollow(e.symbol, e.calcd->figure, formula, *e.computed));
        }
        if (!e.found) {
            continue;
        }
        if (!e.calcd) {
            checked.problems.push_back(messages::FoundWithoutCalcd(e.symbol, e.found->figure));
            continue;
        }
        // Found C 64.56 against calcd 64.60 differs by 0.04, which is within a tolerance of 0.4.
        const double fromPrinted = std::fabs(e.found->value - e.calcd->value);
        if (fromPrinted > tolerance + kSlack) {
            checked.outsideTolerance = true;
            checked.problems.push_back(messages::FoundOutsidePrinted(
                e.symbol, e.found->figure, fromPrinted, e.calcd->figure, tolerance));
        }
        // A calcd that does not follow from the formula gives the found value a second test,
        // against the recomputed percentage. Both tests can be reported for one element.
        if (!calcdFollows) {
            const double fromComputed = std::fabs(e.found->value - *e.computed);
            if (fromComputed > tolerance + kSlack) {
                checked.outsideTolerance = true;
                checked.problems.push_back(messages::FoundOutsideRecomputed(
                    e.symbol, e.found->figure, fromComputed, *e.computed, tolerance));
            }
        }
    }
}

}  // namespace

// Returns false when no element has both a calcd and a found figure, so an analysis with nothing
// to compare never counts as close.
bool CheckedAnalysis::agreesWithin(double limit) const {
    bool any = false;
    for (const CheckedElement& e : elements) {
        if (e.calcd && e.found) {
            any = true;
            if (std::fabs(e.found->value - e.calcd->value) > limit + kSlack) {
                return false;
            }
        }
    }
    return any;
}

// The paths return at the first obstacle: an unreadable mention keeps only its reason, and an
// overlong or unparsed formula still has its found values judged against the printed calcd.
CheckedAnalysis CheckAnalysis(const AnalysisMention& mention, std::size_t line,
                              const ElementTable& elements, double tolerance) {
    CheckedAnalysis checked;
    checked.line = line;
    checked.mention = mention;
    checked.elements = ElementsOf(mention);
    if (mention.unreadable != UnreadableMention::kNone) {
        checked.unreadable = UnreadableReason(mention);
        return checked;
    }
    // No journal prints a formula longer than a formula field holds; reading one deeply nested
    // would take long.
    if (mention.formula.size() > kMaxFormulaLength) {
        checked.problems.push_back(messages::CheckedFormulaTooLong(kMaxFormulaLength));
        JudgeFigures(mention.formula, tolerance, checked);
        return checked;
    }
    const ParsedFormula parsed = ParseFormula(mention.formula, elements, false);
    if (parsed.refusal) {
        checked.problems.push_back(
            messages::CheckedFormulaNotRead(mention.formula, *parsed.refusal));
        JudgeFigures(mention.formula, tolerance, checked);
        return checked;
    }
    // The formula as the parser read it, set only when parsing succeeded.
    checked.readAs = parsed.formulaText;
    const std::vector<std::optional<double>> computed =
        PercentagesOf(mention.formula, checked.elements, elements);
    const std::optional<std::string> thirds = WithThirds(mention.formula);
    const std::vector<std::optional<double>> withThirds =
        thirds ? PercentagesOf(*thirds, checked.elements, elements)
               : std::vector<std::optional<double>>(checked.elements.size());
    // Both vectors have one slot per checked element. The thirds slots stay empty when no amount
    // was a third.
    for (std::size_t i = 0; i < checked.elements.size(); ++i) {
        checked.elements[i].computed = computed[i];
        checked.elements[i].computedWithThirds = withThirds[i];
    }
    JudgeFigures(mention.formula, tolerance, checked);
    // Uses the parser's readText, where adduct amounts follow '*', rather than the printed formula
    // with its middle dots.
    CheckSolvates(parsed.readText, checked.problems);
    return checked;
}

bool TextCheck::anyProblem() const {
    // False for an empty text, since any_of finds nothing.
    return std::any_of(analyses.begin(), analyses.end(),
                       [](const CheckedAnalysis& a) { return !a.holds(); });
}

namespace {

// Each part checked (a text, or the pages of a PDF numbered from 1), with one summary.
TextCheck CheckParts(const std::vector<PlainText>& parts, bool paged, const ElementTable& elements,
                     double tolerance) {
    TextCheck check;
    std::size_t holding = 0;
    std::size_t unreadable = 0;
    // Counts only readable analyses; unreadable ones are left out of the close-agreement share.
    std::size_t compared = 0;
    std::size_t close = 0;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const PlainText& text = parts[part];
        for (const AnalysisMention& mention : FindAnalyses(text, elements)) {
            CheckedAnalysis checked =
                CheckAnalysis(mention, text.lineAt(mention.offset), elements, tolerance);
            // Pages are numbered from 1, and 0 marks an analysis in a plain text.
            checked.page = paged ? part + 1 : 0;
            holding += checked.holds() ? 1 : 0;
            unreadable += checked.unreadable ? 1 : 0;
            if (!checked.unreadable) {
                ++compared;
                close += checked.agreesWithin(kCloseLimit) ? 1 : 0;
            }
            check.analyses.push_back(std::move(checked));
        }
    }
    const std::size_t total = check.analyses.size();
    check.summary =
        messages::CheckSummary(total, holding, total - holding - unreadable, unreadable);
    check.weights = AtomicWeightsNote(elements);
    if (compared >= kFewestForTheNote &&
        static_cast<double>(close) > kUsualCloseShare * static_cast<double>(compared)) {
        check.note = messages::UnlikelyCloseAgreement(close, compared);
    }
    return check;
}

}  // namespace

TextCheck CheckText(const PlainText& text, const ElementTable& elements, double tolerance) {
    // A single text is one part, without page numbers.
    return CheckParts({text}, false, elements, tolerance);
}

TextCheck CheckPages(const std::vector<std::string>& pages, const ElementTable& elements,
                     double tolerance) {
    std::vector<PlainText> parts;
    parts.reserve(pages.size());
    for (const std::string& page : pages) {
        // Each page becomes its own PlainText, so a mention's line is counted within its page.
        parts.emplace_back(page);
    }
    return CheckParts(parts, true, elements, tolerance);
}

}  // namespace carvex
