#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_request.h"
#include "analysis/fit_explanation.h"
#include "analysis/program_state.h"

namespace carvex {

enum class TableFormat { kCsv, kMarkdown };

// The analyses of a batch file as a supporting-information table: for each estimation record,
// where it stands (its line, with the file's name when several run), the compound as typed, the
// formula of the verdict's pick with its solvates as journals write it, and for each element
// determined its calcd, its found value (the mean of replicates), the number of replicates with
// their spread, and found − calcd; then whether the pick lies within the journal's tolerance. The
// columns are those of the elements any record determined.
class SupportingTable {
  public:
    void add(const std::string& record, const AnalysisRequest& request, const FitExplanation& fit,
             const ProgramState& state);
    std::string text(TableFormat format) const;

  private:
    struct Cells {
        std::string calcd;
        std::string found;
        std::string replicates;
        std::string spread;
        std::string difference;
    };
    struct Row {
        std::string record;
        std::string compound;
        std::string formula;
        PerAnalysedElement<std::optional<Cells>> elements;
        bool within = false;
    };
    std::vector<Row> m_rows;
    ElementFlags m_columns{};
    double m_tolerance = 0.0;
};

}  // namespace carvex
