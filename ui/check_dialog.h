#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "check/analysis_check.h"
#include "core/chemistry/element_table.h"
#include "ui/dialog_service.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace carvex {

class DeviationPlot;

// Check analyses in a text: a text or PDF opened, or text pasted, has every elemental analysis
// in it recomputed and judged. The table lists them (line, formula, problems or that it holds),
// the plot shows found − calcd of every found value with the tolerance, and a double click on
// a row shows its line in the text above. The plot can be saved as a picture.
class CheckDialog : public QDialog {
    Q_OBJECT
  public:
    CheckDialog(const ElementTable& elements, double tolerance, DialogService& dialogs,
                QWidget* parent = nullptr);

    // Reads a text or PDF file into the text above and checks it; false, having said why, when
    // it cannot be read.
    bool openFile(const QString& path);
    // Checks the text above: the pages of the PDF last opened, while the text is theirs.
    void check();

    QPlainTextEdit& source() { return *m_source; }
    QTableWidget& table() { return *m_table; }
    QLabel& summary() { return *m_summary; }
    DeviationPlot& plot() { return *m_plot; }
    const TextCheck& lastCheck() const { return m_check; }
    // Shows the line of the table's row in the text above, selected.
    void showInContext(int row);
    void chooseAndOpen();
    void savePlot();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fill();
    // The text's own line number (from 0) of a line of a part: a PDF's pages stand one after
    // another in the text.
    int textLineOf(const CheckedAnalysis& analysis) const;

    const ElementTable& m_elements;
    double m_tolerance;
    DialogService& m_dialogs;
    QPlainTextEdit* m_source;
    QTableWidget* m_table;
    QLabel* m_summary;
    DeviationPlot* m_plot;
    QPushButton* m_savePlot;
    std::vector<std::string> m_pages;  // of the PDF last opened; empty for a text
    std::vector<int> m_pageStarts;     // the text's line where each page begins
    QString m_pagesText;               // the text as the pages put it, to tell when it changed
    TextCheck m_check;
};

}  // namespace carvex
