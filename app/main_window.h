#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/program_state.h"
#include "app/main_menu.h"
#include "core/files/file_locations.h"
#include "core/files/table_text.h"
#include "program/batch_outcome.h"
#include "ui/version_check.h"

class QAction;
class QMimeData;
class QPushButton;
class QTabWidget;

namespace carvex {

class BackgroundWork;
class CalculationPage;
class DialogService;
class EditCommands;
class EstimationPage;
class ResultBox;
class StatusLine;
class TabPage;

// Which page the window shows; kClosed once the window has accepted its close.
enum class ShownPage { kEstimation, kCalculation, kClosed };

// Where the program reads and writes cvx.dat and cvx.tmp.
using ProgramFiles = FileLocations;

// The one window: the two tab pages, the menu commands, batch files dropped on it, and the
// question whether to save the results when it closes.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(ProgramState& state, ProgramFiles files, DialogService& dialogs,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    EstimationPage& estimationPage() { return *m_estimation; }
    CalculationPage& calculationPage() { return *m_calculation; }
    QTabWidget& tabs() { return *m_tabs; }
    // Shows the records the last batch did not run; offered in the status line after such a
    // batch.
    QPushButton& notRunButton() { return *m_notRunButton; }
    QAction* action(Command command) const { return m_menu.commands.at(command); }
    QAction* styleAction(ReportStyle style) const { return m_menu.styles.at(style); }
    ShownPage currentPage() const { return m_currentPage; }
    // What the status line says, whole.
    QString statusText() const;

    void runCommand(Command command);
    void chooseStyle(ReportStyle style);
    // Where the about box asks for the latest version (tests point it at a local server).
    void setVersionCheck(VersionCheck check) { m_versionCheck = std::move(check); }
    // Runs the dropped files as batches, one after another, summed up as one, and shows the
    // results on both pages.
    void runDroppedFiles(const QMimeData& dropped);
    void runDroppedFile(const QString& path);
    // Runs files handed over together (named at start, by a second start, dropped together)
    // one after another and says what they came to in one summary.
    void runFiles(const QStringList& paths);
    // A second start: back from the task bar and in front, a maximised window still maximised.
    void comeToTheFront();
    // Save As dialog and the result log; true when the results were written. False when the
    // dialog was cancelled, or the file could not be written (the error has been shown).
    bool saveResultLog();
    // Open dialog and the batch; nothing runs on Cancel.
    void chooseBatchFile();
    // The help that ships with the program.
    void showHelp();
    // The batch files the window ran last, newest first, as File > Open recent lists them.
    const std::vector<std::string>& recentFiles() const { return m_recentFiles; }
    // A table editor; on OK the table is replaced and cvx.dat written.
    void editTable(TableKind kind);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void takeItsClassicSize();
    void setUpPages();
    // The status line, with the button that lists the records a batch did not run.
    void setUpStatusBar();
    // Edit commands and drops reach the fields and boxes of both pages.
    void watchTheFields();
    void setMenuChecks();
    // Turns the option of a menu item over, and its check mark with it.
    void toggleOption(Command command);
    // Puts new fit settings in force and explains the last GO's fit under them.
    void changeFitSettings(const FitSettings& settings);
    void chooseJournal(JournalStyle journal);
    void editFitSettings();
    // File > Check analyses in a text: the dialog that checks the analyses of a manuscript.
    void checkAnalyses();
    // File > Save results: unsaved until the log is written.
    void saveResults();
    void showAbout();
    void onTabChanged(int index);
    void refreshReadings();
    void runBatch(const QString& path);
    // Runs the files one after another on `batchState`; a cancel stops the rest, each saying so.
    std::vector<FileRun> runEachFile(const QStringList& paths, const QStringList& names,
                                     const ProgramState& batchState);
    // Puts the runs' texts in front of the results, remembers the files that ran and says what
    // the runs tell.
    void concludeFiles(std::vector<FileRun> runs, const QStringList& paths);
    // Puts a batch file that ran in front of File > Open recent and keeps the list; what the
    // status line should add when it cannot be kept.
    QString rememberRecentFile(const QString& path);
    void clearRecentFiles();
    // Clears the status line and the list of records not run: they belong to the last run.
    void forgetTheLastSaying();
    void openOnlineHelp();
    // The first batch that waits for the work going on, once it has ended.
    void runQueuedBatch();
    void focusFormula();
    TabPage* currentTabPage();
    // The RESULT box of the page shown: the one that holds the results.
    ResultBox& resultBox();

    ProgramState& m_state;
    ProgramFiles m_files;
    DialogService& m_dialogs;
    QTabWidget* m_tabs;
    QPushButton* m_notRunButton;
    StatusLine* m_statusLine;
    std::vector<Message> m_notRunList;
    QList<QStringList> m_queuedBatches;  // files handed over while a search or batch ran
    BackgroundWork* m_work;              // the searches and batches, off the window's thread
    EditCommands* m_edits;               // the Edit menu's commands, on the field the user was in
    EstimationPage* m_estimation;
    CalculationPage* m_calculation;
    MainMenu m_menu;
    ShownPage m_currentPage = ShownPage::kEstimation;
    QPoint m_savedCursorPos;
    VersionCheck m_versionCheck;
    std::vector<std::string> m_recentFiles;
};

}  // namespace carvex
