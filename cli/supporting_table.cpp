#include "cli/supporting_table.h"

#include "analysis/journal_sentence.h"
#include "core/text/number_text.h"

namespace carvex {
namespace {

// A CSV field: quoted when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// A Markdown cell: a pipe inside it escaped.
std::string MarkdownCell(const std::string& text) {
    std::string cell;
    for (const char c : text) {
        cell += c == '|' ? std::string("\\|") : std::string(1, c);
    }
    return cell;
}

std::string Line(const std::vector<std::string>& cells, TableFormat format) {
    std::string line = format == TableFormat::kMarkdown ? "|" : "";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += format == TableFormat::kMarkdown ? " " + MarkdownCell(cells[i]) + " |"
                                                 : (i > 0 ? "," : "") + CsvField(cells[i]);
    }
    return line + "\n";
}

// "+0.05" or "-0.12": found − calcd, to the two decimals both are printed with.
std::string Difference(double found, double calcd) {
    const std::string text = FormatFixed(found - calcd, 2);
    return text.front() == '-' || text == "0.00" ? text : "+" + text;
}

}  // namespace

void SupportingTable::add(const std::string& record, const AnalysisRequest& request,
                          const FitExplanation& fit, const ProgramState& state) {
    if (fit.explanations.empty()) {
        return;
    }
    const Explanation& pick = fit.explanations.front();
    const AnalysisRequest pickRequest = WithOnlyComponents(request, pick.components);
    Row row;
    row.record = record;
    row.compound = request.formula;
    row.formula = JournalFormula(pickRequest, pick.best, state.elements, state.solvents,
                                 state.options.ignoresCase());
    row.within = pick.withinTolerance;
    const FoundValues& found = request.found;
    for (std::size_t e = 0; e < kAnalysedElements; ++e) {
        if (!found.determined[e] || found.spread[e].replicates == 0) {
            continue;
        }
        const double calcd = pick.best.calculated.calculated[e];
        const FoundSpread& spread = found.spread[e];
        Cells cells;
        cells.calcd = FormatFixed(calcd, 2);
        cells.found = found.figure[e].Fixed(2);
        cells.replicates = std::to_string(spread.replicates);
        cells.spread =
            spread.replicates > 1 ? spread.low.Fixed(2) + "\u2013" + spread.high.Fixed(2) : "";
        cells.difference = Difference(ParseNumber(cells.found), ParseNumber(cells.calcd));
        row.elements[e] = cells;
        m_columns[e] = true;
    }
    m_tolerance = fit.tolerance;
    m_rows.push_back(std::move(row));
}

std::string SupportingTable::text(TableFormat format) const {
    std::vector<std::string> header = {"Record", "Compound", "Formula"};
    for (const std::size_t e : kUsualOrder) {
        if (m_columns[e]) {
            const std::string symbol = kAnalysedSymbols[e];
            header.insert(header.end(), {symbol + " calcd", symbol + " found", symbol + " n",
                                         symbol + " spread", symbol + " found \u2212 calcd"});
        }
    }
    header.push_back("Within \u00B1" + FormatFixed(m_tolerance, 2));
    std::string table = Line(header, format);
    if (format == TableFormat::kMarkdown) {
        table += Line(std::vector<std::string>(header.size(), "---"), format);
    }
    for (const Row& row : m_rows) {
        std::vector<std::string> cells = {row.record, row.compound, row.formula};
        for (const std::size_t e : kUsualOrder) {
            if (!m_columns[e]) {
                continue;
            }
            const Cells empty;
            const Cells& c = row.elements[e] ? *row.elements[e] : empty;
            cells.insert(cells.end(), {c.calcd, c.found, c.replicates, c.spread, c.difference});
        }
        cells.push_back(row.within ? "yes" : "no");
        table += Line(cells, format);
    }
    return table;
}

}  // namespace carvex
