/*
 * Drives the main window through GuiFixture, whose dialogs member stands between the window and
 * the user: queues of scripted replies (file names, yes/no and three-way answers, handlers for
 * modal dialogs) are used up in order, and the requests and messages the window makes (file dialog
 * requests, questions, informations, errors, browsed addresses) are recorded for the test to
 * compare. An empty file name answers a file dialog as Cancel. Each test builds its own fixture
 * and calls start() before touching the window, then checks tab switches between the pages and the
 * option, style, save, close, batch, recent-file, drop, edit and help commands.
 */
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "app/main_menu.h"
#include "app/web_addresses.h"
#include "tests/ui/gui_fixture.h"
#include "ui/calculation_page.h"
#include "ui/estimation_page.h"
#include "ui/help_dialog.h"
#include "ui/result_box.h"
#include "ui_calculation_page.h"
#include "ui_estimation_page.h"

namespace carvex::testing {

// Each private slot is one test; each builds a fresh fixture, so no state passes from one test to
// the next.
class MainWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void tabSwitchMovesFormulaResultsSolventsAndWater();
    void tabSwitchCarriesTheWholeFormula();
    void optionItemsToggleTheirOptions();
    void styleItemsAreExclusive();
    void saveCancelledKeepsTheResultsUnsaved();
    void saveAddsTheExtensionAndWritesTheText();
    void saveOverALongerFileLeavesNoOldByte();
    void saveThatFailsSaysSo();
    void closeAsksOnlyWithUnsavedResults();
    void closeKeepsTheWindowWhenTheSaveFails();
    void batchFromTheMenuFillsTheResultBox();
    void aFailedSaveKeepsTheResultsUnsaved();
    void batchUsesTheWaterBoxesAsShown();
    void theRecordsNotRunAreListedOnRequest();
    void fileOpenRecentRunsABatchAgain();
    void batchCancelledKeepsWhatTheUserTyped();
    void droppedFilesRunAndAreSummedUpAsOne();
    void editCommandsActOnTheFocusedField();
    void editCommandsActOnASolventListsText();
    void onlineHelpOpensTheHelpPage();
    void keysOpenTheSaveAndBatchDialogsAndTheHelp();
};

namespace {

// Shorthand for the fixture window's two pages.
EstimationPage& Estimation(GuiFixture& gui) {
    return gui.window().estimationPage();
}
CalculationPage& Calculation(GuiFixture& gui) {
    return gui.window().calculationPage();
}

// A one-record batch: the first line gives the record count, then a mode 0 (calculation) record
// for CH4, whose result is kMethane.
std::filesystem::path WriteBatch(GuiFixture& gui) {
    const std::filesystem::path path = gui.file("batch.txt");
    WriteBytes(path, "1\n0 CH4\n");
    return path;
}

// The result box shows lines ending in "\n", while the fixture state's results text holds the same
// lines ending in "\r\n".
const QString kMethane =
    QStringLiteral("mol: CH4 \nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\n\n");

}  // namespace

void MainWindowTest::tabSwitchMovesFormulaResultsSolventsAndWater() {
    GuiFixture gui;
    QVERIFY(gui.start());
    // e and c are the two pages' copies of the controls both pages have; only the shown page's
    // copy holds the values.
    const SharedControls& e = Estimation(gui).controls();
    const SharedControls& c = Calculation(gui).controls();
    e.formula->setText("C6H6");
    e.result->setPlainText("results");
    e.solvent1->setCurrentIndex(3);
    e.solvent2->setCurrentIndex(1);
    e.water->setChecked(true);
    Estimation(gui).form().foundCEdit->setText("92.3");

    // Switching to CALCULATION moves formula, results, both solvents and the water box into its
    // controls and blanks those of ESTIMATION.
    gui.window().tabs().setCurrentIndex(1);
    QCOMPARE(gui.window().currentPage(), ShownPage::kCalculation);
    QCOMPARE(c.formula->text(), QStringLiteral("C6H6"));
    QCOMPARE(c.result->toPlainText(), QStringLiteral("results"));
    QCOMPARE(c.solvent1->currentIndex(), 3);
    QCOMPARE(c.solvent2->currentIndex(), 1);
    QVERIFY(c.water->isChecked());
    QCOMPARE(e.formula->text(), QString());
    QCOMPARE(e.result->toPlainText(), QString());
    QCOMPARE(e.solvent1->currentIndex(), 0);
    QCOMPARE(e.solvent2->currentIndex(), 0);
    QVERIFY(!e.water->isChecked());
    // Inputs that only one page has stay there.
    QCOMPARE(Estimation(gui).form().foundCEdit->text(), QStringLiteral("92.3"));
    // Both pages count as recorded with the box the page left now shows.
    QVERIFY(!gui.state().inputs.estimationWater);
    QVERIFY(!gui.state().inputs.calculationWater);

    // Switching back moves everything the other way and blanks CALCULATION.
    gui.window().tabs().setCurrentIndex(0);
    QCOMPARE(gui.window().currentPage(), ShownPage::kEstimation);
    QCOMPARE(e.formula->text(), QStringLiteral("C6H6"));
    QCOMPARE(e.result->toPlainText(), QStringLiteral("results"));
    QCOMPARE(e.solvent1->currentIndex(), 3);
    QVERIFY(e.water->isChecked());
    QCOMPARE(c.formula->text(), QString());
    QVERIFY(!c.water->isChecked());
}

