#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTabWidget>

#include "app/about_text.h"
#include "app/main_menu.h"
#include "app/result_log.h"
#include "app/web_addresses.h"
#include "batch/batch_runner.h"
#include "core/data_file.h"
#include "ui/calculation_page.h"
#include "ui/dialog_service.h"
#include "ui/estimation_page.h"
#include "ui/table_editor.h"
#include "ui/text_box.h"

namespace carvex {
namespace {

constexpr int kEstimationTab = 0;
constexpr int kCalculationTab = 1;
constexpr int kClientWidth = 420;
constexpr int kClientHeight = 540;

// A name typed without an extension gets the dialog's default one.
QString WithDefaultSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().isEmpty() ? path + "." + suffix : path;
}

// What one side of the tab switch reads from a page.
struct PageSnapshot {
    std::string formula;
    std::string result;
    int solvent1 = 0;
    int solvent2 = 0;
};

PageSnapshot Read(const TabPage& page) {
    const SharedControls& c = page.controls();
    return {page.formulaText(), ReadCrLfText(*c.result), c.solvent1->currentIndex(),
            c.solvent2->currentIndex()};
}

}  // namespace

MainWindow::MainWindow(ProgramState& state, ProgramFiles files, DialogService& dialogs,
                       QWidget* parent)
    : QMainWindow(parent),
      m_state(state),
      m_files(std::move(files)),
      m_dialogs(dialogs),
      m_tabs(new QTabWidget(this)),
      m_estimation(new EstimationPage(state, dialogs)),
      m_calculation(new CalculationPage(state, dialogs)),
      m_versionCheck{QString::fromLatin1(kVersionFileAddress), std::nullopt, 5000} {
    setWindowTitle(QStringLiteral("Carvex 3"));
    // A fixed size, no sizing border and no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setAcceptDrops(true);

    m_actions = BuildMainMenu(*menuBar());
    connect(menuBar(), &QMenuBar::triggered, this,
            [this](QAction* action) { runCommand(action->data().toInt()); });

    m_tabs->addTab(m_estimation, QStringLiteral("ESTIMATION"));
    m_tabs->addTab(m_calculation, QStringLiteral("CALCULATION"));
    setCentralWidget(m_tabs);
    m_estimation->fillSolventLists(state.solventNames);
    m_calculation->fillSolventLists(state.solventNames);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);

    setMenuChecks();
    focusFormula();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::action(int id) const {
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

void MainWindow::setMenuChecks() {
    const Options& o = m_state.options;
    action(kMinimizeErrorSum)->setChecked(o.minimizeErrorSum == 1);
    action(kIgnoreCase)->setChecked(o.ignoreCase == 1);
    action(kWaterOnAtStart)->setChecked(o.waterOnAtStart == 1);
    action(kCalcThirds)->setChecked(o.calcThirds == 1);
    action(kShowBestThree)->setChecked(o.showBestThree != 1);
    const int style = o.reportStyle >= 1 && o.reportStyle <= 4 ? o.reportStyle : 5;
    action(1260 + style)->setChecked(true);
}

// A flag that is 0 becomes 1 and is checked; any other value becomes 0 and is cleared.
void MainWindow::toggleFlag(int& option, int id) {
    option = option == 0 ? 1 : 0;
    action(id)->setChecked(option == 1);
}

void MainWindow::runCommand(int id) {
    Options& o = m_state.options;
    switch (id) {
        case kSaveResults:
            saveResultLog();
            m_state.resultsUnsaved = 0;  // also after Cancel
            break;
        case kExit:
            close();
            break;
        case kUndo:
        case kCut:
        case kCopy:
        case kPaste:
        case kDelete:
            sendEditCommand(id);
            break;
        case kCalcThirds:
            toggleFlag(o.calcThirds, id);
            break;
        case kMinimizeErrorSum:
            toggleFlag(o.minimizeErrorSum, id);
            break;
        case kIgnoreCase:
            toggleFlag(o.ignoreCase, id);
            break;
        case kWaterOnAtStart:
            toggleFlag(o.waterOnAtStart, id);
            break;
        case kShowBestThree:
            o.showBestThree = o.showBestThree == 1 ? 3 : 1;
            action(id)->setChecked(o.showBestThree != 1);
            break;
        case kStyleAll:
        case kStyleAcs:
        case kStylePharm:
        case kStyleAcsPharm:
        case kStyleChem:
            o.reportStyle = id - 1260;
            action(id)->setChecked(true);
            break;
        case kBatchCalculation:
            chooseBatchFile();
            refreshResultBoxes();  // also after Cancel
            break;
        case kOnlineHelp:
            m_dialogs.openInBrowser(QString::fromLatin1(kOnlineHelpAddress));
            break;
        case kAbout:
            m_dialogs.showAbout(
                this, QString::fromStdString(BuildAboutText(FetchLatestVersion(m_versionCheck))),
                QString::fromLatin1(kHomePageAddress));
            break;
        case kEditElements:
            editTable(TableKind::kElements);
            break;
        case kEditAbbreviations:
            editTable(TableKind::kAbbreviations);
            break;
        case kEditSolvents:
            editTable(TableKind::kSolvents);
            break;
        default:
            break;
    }
}

void MainWindow::sendEditCommand(int id) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        switch (id) {
            case kUndo:
                line->undo();
                break;
            case kCut:
                line->cut();
                break;
            case kCopy:
                line->copy();
                break;
            case kPaste:
                line->paste();
                break;
            case kDelete:
                if (line->hasSelectedText()) {
                    line->del();
                }
                break;
            default:
                break;
        }
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(focus)) {
        switch (id) {
            case kUndo:
                box->undo();
                break;
            case kCut:
                box->cut();
                break;
            case kCopy:
                box->copy();
                break;
            case kPaste:
                box->paste();
                break;
            case kDelete:
                box->textCursor().removeSelectedText();
                break;
            default:
                break;
        }
    }
}

