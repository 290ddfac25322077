/*
 * Turns menu commands into changes of the shared program state and keeps the menu's check marks in
 * step with it. runCommand first looks the command up among handlers that take no argument, then
 * switches over the rest. Option, style and journal choices write m_state and then tick the
 * matching action. Fit changes all pass through changeFitSettings, so the check marks and the
 * estimation page follow. Table edits replace the element and solvent tables, refill the solvent
 * lists and rewrite cvx.dat.
 */
#include "app/main_window.h"

#include <QDialog>
#include <algorithm>
#include <array>
#include <utility>

#include "app/about_text.h"
#include "app/edit_commands.h"
#include "app/web_addresses.h"
#include "core/chemistry/standard_atomic_weights.h"
#include "core/files/data_file.h"
#include "program/option_toggles.h"
#include "ui/calculation_page.h"
#include "ui/check_dialog.h"
#include "ui/dialog_service.h"
#include "ui/estimation_page.h"
#include "ui/fit_settings_dialog.h"
#include "ui/table_editor.h"
#include "ui/window_language.h"

// The main window's menu commands: options, journal and fit settings, the about box, the table
// editors.
namespace carvex {
namespace {

// The menu items that turn an option on and off.
constexpr std::array<std::pair<Command, OptionToggle>, 5> kOptionItems{{
    {Command::kCalcThirds, OptionToggle::kCalcThirds},
    {Command::kMinimizeErrorSum, OptionToggle::kMinimizeErrorSum},
    {Command::kIgnoreCase, OptionToggle::kIgnoreCase},
    {Command::kWaterOnAtStart, OptionToggle::kWaterOnAtStart},
    {Command::kShowBestThree, OptionToggle::kShowBestThree},
}};

}  // namespace

// Ticks each option item from the current options, then the style in force, then the journal: RSC
// when the fit settings name it, ACS for any other journal.
void MainWindow::setMenuChecks() {
    const Options& o = m_state.options;
    for (const auto& [command, option] : kOptionItems) {
        action(command)->setChecked(IsOn(o, option));
    }
    styleAction(o.style())->setChecked(true);
    action(m_state.fit.journal == JournalStyle::kRsc ? Command::kJournalRsc : Command::kJournalAcs)
        ->setChecked(true);
}

// Every fit change comes through here so the journal check mark follows; the settings are stored
// before the estimation page explains again, so it explains under the new ones.
void MainWindow::changeFitSettings(const FitSettings& settings) {
    m_state.fit = settings;
    setMenuChecks();
    m_estimation->explainAgain();
}

// Called only with one of the five commands in kOptionItems, as runCommand's switch ensures. The
// check mark is read back from the options after the flip rather than inverted, so it shows the
// stored state.
void MainWindow::toggleOption(Command command) {
    const auto item = std::find_if(kOptionItems.begin(), kOptionItems.end(),
                                   [command](const auto& entry) { return entry.first == command; });
    Toggle(m_state.options, item->second);
    action(command)->setChecked(IsOn(m_state.options, item->second));
    // Of the five options, only this one makes the readings be redone.
    if (item->second == OptionToggle::kIgnoreCase) {
        refreshReadings();
    }
}

void MainWindow::chooseStyle(ReportStyle style) {
    m_state.options.chooseStyle(style);
    styleAction(style)->setChecked(true);
}

// Changes only the journal and keeps every other fit setting; e.g. choosing RSC leaves the
// tolerance as it was and ticks kJournalRsc.
void MainWindow::chooseJournal(JournalStyle journal) {
    FitSettings settings = m_state.fit;
    settings.journal = journal;
    changeFitSettings(settings);
}

// The dialog checks against the current element table and the tolerance the fit settings put in
// force.
void MainWindow::checkAnalyses() {
    CheckDialog dialog(m_state.elements, m_state.fit.toleranceInForce(), m_dialogs, this);
    m_dialogs.runModal(dialog);
}

// Cancel leaves the fit settings untouched; only an accepted dialog's settings are put in force.
void MainWindow::editFitSettings() {
    FitSettingsDialog dialog(m_state.fit, this);
    if (m_dialogs.runModal(dialog) == QDialog::Accepted) {
        changeFitSettings(dialog.settings());
    }
}

// The latest version is fetched through m_versionCheck, which setVersionCheck can redirect, and is
// shown with the note on the atomic weights in use.
void MainWindow::showAbout() {
    m_dialogs.showAbout(this,
                        QString::fromStdString(BuildAboutText(FetchLatestVersion(m_versionCheck),
                                                              AtomicWeightsNote(m_state.elements),
                                                              WindowTranslator())),
                        QString::fromLatin1(kHomePageAddress));
}

void MainWindow::runCommand(Command command) {
    // The commands that are one call of the window's own.
    static constexpr std::pair<Command, void (MainWindow::*)()> kCalls[] = {
        {Command::kOpenBatchFile, &MainWindow::chooseBatchFile},
        {Command::kBatchCalculation, &MainWindow::chooseBatchFile},
        {Command::kClearRecentFiles, &MainWindow::clearRecentFiles},
        {Command::kCheckAnalyses, &MainWindow::checkAnalyses},
        {Command::kSaveResults, &MainWindow::saveResults},
        {Command::kFitSettings, &MainWindow::editFitSettings},
        {Command::kHelpContents, &MainWindow::showHelp},
        {Command::kOnlineHelp, &MainWindow::openOnlineHelp},
        {Command::kAbout, &MainWindow::showAbout},
    };
    // Commands with a plain handler are looked up first; opening a batch file and batch
    // calculation both lead to the same file dialog.
    for (const auto& [named, call] : kCalls) {
        if (named == command) {
            (this->*call)();
            return;
        }
    }
    // The rest need an argument or a mapping; any command not listed here does nothing.
    switch (command) {
        case Command::kExit:
            close();
            break;
        case Command::kUndo:
        case Command::kRedo:
        case Command::kCut:
        case Command::kCopy:
        case Command::kPaste:
        case Command::kDelete:
        case Command::kSelectAll:
            m_edits->run(command);
            break;
        case Command::kCalcThirds:
        case Command::kMinimizeErrorSum:
        case Command::kIgnoreCase:
        case Command::kWaterOnAtStart:
        case Command::kShowBestThree:
            toggleOption(command);
            break;
        case Command::kFitMap:
            m_estimation->openFitMap();
            break;
        case Command::kJournalAcs:
        case Command::kJournalRsc:
            chooseJournal(command == Command::kJournalRsc ? JournalStyle::kRsc
                                                          : JournalStyle::kAcs);
            break;
        case Command::kEditElements:
        case Command::kEditAbbreviations:
        case Command::kEditSolvents:
            editTable(command == Command::kEditElements        ? TableKind::kElements
                      : command == Command::kEditAbbreviations ? TableKind::kAbbreviations
                                                               : TableKind::kSolvents);
            break;
        default:
            break;
    }
}

void MainWindow::saveResults() {
    // A cancelled dialog or a failed write keeps them unsaved, so closing still asks.
    if (saveResultLog()) {
        m_state.resultsUnsaved = false;
    }
}

void MainWindow::editTable(TableKind kind) {
    TableEditor editor(kind, TableText(kind, m_state.elements, m_state.solvents), m_state.elements,
                       m_state.options.ignoresCase(), m_dialogs, this);
    // Nothing changes on Cancel, or when the editor was accepted with no edit to apply.
    if (m_dialogs.runModal(editor) != QDialog::Accepted || !editor.edit()) {
        return;
    }
    // ApplyTableEdit returns both tables, and both replace the state whichever kind was edited.
    EditedTables edited = ApplyTableEdit(kind, *editor.edit(), m_state.elements, m_state.solvents,
                                         m_state.options.ignoresCase());
    m_state.elements = std::move(edited.elements);
    m_state.solvents = std::move(edited.solvents);
    // Only a solvent edit changes what the two pages' solvent lists offer.
    if (kind == TableKind::kSolvents) {
        m_estimation->fillSolventLists(m_state.solvents);
        m_calculation->fillSolventLists(m_state.solvents);
    }
    refreshReadings();
    // The user's own copy is made on the first edit; the shipped file is never written.
    std::error_code ignored;
    // A failure to make the folder is not reported here; it is left to surface through the write
    // below.
    std::filesystem::create_directories(m_files.dataFileToWrite.parent_path(), ignored);
    const Status written =
        WriteDataFile(m_files.dataFileToWrite, m_state.elements, m_state.solvents);
    if (!written.ok()) {
        // The edit would be gone at the next start: never silent, and the reason with the file.
        m_dialogs.showError(this, QStringLiteral("Error!!"),
                            tr("cvx.dat could not be written. The change holds until Carvex "
                               "closes; the file keeps its old tables.") +
                                QLatin1Char('\n') + Shown(written.message()));
    }
}

}  // namespace carvex
