#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <utility>

#include "app/edit_commands.h"
#include "app/web_addresses.h"
#include "batch/batch_runner.h"
#include "core/files/recent_files.h"
#include "core/text/batch_messages.h"
#include "core/text/messages.h"
#include "core/text/text_limits.h"
#include "core/text/utf8_path.h"
#include "program/batch_outcome.h"
#include "program/saved_results.h"
#include "program/working_copy.h"
#include "ui/background_work.h"
#include "ui/calculation_page.h"
#include "ui/dialog_service.h"
#include "ui/estimation_page.h"
#include "ui/help_dialog.h"
#include "ui/result_box.h"
#include "ui/status_line.h"
#include "ui/window_language.h"

namespace carvex {
namespace {

constexpr int kCalculationTab = 1;
// The classic size the window opens at, where the screen has the room.
constexpr int kClientWidth = 420;
constexpr int kClientHeight = 540;
// The smallest: the menus, the tabs and some of a page, which scrolls; small enough for a
// 1024 x 768 screen at twice the scale.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 360;
// Room the window manager's frame and a panel take from the screen.
constexpr int kFrameAllowance = 64;

// A name typed without an extension gets the dialog's default one.
QString WithDefaultSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).suffix().isEmpty() ? path + "." + suffix : path;
}

}  // namespace

MainWindow::MainWindow(ProgramState& state, ProgramFiles files, DialogService& dialogs,
                       QWidget* parent)
    : QMainWindow(parent),
      m_state(state),
      m_files(std::move(files)),
      m_dialogs(dialogs),
      m_tabs(new QTabWidget(this)),
      m_notRunButton(new QPushButton(tr("Records not run..."), this)),
      m_statusLine(new StatusLine(this)),
      m_work(new BackgroundWork(this)),
      m_edits(new EditCommands(this)),
      m_estimation(new EstimationPage(state, dialogs, *m_work)),
      m_calculation(new CalculationPage(state, dialogs, *m_work)),
      m_versionCheck{QString::fromLatin1(kVersionFileAddress), true, 5000} {
    setWindowTitle(QStringLiteral("Carvex 3"));
    takeItsClassicSize();
    setAcceptDrops(true);
    m_menu = BuildMainMenu(*menuBar());
    m_recentFiles = ReadRecentFiles(m_files.recentFile);
    ListRecentFiles(m_menu, m_recentFiles);
    connect(menuBar(), &QMenuBar::triggered, this, [this](QAction* action) {
        const MenuChoice choice = ChoiceOf(*action);
        switch (choice.kind) {
            case MenuChoice::Kind::kStyle:
                chooseStyle(choice.style);
                break;
            case MenuChoice::Kind::kRecentFile:
                runBatch(QString::fromStdString(choice.recentFile));
                break;
            case MenuChoice::Kind::kCommand:
                runCommand(choice.command);
                break;
        }
    });
    setUpPages();
    setUpStatusBar();
    watchTheFields();
    setMenuChecks();
    focusFormula();
}

MainWindow::~MainWindow() = default;

void MainWindow::takeItsClassicSize() {
    // Opens at its classic size, or as much of it as the screen shows; the RESULT boxes take
    // the room of a larger window, and a smaller one scrolls its page.
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    const QSize screenRoom =
        screen()->availableGeometry().size() - QSize(kFrameAllowance / 4, kFrameAllowance);
    resize(QSize(kClientWidth, kClientHeight)
               .boundedTo(screenRoom)
               .expandedTo(QSize(kMinimumWidth, kMinimumHeight)));
}

