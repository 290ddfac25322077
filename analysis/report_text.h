#pragma once

#include <string>
#include <string_view>

#include "analysis/analysis_request.h"
#include "core/chemistry/compound.h"
#include "core/chemistry/options.h"

namespace carvex {

// The percentage-point tolerance of an elemental analysis: an element passes when its rounded
// error is at most this.
inline constexpr double kTolerance = 0.4;

// What a report reads besides the compound and its evaluated mixture.
struct ReportContext {
    AnalysisMode mode = AnalysisMode::kEstimation;
    std::string_view typedFormula;  // the formula as typed, for the mol line
    bool waterInUse = false;
    bool calculationWaterChecked = false;
    ReportStyle style = ReportStyle::kAll;
    double weight = 0.0;  // CALCULATION: the weight to convert; none when not above 0
    bool weightInMoles = false;
};

// "mol: <formula> solv1:<name> ... solv:H2O "
// An amount as the reports write it: a third found by the search as a fraction (1/3, 2/3), any
// other amount with two decimals (0.50).
std::string AmountText(double amount);
// "2.10 % inert residue": a residue's mass percentage, always with two decimals.
std::string ResidueText(double percent);

std::string MolLine(const Compound& compound, const ReportContext& context);
// "*0.50CH2Cl2*1/3H2O": the solvents and water with non-zero amounts; then an inert residue
// that is not 0: "*0.50H2O + 2.10 % inert residue".
std::string FormulaSuffix(const Compound& compound, const Amounts& amounts,
                          const ReportContext& context);
std::string AcsText(const Compound& compound, const Evaluation& mixture, std::string_view formula);
std::string PharmText(const Compound& compound, const Evaluation& mixture,
                      std::string_view formula);
std::string ChemText(const Compound& compound, const Evaluation& mixture, std::string_view formula);
std::string ErrorLine(const Evaluation& mixture);
// "<formula> C, 60.12 H, 6.05 N, 13.97  MW,  200.23." and the conversion line when asked.
std::string CalculationText(const MixturePercentages& mixture, std::string_view formula,
                            const ReportContext& context);

// The block of one candidate, lines ending in CR LF and the block in an empty line.
std::string BuildReportText(const Compound& compound, const Evaluation& mixture,
                            const ReportContext& context);

}  // namespace carvex