int MainWindow::saveResultLog() {
    FileDialogRequest request;
    request.title = QStringLiteral("Carvex3 Result");
    request.filters = {QStringLiteral("text(*.txt)"), QStringLiteral("All files(*.*)")};
    request.defaultSuffix = QStringLiteral("txt");
    request.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.save = true;
    const QString chosen = m_dialogs.chooseFile(this, request);
    if (chosen.isEmpty()) {
        return -1;
    }
    const QString path = WithDefaultSuffix(chosen, request.defaultSuffix);
    if (!WriteResultLog(path.toStdString(), m_state.resultText)) {
        m_dialogs.showError(this, QStringLiteral("ERROR"), QStringLiteral("Error CloseHandle"));
        return 1;
    }
    return 0;
}

int MainWindow::chooseBatchFile() {
    FileDialogRequest request;
    request.title = QString::fromUtf8("Carvex 3 バッチファイル");
    request.filters = {QStringLiteral("TAB(*.tab)"), QStringLiteral("text(*.txt)"),
                       QStringLiteral("CSV(*.csv)"), QStringLiteral("All files(*.*)")};
    request.defaultSuffix = QStringLiteral("txt");
    const QString chosen = m_dialogs.chooseFile(this, request);
    if (chosen.isEmpty()) {
        return -1;
    }
    return RunBatchFile(WithDefaultSuffix(chosen, request.defaultSuffix).toStdString(), m_state)
        .code;
}

void MainWindow::editTable(TableKind kind) {
    TableEditor editor(kind, TableText(kind, m_state.elements, m_state.solvents), m_dialogs, this);
    if (m_dialogs.runModal(editor) != QDialog::Accepted || !editor.edit()) {
        return;
    }
    ApplyTableEdit(kind, *editor.edit(), m_state.elements, m_state.solvents, m_state.scratch,
                   m_state.options.ignoreCase);
    if (kind == TableKind::kSolvents) {
        m_state.solventNames = SolventNameList(m_state.solvents);
        m_estimation->fillSolventLists(m_state.solventNames);
        m_calculation->fillSolventLists(m_state.solventNames);
    }
    if (WriteDataFile(m_files.dataFile, m_state.elements, m_state.solvents) != 0) {
        // The edit would be gone at the next start: never silent.
        m_dialogs.showError(this, QStringLiteral("Error!!"),
                            QStringLiteral("cvx.dat could not be written. The change holds until "
                                           "Carvex closes; the file keeps its old tables."));
    }
}