void MainWindow::setUpPages() {
    // Each page scrolls its fields and results where the window is small, and keeps GO in view.
    // The tab row is a Tab stop of its own: screen readers name it.
    m_tabs->setAccessibleName(tr("Pages"));
    m_tabs->addTab(m_estimation, QStringLiteral("ESTIMATION"));
    m_tabs->addTab(m_calculation, QStringLiteral("CALCULATION"));
    setCentralWidget(m_tabs);
    m_estimation->fillSolventLists(m_state.solvents);
    m_calculation->fillSolventLists(m_state.solvents);
    resultBox().showResults(m_state.results);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::onTabChanged);
    connect(m_work, &BackgroundWork::finished, this, &MainWindow::runQueuedBatch,
            Qt::QueuedConnection);
}

void MainWindow::setUpStatusBar() {
    statusBar()->addWidget(m_statusLine, 1);
    statusBar()->addPermanentWidget(m_notRunButton);
    m_notRunButton->setFlat(true);
    m_notRunButton->hide();
    connect(m_notRunButton, &QPushButton::clicked, this, [this] {
        QStringList lines;
        for (const Message& line : m_notRunList) {
            lines << Shown(line);
        }
        m_dialogs.showInformation(this, QStringLiteral("Carvex 3"), lines.join('\n'));
    });
    for (TabPage* page :
         {static_cast<TabPage*>(m_estimation), static_cast<TabPage*>(m_calculation)}) {
        connect(page, &TabPage::said, m_statusLine, &StatusLine::say);
        // A GO starts afresh: the list of a batch's records not run is the batch's.
        connect(page, &TabPage::started, this, &MainWindow::forgetTheLastSaying);
    }
}

void MainWindow::watchTheFields() {
    for (QWidget* field : m_tabs->findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
        m_edits->watch(*field);
    }
    for (QPlainTextEdit* box : m_tabs->findChildren<QPlainTextEdit*>()) {
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);  // where a box receives its drops
        m_edits->watch(*box);
    }
    // An editable solvent list takes the focus for its text field, and so its focus events.
    for (QComboBox* list : m_tabs->findChildren<QComboBox*>()) {
        if (list->isEditable()) {
            m_edits->watch(*list);
        }
    }
}