void MainWindowTest::tabSwitchCarriesTheWholeFormula() {
    GuiFixture gui;
    QVERIFY(gui.start());
    // A 255-character formula, "C" followed by 254 ones, must arrive whole on the other page.
    const QString formula = QString("C") + QString(254, '1');
    Estimation(gui).controls().formula->setText(formula);
    gui.window().tabs().setCurrentIndex(1);
    QCOMPARE(Calculation(gui).controls().formula->text(), formula);
}

void MainWindowTest::optionItemsToggleTheirOptions() {
    GuiFixture gui("2 0 1 0 1 2");
    QVERIFY(gui.start());
    MainWindow& window = gui.window();
    Options& options = gui.state().options;
    // From "2 0 1 0 1 2": each item turns its option over as its check mark shows it, a flag's
    // odd 2 counting as off and the best three's 2 as on.
    struct Item {
        Command id;
        int* option;
        int first;
        bool checkedAfterFirst;
        int second;
    };
    // Each row: the item, the option it sets, the value and check mark after one trigger, and the
    // value after a second trigger, which must show the opposite check mark; showBestThree goes to
    // 1 and then 3, with its check mark off at 1.
    const Item items[] = {{Command::kCalcThirds, &options.calcThirds, 0, false, 1},
                          {Command::kMinimizeErrorSum, &options.minimizeErrorSum, 1, true, 0},
                          {Command::kIgnoreCase, &options.ignoreCase, 1, true, 0},
                          {Command::kWaterOnAtStart, &options.waterOnAtStart, 1, true, 0},
                          {Command::kShowBestThree, &options.showBestThree, 1, false, 3}};
    // Triggering a checkable action flips its check mark and runs the same handler a menu click
    // would.
    for (const Item& item : items) {
        window.action(item.id)->trigger();
        QCOMPARE(*item.option, item.first);
        QCOMPARE(window.action(item.id)->isChecked(), item.checkedAfterFirst);
        window.action(item.id)->trigger();
        QCOMPARE(*item.option, item.second);
        QCOMPARE(window.action(item.id)->isChecked(), !item.checkedAfterFirst);
    }
    // No dialog the test did not script may have appeared.
    QVERIFY(gui.dialogs.unexpected.isEmpty());
}

void MainWindowTest::styleItemsAreExclusive() {
    GuiFixture gui;
    QVERIFY(gui.start());
    // The settings file keeps the number of the style.
    const std::pair<ReportStyle, int> styles[] = {{ReportStyle::kAcsPharm, 4},
                                                  {ReportStyle::kChem, 5},
                                                  {ReportStyle::kAcs, 2},
                                                  {ReportStyle::kPharm, 3},
                                                  {ReportStyle::kAll, 1}};
    // For each style, the stored number is checked, then all five actions are counted: exactly one
    // is checked, the one just triggered.
    for (const auto& [style, number] : styles) {
        gui.window().styleAction(style)->trigger();
        QCOMPARE(gui.state().options.reportStyle, number);
        int checked = 0;
        for (const auto& other : styles) {
            checked += gui.window().styleAction(other.first)->isChecked() ? 1 : 0;
        }
        QCOMPARE(checked, 1);
        QVERIFY(gui.window().styleAction(style)->isChecked());
    }
}

// Cancel in the save dialog saves nothing: the results stay unsaved, so closing still asks
// instead of losing them without a word.
void MainWindowTest::saveCancelledKeepsTheResultsUnsaved() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.state().resultsUnsaved = 1;
    // The empty name cancels the save dialog, which must leave resultsUnsaved at 1.
    gui.dialogs.files.push_back(QString());
    gui.window().action(Command::kSaveResults)->trigger();
    QCOMPARE(gui.state().resultsUnsaved, 1);
    // The one recorded request holds the dialog's title, filters, default suffix and whether it
    // saves.
    const FileDialogRequest& request = gui.dialogs.fileRequests.front();
    QCOMPARE(request.title, QStringLiteral("Carvex3 Result"));
    QCOMPARE(request.filters, (QStringList{"text(*.txt)", "All files(*.*)"}));
    QCOMPARE(request.defaultSuffix, QStringLiteral("txt"));
    QVERIFY(request.save);
    // Closing afterwards asks; No closes.
    gui.dialogs.answers.push_back(false);
    QVERIFY(gui.window().close());
    // The question is recorded as caption and text joined by '|'.
    QCOMPARE(gui.dialogs.questions, QStringList{"Carvex 3|Save the results?"});
}

