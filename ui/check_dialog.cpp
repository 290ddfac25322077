#include "ui/check_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include "check/pdf_text.h"
#include "core/files/regular_file.h"
#include "core/text/utf8_path.h"
#include "ui/deviation_plot.h"
#include "ui/window_language.h"

namespace carvex {
namespace {

// A manuscript is far smaller; a larger file is no text to check.
constexpr std::uint64_t kMaxCheckedBytes = std::uint64_t{64} << 20;

QString LineText(const CheckedAnalysis& analysis) {
    return analysis.page > 0 ? CheckDialog::tr("p. %1, %2").arg(analysis.page).arg(analysis.line)
                             : QString::number(analysis.line);
}

QString ProblemsText(const CheckedAnalysis& analysis) {
    if (analysis.unreadable) {
        return CheckDialog::tr("Not readable: %1").arg(Shown(*analysis.unreadable));
    }
    if (analysis.problems.empty()) {
        return CheckDialog::tr("Holds.");
    }
    QStringList problems;
    for (const Message& problem : analysis.problems) {
        problems << Shown(problem);
    }
    return problems.join(QLatin1Char('\n'));
}

std::size_t AnalysedIndexOf(const std::string& symbol) {
    for (std::size_t e = 0; e < kAnalysedElements; ++e) {
        if (symbol == kAnalysedSymbols[e]) {
            return e;
        }
    }
    return kAnalysedElements - 1;  // drawn as one of the others
}

}  // namespace

CheckDialog::CheckDialog(const ElementTable& elements, double tolerance, DialogService& dialogs,
                         QWidget* parent)
    : QDialog(parent),
      m_elements(elements),
      m_tolerance(tolerance),
      m_dialogs(dialogs),
      m_source(new QPlainTextEdit(this)),
      m_table(new QTableWidget(0, 3, this)),
      m_summary(new QLabel(this)),
      m_plot(new DeviationPlot(this)),
      m_savePlot(new QPushButton(tr("Save plot..."), this)) {
    setWindowTitle(tr("Carvex 3 - Check analyses in a text"));
    m_source->setPlaceholderText(tr("Paste the experimental section here, or open a text or PDF."));
    m_source->setAccessibleName(tr("Text to check"));
    // Tab moves on to the buttons, as in every other field of the program.
    m_source->setTabChangesFocus(true);
    m_table->setHorizontalHeaderLabels({tr("Line"), tr("Formula"), tr("Problems")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(true);
    m_table->setAccessibleName(tr("Analyses found"));
    // The problems wrap to the width their column has whenever the table's size changes.
    m_table->viewport()->installEventFilter(this);
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_savePlot->setEnabled(false);
    auto* open = new QPushButton(tr("Open text or PDF..."), this);
    auto* checkButton = new QPushButton(tr("Check"), this);
    checkButton->setDefault(true);
    connect(open, &QPushButton::clicked, this, &CheckDialog::chooseAndOpen);
    connect(checkButton, &QPushButton::clicked, this, &CheckDialog::check);
    connect(m_savePlot, &QPushButton::clicked, this, &CheckDialog::savePlot);
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { showInContext(row); });
    auto* sourceButtons = new QHBoxLayout;
    sourceButtons->addWidget(open);
    sourceButtons->addStretch();
    sourceButtons->addWidget(checkButton);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_savePlot);
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_source, 2);
    layout->addLayout(sourceButtons);
    layout->addWidget(m_table, 3);
    layout->addWidget(m_summary);
    layout->addWidget(m_plot, 2);
    layout->addLayout(bottom);
    resize(760, 720);
}

bool CheckDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Resize) {
        // After the header has given the last column its new width.
        QTimer::singleShot(0, m_table, &QTableWidget::resizeRowsToContents);
    }
    return QDialog::eventFilter(watched, event);
}

void CheckDialog::chooseAndOpen() {
    FileDialogRequest request;
    request.title = tr("Carvex 3 - Check analyses in a text");
    request.filters = {tr("Texts and PDFs (*.txt *.text *.md *.tex *.pdf)"), tr("All files (*)")};
    const QString chosen = m_dialogs.chooseFile(this, request);
    if (!chosen.isEmpty()) {
        openFile(chosen);
    }
}