QString MainWindow::statusText() const {
    return m_statusLine->said();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A file dropped on a field or a RESULT box runs as a batch, as anywhere on the window; the
    // field would otherwise paste the file's address as text.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasUrls()) {
            drop->acceptProposedAction();
            runDroppedFiles(*drop->mimeData());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::saveResultLog() {
    FileDialogRequest request;
    request.title = tr("Carvex3 Result");
    request.filters = {QStringLiteral("text(*.txt)"), QStringLiteral("All files(*.*)")};
    request.defaultSuffix = QStringLiteral("txt");
    // A folder that does not exist would be offered as the file's name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.directory = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    request.save = true;
    const QString chosen = m_dialogs.chooseFile(this, request);
    if (chosen.isEmpty()) {
        return false;  // nothing was saved: the results stay unsaved, and closing asks again
    }
    const QString path = WithDefaultSuffix(chosen, request.defaultSuffix);
    resultBox().takeUserEdits(m_state.results);
    const Status saved = SaveResults(PathFromUtf8(path.toStdString()), m_state.results);
    if (!saved.ok()) {
        m_dialogs.showError(this, QStringLiteral("ERROR"), Shown(saved.message()));
        return false;
    }
    return true;
}

void MainWindow::chooseBatchFile() {
    FileDialogRequest request;
    request.title = tr("Carvex 3 batch file");
    // Batch files come as .txt as often as .tab: both show at first. "All files" matches every
    // name, those without an extension too, and a name is run as it was chosen.
    request.filters = {QStringLiteral("Batch files(*.txt *.tab)"), QStringLiteral("TAB(*.tab)"),
                       QStringLiteral("text(*.txt)"), QStringLiteral("CSV(*.csv)"),
                       QStringLiteral("All files(*)")};
    const QString chosen = m_dialogs.chooseFile(this, request);
    if (chosen.isEmpty()) {
        return;
    }
    runBatch(chosen);
}

void MainWindow::runBatch(const QString& path) {
    runFiles({path});
}

void MainWindow::runFiles(const QStringList& paths) {
    if (paths.isEmpty()) {
        return;
    }
    QStringList names;
    for (const QString& path : paths) {
        names << QFileInfo(path).fileName();
    }
    if (m_work->busy()) {
        // Files chosen or dropped during a search wait for it, and the status line says so.
        m_queuedBatches << paths;
        m_statusLine->say(Shown(messages::BatchQueued(names.join(", ").toStdString())));
        return;
    }
    // The results above will be the batch's: the verdict of the last GO no longer sits under
    // its compound, and what was said of the last run no longer holds.
    m_estimation->forgetFit();
    forgetTheLastSaying();
    resultBox().takeUserEdits(m_state.results);
    // The menus stay live while the batch runs, so it runs on a copy of the state (without the
    // results so far); its texts are put in front of the results when it ends.
    ProgramState batchState = WorkingCopy(m_state);
    // Every record runs with the Water box in view, whatever its kind: the page shown holds the
    // only one the user sees (the page left behind is blanked by the tab switch).
    const bool water =
        (currentTabPage() != nullptr ? currentTabPage() : m_estimation)->contents().water;
    batchState.inputs.estimationWater = water;
    batchState.inputs.calculationWater = water;
    concludeFiles(runEachFile(paths, names, batchState), paths);
}

std::vector<FileRun> MainWindow::runEachFile(const QStringList& paths, const QStringList& names,
                                             const ProgramState& batchState) {
    std::vector<FileRun> runs;
    bool cancelled = false;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        FileRun file{names[i].toStdString(), {}};
        if (cancelled) {
            // A cancel stops the files handed over with it too, and says so for each.
            file.run.status = {FailureKind::kCancelled, messages::Cancelled()};
        } else {
            m_work->run(
                [&](const WorkControl& control) {
                    file.run =
                        RunBatchFile(PathFromUtf8(paths[i].toStdString()), batchState, {}, control);
                },
                [&file](std::uint64_t done, std::uint64_t total) {
                    return Shown(messages::RecordsDone(file.name, done, total));
                });
            cancelled = file.run.summary.recordsCancelled > 0;
        }
        runs.push_back(std::move(file));
    }
    return runs;
}

void MainWindow::concludeFiles(std::vector<FileRun> runs, const QStringList& paths) {
    QStringList remembered;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].run.status.ok()) {
            remembered << rememberRecentFile(paths[static_cast<qsizetype>(i)]);
        }
    }
    BatchOutcome outcome = ConcludeBatches(std::move(runs), m_state);
    resultBox().applyChange(outcome.results, m_state.results);
    m_notRunList = std::move(outcome.notRun);
    m_notRunButton->setVisible(outcome.offersNotRun);
    QStringList said;
    for (const Message& line : outcome.said) {
        said << Shown(line);
    }
    remembered.removeDuplicates();
    said << remembered;
    said.removeAll(QString());
    m_statusLine->say(said.join(QLatin1Char(' ')));
}

void MainWindow::forgetTheLastSaying() {
    m_statusLine->say(QString());
    m_notRunList.clear();
    m_notRunButton->hide();
}

QString MainWindow::rememberRecentFile(const QString& path) {
    m_recentFiles = WithRecentFile(m_recentFiles, QFileInfo(path).absoluteFilePath().toStdString());
    ListRecentFiles(m_menu, m_recentFiles);
    const Status kept = WriteRecentFiles(m_files.recentFile, m_recentFiles);
    return kept.ok()
               ? QString()
               : tr("The list of recent files could not be kept: %1").arg(Shown(kept.message()));
}

void MainWindow::clearRecentFiles() {
    m_recentFiles.clear();
    ListRecentFiles(m_menu, m_recentFiles);
    const Status kept = WriteRecentFiles(m_files.recentFile, m_recentFiles);
    if (!kept.ok()) {
        m_statusLine->say(
            tr("The list of recent files could not be kept: %1").arg(Shown(kept.message())));
    }
}