void MainWindowTest::saveAddsTheExtensionAndWritesTheText() {
    GuiFixture gui;
    QVERIFY(gui.start());
    // The log is written byte for byte, its "\r\n" line ending included.
    gui.state().results.replace("mol: CH4 \r\n");
    // The name chosen has no extension; the file must appear as results.txt.
    gui.dialogs.files.push_back(QString::fromStdString(gui.file("results").string()));
    QVERIFY(gui.window().saveResultLog());
    QCOMPARE(ReadBytes(gui.file("results.txt")), std::string("mol: CH4 \r\n"));
}

void MainWindowTest::saveOverALongerFileLeavesNoOldByte() {
    GuiFixture gui;
    QVERIFY(gui.start());
    // The 5000 bytes already there must all go: the fresh fixture's results are empty, and so is
    // the file afterwards.
    WriteBytes(gui.file("log.txt"), std::string(5000, 'x'));
    gui.dialogs.files.push_back(QString::fromStdString(gui.file("log.txt").string()));
    QVERIFY(gui.window().saveResultLog());
    QCOMPARE(ReadBytes(gui.file("log.txt")), std::string());
}

void MainWindowTest::saveThatFailsSaysSo() {
    GuiFixture gui;
    QVERIFY(gui.start());
    // A folder that does not exist, and a read-only file (root may write into read-only
    // folders, so those stand in for them here).
    WriteBytes(gui.file("locked.txt"), "kept");
    // owner_read alone makes the file read-only for its owner.
    std::filesystem::permissions(gui.file("locked.txt"), std::filesystem::perms::owner_read);
    // Two names are queued, one for each of the two save calls, in the order the saves use them.
    gui.dialogs.files.push_back(QString::fromStdString((gui.file("gone") / "log.txt").string()));
    gui.dialogs.files.push_back(QString::fromStdString(gui.file("locked.txt").string()));
    QVERIFY(!gui.window().saveResultLog());
    QVERIFY(!gui.window().saveResultLog());
    // Each names the file and the reason.
    QCOMPARE(gui.dialogs.takeErrors(),
             (QStringList{"ERROR|The results were not saved: " +
                              QString::fromStdString((gui.file("gone") / "log.txt").string()) +
                              ": No such file or directory",
                          "ERROR|The results were not saved: " +
                              QString::fromStdString(gui.file("locked.txt").string()) +
                              ": the file is read-only"}));
    // The failed save leaves the read-only file's contents as they were.
    QCOMPARE(ReadBytes(gui.file("locked.txt")), std::string("kept"));
}

void MainWindowTest::closeAsksOnlyWithUnsavedResults() {
    // Five fixtures, one per way a close can go: nothing unsaved, No, Yes then Cancel in the save
    // dialog, Cancel in the question, and Yes with a save that succeeds.
    GuiFixture quiet;
    QVERIFY(quiet.start());
    QVERIFY(quiet.window().close());
    QVERIFY(quiet.dialogs.questions.isEmpty());
    // A close that goes through marks the page as kClosed.
    QCOMPARE(quiet.window().currentPage(), ShownPage::kClosed);

    GuiFixture declined;
    QVERIFY(declined.start());
    declined.state().resultsUnsaved = 1;
    declined.dialogs.answers.push_back(false);
    QVERIFY(declined.window().close());
    QCOMPARE(declined.dialogs.questions, QStringList{"Carvex 3|Save the results?"});

    GuiFixture cancelled;
    QVERIFY(cancelled.start());
    cancelled.state().resultsUnsaved = 1;
    // Yes is answered, then the empty name cancels the save dialog, so close() returns false.
    cancelled.dialogs.answers.push_back(true);
    cancelled.dialogs.files.push_back(QString());
    // Yes, then Cancel in the save dialog: nothing saved, so the window and its results stay.
    QVERIFY(!cancelled.window().close());
    QVERIFY(cancelled.state().resultsUnsaved);
    QVERIFY(cancelled.window().currentPage() != ShownPage::kClosed);

    // Cancel calls the closing off: the window and its unsaved results stay.
    GuiFixture calledOff;
    QVERIFY(calledOff.start());
    calledOff.state().resultsUnsaved = 1;
    // This answer comes from the three-way queue; the question is still asked once and recorded.
    calledOff.dialogs.threeWayAnswers.push_back(Answer::kCancel);
    QVERIFY(!calledOff.window().close());
    QVERIFY(calledOff.state().resultsUnsaved);
    QVERIFY(calledOff.window().currentPage() != ShownPage::kClosed);
    QCOMPARE(calledOff.dialogs.questions, QStringList{"Carvex 3|Save the results?"});

    GuiFixture saved;
    QVERIFY(saved.start());
    saved.state().resultsUnsaved = 1;
    saved.state().results.replace("r");
    saved.dialogs.answers.push_back(true);
    saved.dialogs.files.push_back(QString::fromStdString(saved.file("out.txt").string()));
    // Yes with a writable name saves "r" and then closes.
    QVERIFY(saved.window().close());
    QCOMPARE(ReadBytes(saved.file("out.txt")), std::string("r"));
}