bool CheckDialog::openFile(const QString& path) {
    FileContents contents = ReadRegularFile(PathFromUtf8(path.toStdString()), kMaxCheckedBytes);
    const QString caption = windowTitle();
    if (!contents.status.ok()) {
        m_dialogs.showError(this, caption, Shown(contents.status.message()));
        return false;
    }
    m_pages.clear();
    m_pageStarts.clear();
    if (LooksLikePdf(contents.bytes)) {
        PdfText pdf = ReadPdfText(contents.bytes);
        if (pdf.problem) {
            m_dialogs.showError(this, caption, Shown(*pdf.problem));
            return false;
        }
        m_pages = std::move(pdf.pages);
        QString text;
        for (const std::string& page : m_pages) {
            m_pageStarts.push_back(text.isEmpty() ? 0 : static_cast<int>(text.count('\n')));
            text += QString::fromStdString(PlainText(page).text());
            if (!text.endsWith('\n')) {
                text += '\n';
            }
        }
        m_pagesText = text;
        m_source->setPlainText(text);
    } else {
        m_source->setPlainText(QString::fromStdString(PlainText(contents.bytes).text()));
    }
    check();
    return true;
}

void CheckDialog::check() {
    const QString text = m_source->toPlainText();
    if (!m_pages.empty() && text == m_pagesText) {
        m_check = CheckPages(m_pages, m_elements, m_tolerance);
    } else {
        m_pages.clear();
        m_pageStarts.clear();
        m_check = CheckText(PlainText(text.toStdString()), m_elements, m_tolerance);
    }
    fill();
}

void CheckDialog::fill() {
    m_table->setRowCount(static_cast<int>(m_check.analyses.size()));
    std::vector<Deviation> deviations;
    for (std::size_t i = 0; i < m_check.analyses.size(); ++i) {
        const CheckedAnalysis& analysis = m_check.analyses[i];
        const int row = static_cast<int>(i);
        const QString formula = QString::fromStdString(analysis.mention.formula);
        const std::array<QString, 3> cells = {LineText(analysis), formula, ProblemsText(analysis)};
        for (int column = 0; column < 3; ++column) {
            m_table->setItem(row, column,
                             new QTableWidgetItem(cells[static_cast<std::size_t>(column)]));
        }
        for (const CheckedElement& e : analysis.elements) {
            if (e.calcd && e.found && !analysis.unreadable) {
                deviations.push_back(
                    {row + 1, AnalysedIndexOf(e.symbol), e.found->value - e.calcd->value});
            }
        }
    }
    m_table->resizeRowsToContents();
    m_table->resizeColumnToContents(0);
    m_table->resizeColumnToContents(1);
    QString summary = Shown(m_check.summary) + QLatin1Char(' ') + Shown(m_check.weights);
    if (m_check.note) {
        summary += QLatin1Char('\n') + Shown(*m_check.note);
    }
    m_summary->setText(summary);
    m_savePlot->setEnabled(!deviations.empty());
    m_plot->plot(std::move(deviations), static_cast<int>(m_check.analyses.size()), m_tolerance);
}

int CheckDialog::textLineOf(const CheckedAnalysis& analysis) const {
    const int line = static_cast<int>(analysis.line) - 1;
    if (analysis.page == 0 || analysis.page > m_pageStarts.size()) {
        return line;
    }
    return m_pageStarts[analysis.page - 1] + line;
}

void CheckDialog::showInContext(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= m_check.analyses.size()) {
        return;
    }
    const QTextBlock block = m_source->document()->findBlockByNumber(
        textLineOf(m_check.analyses[static_cast<std::size_t>(row)]));
    if (!block.isValid()) {
        return;
    }
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    m_source->setTextCursor(cursor);
    m_source->centerCursor();
    m_source->setFocus();
}

void CheckDialog::savePlot() {
    FileDialogRequest request;
    request.title = tr("Save the plot");
    request.filters = {tr("PNG picture (*.png)")};
    request.defaultSuffix = QStringLiteral("png");
    request.save = true;
    const QString path = m_dialogs.chooseFile(this, request);
    if (path.isEmpty()) {
        return;
    }
    if (!m_plot->grab().save(path, "PNG")) {
        m_dialogs.showError(
            this, windowTitle(),
            tr("The plot could not be saved as %1.").arg(QFileInfo(path).fileName()));
    }
}

}  // namespace carvex