void MainWindow::showHelp() {
    HelpDialog help(this);
    m_dialogs.runModal(help);
}

void MainWindow::openOnlineHelp() {
    const QString address = QString::fromLatin1(kOnlineHelpAddress);
    if (!m_dialogs.openInBrowser(address)) {
        m_statusLine->say(tr("No browser could be started for %1; Help > Carvex help (F1) shows "
                             "the help that comes with the program.")
                              .arg(address));
    }
}

void MainWindow::runQueuedBatch() {
    if (!m_queuedBatches.isEmpty() && !m_work->busy() && m_currentPage != ShownPage::kClosed) {
        runFiles(m_queuedBatches.takeFirst());
    }
}

void MainWindow::runDroppedFile(const QString& path) {
    runBatch(path);
}

void MainWindow::refreshReadings() {
    m_estimation->refreshReading();
    m_calculation->refreshReading();
}

ResultBox& MainWindow::resultBox() {
    const TabPage* page = currentTabPage();
    return *(page != nullptr ? page : m_estimation)->controls().result;
}

TabPage* MainWindow::currentTabPage() {
    if (m_currentPage == ShownPage::kEstimation) {
        return m_estimation;
    }
    if (m_currentPage == ShownPage::kCalculation) {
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
    m_savedCursorPos = QCursor::pos();
    // What the status line said belongs to the page and the run that made it.
    forgetTheLastSaying();
    const bool toCalculation = index == kCalculationTab;
    TabPage& left = toCalculation ? static_cast<TabPage&>(*m_estimation) : *m_calculation;
    TabPage& shown = toCalculation ? static_cast<TabPage&>(*m_calculation) : *m_estimation;
    PageInputs& inputs = m_state.inputs;
    const bool leftRecordedWater = toCalculation ? inputs.estimationWater : inputs.calculationWater;
    const SwitchedPages switched =
        SwitchPages(left.contents(), shown.contents(), leftRecordedWater);
    left.setContents(switched.left);
    shown.setContents(switched.shown);
    ResultBox& leftBox = *left.controls().result;
    ResultBox& shownBox = *shown.controls().result;
    if (MoveResults(leftBox, shownBox)) {
        left.takeResultBox(shownBox);
        shown.takeResultBox(leftBox);
    }
    inputs.estimationWater = switched.recordedWater;
    inputs.calculationWater = switched.recordedWater;
    m_currentPage = toCalculation ? ShownPage::kCalculation : ShownPage::kEstimation;
    focusFormula();
    QCursor::setPos(m_savedCursorPos);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_work->busy()) {
        // The running work stops at its next step; the window closes once it has, and the
        // batches waiting for it do not run.
        m_queuedBatches.clear();
        m_work->cancel();
        connect(m_work, &BackgroundWork::finished, this, &QWidget::close,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        event->ignore();
        return;
    }
    if (m_state.resultsUnsaved) {
        // Yes saves, No discards, Cancel (or Escape) keeps the window open.
        const Answer answer =
            m_dialogs.askYesNoCancel(this, QStringLiteral("Carvex 3"), tr("Save the results?"));
        if (answer == Answer::kCancel || (answer == Answer::kYes && !saveResultLog())) {
            // Called off, or the results were not written (the save dialog cancelled, or the
            // write failed): the window stays, and with it the results.
            event->ignore();
            return;
        }
    }
    m_currentPage = ShownPage::kClosed;
    event->accept();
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

void MainWindow::comeToTheFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MainWindow::runDroppedFiles(const QMimeData& dropped) {
    // Every file of a drop runs, in its order, summed up as one.
    QStringList files;
    for (const QUrl& url : dropped.urls()) {
        if (url.isLocalFile()) {
            files << url.toLocalFile();
        }
    }
    runFiles(files);
}

}  // namespace carvex