void MainWindowTest::closeKeepsTheWindowWhenTheSaveFails() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.state().resultsUnsaved = 1;
    gui.dialogs.answers.push_back(true);
    gui.dialogs.files.push_back(QString::fromStdString((gui.file("gone") / "out.txt").string()));
    // A save that fails during closing keeps the window shown and reports the error as a save from
    // the menu does.
    QVERIFY(!gui.window().close());
    QVERIFY(gui.window().isVisible());
    QCOMPARE(gui.dialogs.takeErrors(),
             QStringList{"ERROR|The results were not saved: " +
                         QString::fromStdString((gui.file("gone") / "out.txt").string()) +
                         ": No such file or directory"});
}

void MainWindowTest::batchFromTheMenuFillsTheResultBox() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.dialogs.files.push_back(QString::fromStdString(WriteBatch(gui).string()));
    gui.window().action(Command::kBatchCalculation)->trigger();
    QCOMPARE(Estimation(gui).controls().result->toPlainText(), kMethane);
    // The status counts the records read and those run.
    QCOMPARE(gui.window().statusText(), QStringLiteral("1 record: 1 run."));
    // The results go with the user to the other page; what was said of the batch stays with it.
    gui.window().tabs().setCurrentIndex(1);
    QCOMPARE(Calculation(gui).controls().result->toPlainText(), kMethane);
    QCOMPARE(Estimation(gui).controls().result->toPlainText(), QString());
    QCOMPARE(gui.window().statusText(), QString());
    gui.window().tabs().setCurrentIndex(0);
    // front() is the first request, made by the first batch run.
    const FileDialogRequest& request = gui.dialogs.fileRequests.front();
    QCOMPARE(request.title, QStringLiteral("Carvex 3 batch file"));
    // The open dialog lists batch files first, then each kind alone, then all files; unlike the
    // save dialog it sets no default suffix.
    QCOMPARE(request.filters, (QStringList{"Batch files(*.txt *.tab)", "TAB(*.tab)", "text(*.txt)",
                                           "CSV(*.csv)", "All files(*)"}));
    QVERIFY(request.defaultSuffix.isEmpty());
    QVERIFY(!request.save);
    // A batch leaves its new results unsaved.
    QCOMPARE(gui.state().resultsUnsaved, 1);

    // A name without an extension runs as it was chosen (no ".txt" is added to it).
    const std::filesystem::path plain = gui.file("records");
    WriteBytes(plain, "1\n0 C2H6\n");
    gui.dialogs.files.push_back(QString::fromStdString(plain.string()));
    gui.window().action(Command::kBatchCalculation)->trigger();
    QCOMPARE(gui.window().statusText(), QStringLiteral("1 record: 1 run."));
}

void MainWindowTest::aFailedSaveKeepsTheResultsUnsaved() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.state().resultsUnsaved = true;
    gui.dialogs.files.push_back(QString::fromStdString((gui.file("gone") / "log.txt").string()));
    gui.window().action(Command::kSaveResults)->trigger();
    QCOMPARE(gui.dialogs.takeErrors(),
             QStringList{"ERROR|The results were not saved: " +
                         QString::fromStdString((gui.file("gone") / "log.txt").string()) +
                         ": No such file or directory"});
    QVERIFY(gui.state().resultsUnsaved);
    // Closing still asks; the answer No lets the window close.
    gui.dialogs.answers.push_back(false);
    QVERIFY(gui.window().close());
    QCOMPARE(gui.dialogs.questions.size(), 1);
}