void MainWindow::runDroppedFile(const QString& path) {
    RunBatchFile(path.toStdString(), m_state);
    refreshResultBoxes();
}

void MainWindow::refreshResultBoxes() {
    m_estimation->showResults(m_state.resultText);
    m_calculation->showResults(m_state.resultText);
}

TabPage* MainWindow::currentTabPage() {
    if (m_currentPage == kPageEstimation) {
        return m_estimation;
    }
    if (m_currentPage == kPageCalculation) {
        return m_calculation;
    }
    return nullptr;
}

void MainWindow::focusFormula() {
    if (TabPage* page = currentTabPage()) {
        page->controls().formula->setFocus();
    }
}

void MainWindow::onTabChanged(int index) {
    // The switch runs as the tab control's notices arrive: change requested (old selection),
    // changed (new selection), then the click (new selection). Each reads the page that is left
    // and moves what it holds to the page that is shown.
    const int previous = m_shownIndex;
    m_shownIndex = index;
    tabSwitchStep(previous);
    tabSwitchStep(index);
    tabSwitchStep(index);
}

void MainWindow::tabSwitchStep(int selection) {
    m_savedCursorPos = QCursor::pos();
    PageSnapshot estimation;
    PageSnapshot calculation;
    int& estimationWater = m_state.inputs.estimationWater;
    int& calculationWater = m_state.inputs.calculationWater;
    if (selection == kCalculationTab) {
        estimation = Read(*m_estimation);
        estimationWater = m_estimation->controls().water->isChecked() ? 1 : 0;
        m_currentPage = kPageCalculation;
    } else if (selection == kEstimationTab) {
        calculation = Read(*m_calculation);
        calculationWater = m_calculation->controls().water->isChecked() ? 1 : 0;
        m_currentPage = kPageEstimation;
    } else {
        return;
    }
    focusFormula();
    QCursor::setPos(m_savedCursorPos);

    const SharedControls& e = m_estimation->controls();
    const SharedControls& c = m_calculation->controls();
    // The whole formula moves, up to 255 bytes: a cut formula would give a wrong analysis.
    if (estimation.formula != calculation.formula) {
        e.formula->setText(QString::fromStdString(calculation.formula));
        c.formula->setText(QString::fromStdString(estimation.formula));
    }
    if (estimation.solvent1 != calculation.solvent1) {
        e.solvent1->setCurrentIndex(calculation.solvent1);
        c.solvent1->setCurrentIndex(estimation.solvent1);
    }
    if (estimation.solvent2 != calculation.solvent2) {
        e.solvent2->setCurrentIndex(calculation.solvent2);
        c.solvent2->setCurrentIndex(estimation.solvent2);
    }
    if (estimation.result != calculation.result) {
        ShowCrLfText(*e.result, calculation.result);
        ShowCrLfText(*c.result, estimation.result);
    }
    if (estimationWater != calculationWater) {
        e.water->setChecked(calculationWater == 1);
        c.water->setChecked(estimationWater == 1);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_state.resultsUnsaved == 1 &&
        m_dialogs.askYesNo(this, QStringLiteral("Carvex 3"),
                           QString::fromUtf8("結果を記録しますか?")) &&
        saveResultLog() == 1) {
        // The results could not be written: keep the window, and with it the results.
        event->ignore();
        return;
    }
    m_currentPage = kPageDestroyed;
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        focusFormula();
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    runDroppedFiles(*event->mimeData());
    event->acceptProposedAction();
}

void MainWindow::runDroppedFiles(const QMimeData& dropped) {
    const QList<QUrl> urls = dropped.urls();
    // Only the first file of a drop runs.
    if (!urls.isEmpty() && urls.constFirst().isLocalFile()) {
        runDroppedFile(urls.constFirst().toLocalFile());
    }
}

}  // namespace carvex