void MainWindowTest::batchUsesTheWaterBoxesAsShown() {
    GuiFixture gui;
    QVERIFY(gui.start());
    const std::filesystem::path batch = gui.file("water.txt");
    // Two records follow the count: a mode 1 (CHN estimation) record and a mode 0 (calculation)
    // record, both for CH4 and both giving water.
    WriteBytes(batch, "2\n1 CH4 75 25 0 none 0 0 0 none 0 0 0 0 1 0.5\n0 CH4 none 0 none 0 1\n");
    // Water checked on ESTIMATION and the tab switched: CALCULATION shows it checked, the page
    // left behind is blanked; records of both kinds take their water.
    Estimation(gui).controls().water->setChecked(true);
    gui.window().tabs().setCurrentIndex(1);
    QVERIFY(Calculation(gui).controls().water->isChecked());
    gui.dialogs.files.push_back(QString::fromStdString(batch.string()));
    // The batch runs on CALCULATION, the page now shown, and both records pick up water from the
    // checked box.
    gui.window().action(Command::kBatchCalculation)->trigger();
    QCOMPARE(gui.window().statusText(), QStringLiteral("2 records: 2 run."));
    const QString fromCalculation = Calculation(gui).controls().result->toPlainText();
    QVERIFY2(fromCalculation.contains("mol: CH4 solv:H2O \nAnal. (CH4) C, H, N."),
             qPrintable(fromCalculation));
    QVERIFY2(fromCalculation.contains("mol: CH4 solv:H2O \nCH4*1.00H2O C, 35.29"),
             qPrintable(fromCalculation));
    gui.window().tabs().setCurrentIndex(0);
    // The water box moves back with the switch.
    QVERIFY(Estimation(gui).controls().water->isChecked());

    // Checked after the last GO: the batch still sees it.
    Estimation(gui).controls().water->setChecked(true);
    Calculation(gui).controls().water->setChecked(true);
    WriteBytes(batch, "2\n1 CH4 75 25 0 none 0 0 0 none 0 0 0 0 1 0.5\n0 CH4 none 0 none 0 1\n");
    gui.dialogs.files.push_back(QString::fromStdString(batch.string()));
    gui.window().action(Command::kBatchCalculation)->trigger();
    const QString results = Estimation(gui).controls().result->toPlainText();
    QVERIFY2(results.contains("mol: CH4 solv:H2O \nAnal. (CH4) C, H, N."), qPrintable(results));
    QVERIFY2(results.contains("mol: CH4 solv:H2O \nCH4*1.00H2O C, 35.29"), qPrintable(results));
    QCOMPARE(gui.window().statusText(), QStringLiteral("2 records: 2 run."));
    // With every record run, the not-run button stays hidden.
    QVERIFY(gui.window().notRunButton().isHidden());

    // Unchecked, the same file runs dry, and the summary says the water went unused.
    Estimation(gui).controls().water->setChecked(false);
    Calculation(gui).controls().water->setChecked(false);
    gui.dialogs.files.push_back(QString::fromStdString(batch.string()));
    gui.window().action(Command::kBatchCalculation)->trigger();
    QCOMPARE(gui.window().statusText(),
             QStringLiteral("2 records: 2 run. Water is off: the water given in 2 records was "
                            "not used (first: line 2)."));
}

// A batch file that ran heads File > Open recent, which runs it again; the list is kept for the
// next start, a file that could not be opened is not listed, and Clear list empties it.
void MainWindowTest::fileOpenRecentRunsABatchAgain() {
    GuiFixture gui;
    QVERIFY(gui.start());
    // The '&' in this name must be doubled in the menu so Qt shows it instead of reading it as a
    // mnemonic.
    const std::filesystem::path first = gui.file("a & b.txt");
    const std::filesystem::path second = WriteBatch(gui);
    WriteBytes(first, "1\n0 C2H6\n");
    gui.window().runDroppedFile(QString::fromStdString(first.string()));
    gui.window().runDroppedFile(QString::fromStdString(second.string()));
    // A file that cannot be opened is not added to the list.
    gui.window().runDroppedFile(QString::fromStdString(gui.file("missing.txt").string()));
    // The newest run heads the list.
    QCOMPARE(gui.window().recentFiles(), (std::vector<std::string>{second, first}));
    QMenu& recent =
        *qobject_cast<QMenu*>(gui.window().action(Command::kClearRecentFiles)->parent());
    QStringList texts;
    for (const QAction* action : recent.actions()) {
        texts << action->text();
    }
    // Entries are numbered with mnemonics &1 and &2; the separator shows as an empty text, and
    // Clear list comes last.
    QCOMPARE(texts, (QStringList{"&1 " + QString::fromStdString(second.string()),
                                 "&2 " + QString::fromStdString(first.string()).replace("&", "&&"),
                                 QString(), "&Clear list"}));
    QVERIFY(gui.state().results.text().starts_with("mol: CH4 "));
    // The second entry is the first file; running it again moves it to the top and puts its C2H6
    // result at the start of the results.
    recent.actions().at(1)->trigger();
    QVERIFY(gui.state().results.text().starts_with("mol: C2H6 "));
    QCOMPARE(gui.window().recentFiles(), (std::vector<std::string>{first, second}));
    // The list is stored in recent-files.conf, one path per line, newest first.
    QCOMPARE(ReadBytes(gui.file("recent-files.conf")),
             first.string() + "\n" + second.string() + "\n");
    gui.window().action(Command::kClearRecentFiles)->trigger();
    QVERIFY(gui.window().recentFiles().empty());
    // Emptied, the list disables the Open recent submenu and leaves the file empty.
    QVERIFY(!recent.menuAction()->isEnabled());
    QCOMPARE(ReadBytes(gui.file("recent-files.conf")), std::string());
}

void MainWindowTest::theRecordsNotRunAreListedOnRequest() {
    GuiFixture gui;
    QVERIFY(gui.start());
    const std::filesystem::path batch = gui.file("mixed.txt");
    WriteBytes(batch, "4\n0 CH4\n0 NO2\n7 CH4\n0 XeF4\n");
    gui.window().runDroppedFile(QString::fromStdString(batch.string()));
    // The status names only the first record not run.
    QCOMPARE(gui.window().statusText(),
             QStringLiteral("4 records: 1 run, 3 not run; first: line 3: NO2 holds no carbon or "
                            "hydrogen."));
    QVERIFY(!gui.window().notRunButton().isHidden());
    QTest::mouseClick(&gui.window().notRunButton(), Qt::LeftButton);
    // The button's dialog lists every record not run, one per line, in file order.
    QCOMPARE(gui.dialogs.informations,
             QStringList{"Carvex 3|line 3: NO2 holds no carbon or hydrogen.\n"
                         "line 4: The mode must be 0 (calculation), 1 (CHN estimation), 2 "
                         "(CHNS estimation) or 3 (estimation from found values named as "
                         "C=60.12).\n"
                         "line 5: Xe is not in the element table."});
}

void MainWindowTest::batchCancelledKeepsWhatTheUserTyped() {
    GuiFixture gui;
    QVERIFY(gui.start());
    // Text typed into the result box after the last results.
    Estimation(gui).controls().result->setPlainText("typed since");
    // Cancel leaves the box as typed.
    gui.dialogs.files.push_back(QString());
    gui.window().action(Command::kBatchCalculation)->trigger();
    QCOMPARE(Estimation(gui).controls().result->toPlainText(), QStringLiteral("typed since"));
    // What the user typed is part of the results the next batch stands in front of.
    gui.dialogs.files.push_back(QString::fromStdString(WriteBatch(gui).string()));
    gui.window().action(Command::kBatchCalculation)->trigger();
    // A batch puts its results in front of what the box already holds, typed text included, and
    // state().results then holds the box text with "\r\n" line endings.
    QCOMPARE(Estimation(gui).controls().result->toPlainText(), kMethane + "typed since");
    QCOMPARE(gui.state().results.text(),
             "mol: CH4 \r\nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\r\n\r\ntyped since");
}

void MainWindowTest::droppedFilesRunAndAreSummedUpAsOne() {
    GuiFixture gui;
    QVERIFY(gui.start());
    const std::filesystem::path first = WriteBatch(gui);
    const std::filesystem::path second = gui.file("second.txt");
    WriteBytes(second, "1\n0 C2H6\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(first.string())),
                  QUrl::fromLocalFile(QString::fromStdString(second.string()))});
    // Both dropped files run as one batch; ethane, from the second file, ends up above methane,
    // and the status adds a file count.
    gui.window().runDroppedFiles(data);
    const QString ethane =
        QStringLiteral("mol: C2H6 \nC2H6 C, 80.00 H, 20.00 N, 0.00  MW,   30.00.\n\n");
    QCOMPARE(Estimation(gui).controls().result->toPlainText(), ethane + kMethane);
    QCOMPARE(gui.window().statusText(), QStringLiteral("2 files: 2 records: 2 run."));
    // Files handed over together keep each file's refusals: the first file's records not run
    // stay listed with its name, and a file that cannot be opened is named.
    const std::filesystem::path mixed = gui.file("mixed.txt");
    WriteBytes(mixed, "3\n0 CH4\n0 NO2\n0 XeF4\n");
    // mixed.txt runs one record of three, second.txt one of one, and gone.txt cannot be opened,
    // giving 4 records, 2 run and 2 not run; files are named without their folders.
    gui.window().runFiles({QString::fromStdString(mixed.string()),
                           QString::fromStdString(second.string()),
                           QString::fromStdString(gui.file("gone.txt").string())});
    QCOMPARE(gui.window().statusText(),
             QStringLiteral("3 files: 4 records: 2 run, 2 not run; first: mixed.txt: line 3: NO2 "
                            "holds no carbon or hydrogen. Cannot open gone.txt: No such file or "
                            "directory"));
    QVERIFY(!gui.window().notRunButton().isHidden());
    QTest::mouseClick(&gui.window().notRunButton(), Qt::LeftButton);
    QCOMPARE(gui.dialogs.informations,
             QStringList{"Carvex 3|mixed.txt: line 3: NO2 holds no carbon or hydrogen.\n"
                         "mixed.txt: line 4: Xe is not in the element table."});
    gui.dialogs.informations.clear();
    // The box is reset to kMethane so the checks below can see that the failed opens add nothing
    // to it.
    Estimation(gui).controls().result->setPlainText(kMethane);
    // A dropped file that cannot be read says so.
    gui.window().runDroppedFile(QString::fromStdString(gui.file("gone.txt").string()));
    QCOMPARE(gui.window().statusText(),
             QStringLiteral("Cannot open gone.txt: No such file or directory"));
    // A device or a FIFO dropped on the window is refused at once instead of freezing it.
    const std::filesystem::path fifo = gui.file("fifo.txt");
    // mkfifo returns 0 on success.
    QCOMPARE(mkfifo(fifo.c_str(), 0600), 0);
    gui.window().runDroppedFile(QString::fromStdString(fifo.string()));
    QCOMPARE(gui.window().statusText(),
             QStringLiteral("Cannot open fifo.txt: a FIFO, not a regular file"));
    // /dev/zero is a character device; it is named by its last path part, zero.
    gui.window().runDroppedFile(QStringLiteral("/dev/zero"));
    QCOMPARE(gui.window().statusText(),
             QStringLiteral("Cannot open zero: a device, not a regular file"));
    QCOMPARE(Estimation(gui).controls().result->toPlainText(), kMethane);
    // A file shorter than its count says what it did not hold.
    const std::filesystem::path shortFile = gui.file("short.txt");
    // The count says 3 but only one record follows.
    std::ofstream(shortFile) << "3\n0 CH4\n";
    gui.window().runDroppedFile(QString::fromStdString(shortFile.string()));
    QCOMPARE(gui.window().statusText(),
             QStringLiteral("1 record: 1 run. The file ends after 1 of its 3 records."));
    const std::filesystem::path uncounted = gui.file("uncounted.txt");
    // Without a count on the first line nothing runs, though the line holds a formula.
    std::ofstream(uncounted) << "CH4 75 25 0\n";
    gui.window().runDroppedFile(QString::fromStdString(uncounted.string()));
    QCOMPARE(gui.window().statusText(),
             QStringLiteral("0 records: 0 run. The first line must give the number of records; "
                            "nothing ran."));
}

// A solvent list holds the focus for its text field: the Edit menu and Ctrl+D act on that text.
void MainWindowTest::editCommandsActOnASolventListsText() {
    GuiFixture gui;
    QVERIFY(gui.start());
    // The window is made active so setFocus takes effect; QTRY_COMPARE waits until the focus has
    // moved.
    QApplication::setActiveWindow(&gui.window());
    QComboBox* list = Estimation(gui).controls().solvent1;
    list->setEditText("NaClX");
    list->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
    QLineEdit* text = list->lineEdit();
    // Selects the X at index 4; Cut leaves NaCl and puts X on the clipboard, which Paste then puts
    // at the start.
    text->setSelection(4, 1);
    gui.window().runCommand(Command::kCut);
    QCOMPARE(list->currentText(), QStringLiteral("NaCl"));
    text->setCursorPosition(0);
    gui.window().runCommand(Command::kPaste);
    QCOMPARE(list->currentText(), QStringLiteral("XNaCl"));
    // Ctrl+D on the list deletes the selected X.
    text->setSelection(0, 1);
    QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(list->currentText(), QStringLiteral("NaCl"));
    // Without a selection Ctrl+D deletes nothing.
    text->setCursorPosition(0);
    QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(list->currentText(), QStringLiteral("NaCl"));
    // Select All acts on the list's line edit.
    gui.window().runCommand(Command::kSelectAll);
    QCOMPARE(text->selectedText(), QStringLiteral("NaCl"));
}

void MainWindowTest::editCommandsActOnTheFocusedField() {
    GuiFixture gui;
    QVERIFY(gui.start());
    QApplication::setActiveWindow(&gui.window());
    QLineEdit* formula = Estimation(gui).controls().formula;
    formula->setText("C6H6Na");
    formula->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), formula);
    // "Na" at index 4 is copied, then deleted; pasting at the start gives NaC6H6.
    formula->setSelection(4, 2);
    gui.window().runCommand(Command::kCopy);
    gui.window().runCommand(Command::kDelete);
    QCOMPARE(formula->text(), QStringLiteral("C6H6"));
    formula->setCursorPosition(0);
    gui.window().runCommand(Command::kPaste);
    QCOMPARE(formula->text(), QStringLiteral("NaC6H6"));
    // Undo takes the paste back, Redo repeats it, and the second Undo leaves C6H6 for Select All.
    gui.window().runCommand(Command::kUndo);
    QCOMPARE(formula->text(), QStringLiteral("C6H6"));
    gui.window().runCommand(Command::kRedo);
    QCOMPARE(formula->text(), QStringLiteral("NaC6H6"));
    gui.window().runCommand(Command::kUndo);
    gui.window().runCommand(Command::kSelectAll);
    QCOMPARE(formula->selectedText(), QStringLiteral("C6H6"));
    formula->deselect();
    // Delete without a selection deletes nothing, as Ctrl+D never does.
    gui.window().runCommand(Command::kDelete);
    QCOMPARE(formula->text(), QStringLiteral("C6H6"));
    QTest::keyClick(formula, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(formula->text(), QStringLiteral("C6H6"));
    // With a selection, Ctrl+D is the menu's Delete.
    formula->setSelection(0, 2);
    QTest::keyClick(formula, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(formula->text(), QStringLiteral("H6"));
    // Ctrl+Z and Ctrl+Y undo and redo it, whatever the desktop binds Redo to.
    QTest::keyClick(formula, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(formula->text(), QStringLiteral("C6H6"));
    QTest::keyClick(formula, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(formula->text(), QStringLiteral("H6"));
}

void MainWindowTest::onlineHelpOpensTheHelpPage() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.window().action(Command::kOnlineHelp)->trigger();
    // The fixture records the address asked for in place of starting a browser.
    QCOMPARE(gui.dialogs.browsed, QStringList{QString::fromLatin1(kOnlineHelpAddress)});
}

void MainWindowTest::keysOpenTheSaveAndBatchDialogsAndTheHelp() {
    GuiFixture gui;
    QVERIFY(gui.start());
    // Waits until the window is active so the keys sent to the focused widget reach the window's
    // shortcuts.
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    // Both file dialogs are answered with Cancel.
    gui.dialogs.files = {QString(), QString()};
    // Ctrl+S opens the save dialog and Ctrl+O the batch dialog; their recorded requests are
    // checked after F1.
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
    // F1: the help that comes with the program, whatever the network and the browser.
    QString help;
    // The handler is queued before F1; it checks that the built-in help has loaded and keeps its
    // text.
    gui.dialogs.modal.push_back([&](QDialog& dialog) {
        auto& shown = static_cast<HelpDialog&>(dialog);
        QVERIFY(shown.loaded());
        help = shown.page().toPlainText();
    });
    QTest::keyClick(focus, Qt::Key_F1);
    QCOMPARE(gui.dialogs.fileRequests.size(), std::size_t{2});
    QVERIFY(gui.dialogs.fileRequests[0].save);
    QVERIFY(!gui.dialogs.fileRequests[1].save);
    QCOMPARE(gui.dialogs.fileRequests[1].title, QStringLiteral("Carvex 3 batch file"));
    QVERIFY2(help.contains("Which solvate? The verdict") && help.contains("ESTIMATION"),
             qPrintable(help));
    // F1 shows the built-in help without asking for a browser.
    QVERIFY(gui.dialogs.browsed.isEmpty());
    // Online help where no browser can be started says so, and where to look instead.
    gui.dialogs.browserStarts = false;
    gui.window().action(Command::kOnlineHelp)->trigger();
    QCOMPARE(gui.dialogs.browsed, QStringList{QString::fromLatin1(kOnlineHelpAddress)});
    QVERIFY2(gui.window().statusText().startsWith("No browser could be started for "),
             qPrintable(gui.window().statusText()));
    // Ctrl+Q quits.
    QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
    // After Ctrl+Q the window is no longer visible.
    QVERIFY(!gui.window().isVisible());
}

}  // namespace carvex::testing

#include "main_window_test.moc"

CARVEX_GUI_TEST_MAIN(carvex::testing::MainWindowTest)
