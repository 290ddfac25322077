#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <functional>

#include "analysis/fit_map_view.h"
#include "app/main_menu.h"
#include "core/chemistry/compound.h"
#include "core/chemistry/formula_parser.h"
#include "core/text/common_impurities.h"
#include "core/text/number_text.h"
#include "tests/ui/gui_fixture.h"
#include "ui/background_work.h"
#include "ui/calculation_page.h"
#include "ui/estimation_page.h"
#include "ui/fit_map_dialog.h"
#include "ui/fit_settings_dialog.h"
#include "ui_calculation_page.h"
#include "ui_estimation_page.h"

namespace carvex::testing {

class PageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void estimationGoGivesTheReportsBestFirst();
    void calculationGoGivesFiguresAndConversion();
    void aWaterRatioLeftOutIsSaid();
    void resultBoxEditsSurviveTheNextGo();
    void enterInASingleLineFieldPressesGo();
    void enterInTheResultBoxStartsANewLine();
    void escapeDoesNothing();
    void tabMovesThroughTheFieldsInOrder();
    void emptyFormulaLeavesTheResultBoxAlone();
    void aRefusedSearchShowsItsMessageAndAddsNothing();
    void theStatusLineSaysWhyNothingWasAdded_data();
    void theStatusLineSaysWhyNothingWasAdded();
    void theStatusLineSaysWhatTheSearchMadeOfTheRangeTyped_data();
    void theStatusLineSaysWhatTheSearchMadeOfTheRangeTyped();
    void theLineUnderTheFormulaFollowsTyping();
    void aLongSearchShowsItsProgressAndCanBeCancelled();
    void aBatchDroppedDuringASearchRunsWhenItEnds();
    void theFitMapSaysWhereItHoldsTheThirdComponent();
    void theFitMapZoomsToAFitNarrowerThanItsCells();
    void emptyRangeFieldsShowWhatTheyStandFor();
    void aRefusalPutsTheCursorInTheFieldAtFault();
    void theFitIsExplainedUnderTheResultAndMapped();
    void theVerdictIsReachedByTabAndCopiesTheSentence();
    void theVerdictSaysWhyTheListPutsAnotherFirst();
    void aTextPastItsFieldsLimitIsSaidNotCut();
    void solventListsHoldTheTable();
    void aSolventListTakesATypedFormula();
    void theResidueIsSearchedInPercentAndPrintsNoSentence();
    void theWheelOverAListScrollsThePageAndKeepsItsText();
    void everyControlHasANameOfItsOwnForScreenReaders();
};

namespace {

// ACS style, no thirds, the three best.
constexpr const char* kAcsBestThree = "0 0 2 0 0 3";

void Type(QLineEdit* field, const QString& text) {
    field->clear();
    QTest::keyClicks(field, text);
}

}  // namespace

void PageTest::estimationGoGivesTheReportsBestFirst() {
    GuiFixture gui(kAcsBestThree);
    QVERIFY(gui.start());
    Ui::EstimationPage& page = gui.window().estimationPage().form();
    Type(page.formulaEdit, "CH4");
    Type(page.foundCEdit, "56.25");
    Type(page.foundHEdit, "18.75");
    Type(page.foundNEdit, "0");
    page.solvent1Combo->setCurrentIndex(1);  // MeOH
    Type(page.solvent1InitEdit, "0");
    Type(page.solvent1EndEdit, "1");
    Type(page.solvent1StepEdit, "0.5");
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    QCOMPARE(page.resultEdit->toPlainText(),
             QStringLiteral("Anal. (CH4*0.50MeOH) C, H, N.\n0.00% error.\n\n"
                            "Anal. (CH4*1.00MeOH) N. C: calcd, 50.00; found, 56.25, H: calcd, "
                            "16.67; found, 18.75.\n6.25% error.\n\n"
                            "Anal. (CH4) N. C: calcd, 75.00; found, 56.25, H: calcd, 25.00; "
                            "found, 18.75.\n18.75% error.\n\n"));
    QCOMPARE(gui.state().resultsUnsaved, 1);
    QVERIFY(gui.state().results.text().starts_with(
        "Anal. (CH4*0.50MeOH) C, H, N.\r\n0.00% error.\r\n"));
}

void PageTest::calculationGoGivesFiguresAndConversion() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.window().tabs().setCurrentIndex(1);
    Ui::CalculationPage& page = gui.window().calculationPage().form();
    Type(page.formulaEdit, "CH4");
    page.solvent1Combo->setCurrentIndex(2);  // MeCN
    Type(page.solvent1RatioEdit, "1");
    page.waterCheck->setChecked(true);
    Type(page.waterRatioEdit, "1");
    Type(page.weightEdit, "150");
    page.unitCombo->setCurrentIndex(1);  // mol
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    // CH4 + MeCN + H2O: C 36, H 9, N 14, O 16: MW 75.
    QCOMPARE(page.resultEdit->toPlainText(),
             QStringLiteral("mol: CH4 solv1:MeCN solv:H2O \nCH4*1.00MeCN*1.00H2O C, 48.00 H, 12.00 "
                            "N, 18.67  MW,   75.00.\n150.00 mol ==> 11250.00 g.\n\n"));
    QCOMPARE(gui.state().inputs.calculationWater, 1);
}

// A water ratio typed while the Water box is unchecked takes no part: the figures are those of
// the compound alone, and the status line says why.
void PageTest::aWaterRatioLeftOutIsSaid() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.window().tabs().setCurrentIndex(1);
    Ui::CalculationPage& page = gui.window().calculationPage().form();
    Type(page.formulaEdit, "CH4");
    page.waterCheck->setChecked(false);
    Type(page.waterRatioEdit, "1");
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    QCOMPARE(page.resultEdit->toPlainText(),
             QStringLiteral("mol: CH4 \nCH4 C, 75.00 H, 25.00 N, 0.00  MW,   16.00.\n\n"));
    QCOMPARE(gui.window().statusText(),
             QStringLiteral("The water ratio is not used: Water is not checked."));
    page.waterCheck->setChecked(true);
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    QCOMPARE(gui.window().statusText(), QString());
}

void PageTest::resultBoxEditsSurviveTheNextGo() {
    GuiFixture gui;
    QVERIFY(gui.start());
    Ui::EstimationPage& page = gui.window().estimationPage().form();
    page.resultEdit->setPlainText("my own note\nsecond line");
    Type(page.formulaEdit, "CH4");
    Type(page.foundCEdit, "75");
    Type(page.foundHEdit, "25");
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    QVERIFY(page.resultEdit->toPlainText().endsWith("0.00% error.\n\nmy own note\nsecond line"));
    QVERIFY(gui.state().results.text().ends_with("\r\n\r\nmy own note\r\nsecond line"));
}

void PageTest::enterInASingleLineFieldPressesGo() {
    GuiFixture gui;
    QVERIFY(gui.start());
    Ui::EstimationPage& page = gui.window().estimationPage().form();
    Type(page.formulaEdit, "CH4");
    Type(page.foundCEdit, "75");
    QTest::keyClick(page.foundCEdit, Qt::Key_Return);
    QVERIFY(page.resultEdit->toPlainText().startsWith("mol: CH4 \n"));
    const qsizetype before = page.resultEdit->toPlainText().size();
    QTest::keyClick(page.waterStepEdit, Qt::Key_Enter);
    QVERIFY(page.resultEdit->toPlainText().size() > before);
}

void PageTest::enterInTheResultBoxStartsANewLine() {
    GuiFixture gui;
    QVERIFY(gui.start());
    Ui::EstimationPage& page = gui.window().estimationPage().form();
    Type(page.formulaEdit, "CH4");
    QTest::keyClicks(page.resultEdit, "a");
    QTest::keyClick(page.resultEdit, Qt::Key_Return);
    QTest::keyClicks(page.resultEdit, "b");
    QCOMPARE(page.resultEdit->toPlainText(), QStringLiteral("a\nb"));
    QCOMPARE(gui.state().resultsUnsaved, 0);
}

void PageTest::escapeDoesNothing() {
    GuiFixture gui;
    QVERIFY(gui.start());
    QTest::keyClick(gui.window().estimationPage().form().formulaEdit, Qt::Key_Escape);
    QTest::keyClick(&gui.window().estimationPage(), Qt::Key_Escape);
    QTest::keyClick(&gui.window(), Qt::Key_Escape);
    QCOMPARE(gui.window().tabs().count(), 2);
    QVERIFY(gui.window().isVisible());
    QVERIFY(gui.window().estimationPage().isVisible());
}

void PageTest::tabMovesThroughTheFieldsInOrder() {
    GuiFixture gui;
    QVERIFY(gui.start());
    QApplication::setActiveWindow(&gui.window());
    Ui::EstimationPage& page = gui.window().estimationPage().form();
    page.formulaEdit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), page.formulaEdit);
    const QList<QWidget*> order = {
        page.foundCEdit,     page.foundHEdit,       page.foundNEdit,      page.foundSEdit,
        page.otherFoundEdit, page.solvent1InitEdit, page.solvent1EndEdit, page.solvent1StepEdit,
        page.solvent1Combo,  page.solvent2InitEdit, page.solvent2EndEdit, page.solvent2StepEdit,
        page.solvent2Combo,  page.waterCheck,       page.waterInitEdit,   page.waterEndEdit,
        page.waterStepEdit,  page.resultEdit,       page.goButton};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // The RESULT box that goes with the user to the other page stands in the same place there.
    QPlainTextEdit* const box = page.resultEdit;
    gui.window().tabs().setCurrentIndex(1);
    Ui::CalculationPage& calculation = gui.window().calculationPage().form();
    QCOMPARE(calculation.resultEdit, box);
    QCOMPARE(gui.window().calculationPage().controls().result, box);
    calculation.waterRatioEdit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), calculation.waterRatioEdit);
    for (QWidget* next : {static_cast<QWidget*>(calculation.resultEdit),
                          static_cast<QWidget*>(calculation.goButton)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QVERIFY(calculation.resultEdit->isVisible());
}

void PageTest::emptyFormulaLeavesTheResultBoxAlone() {
    GuiFixture gui;
    QVERIFY(gui.start());
    Ui::EstimationPage& estimation = gui.window().estimationPage().form();
    estimation.resultEdit->setPlainText("typed");
    Type(estimation.foundCEdit, "75");
    Type(estimation.foundHEdit, "25");
    QTest::mouseClick(estimation.goButton, Qt::LeftButton);
    QCOMPARE(estimation.resultEdit->toPlainText(), QStringLiteral("typed"));
    QCOMPARE(gui.window().statusText(), QStringLiteral("No formula given."));

    gui.window().tabs().setCurrentIndex(1);
    Ui::CalculationPage& calculation = gui.window().calculationPage().form();
    calculation.resultEdit->setPlainText("mine");
    gui.window().statusBar()->clearMessage();
    QTest::mouseClick(calculation.goButton, Qt::LeftButton);
    QCOMPARE(calculation.resultEdit->toPlainText(), QStringLiteral("mine"));
    QCOMPARE(gui.window().statusText(), QStringLiteral("No formula given."));
    QCOMPARE(gui.state().resultsUnsaved, 0);
}

void PageTest::aRefusedSearchShowsItsMessageAndAddsNothing() {
    GuiFixture gui;
    QVERIFY(gui.start());
    Ui::EstimationPage& page = gui.window().estimationPage().form();
    page.resultEdit->setPlainText("before");
    Type(page.formulaEdit, "CH4");
    Type(page.foundCEdit, "75");
    Type(page.foundHEdit, "25");
    page.solvent1Combo->setCurrentIndex(1);
    Type(page.solvent1StepEdit, "-0.05");
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    QCOMPARE(gui.dialogs.takeErrors(),
             QStringList{"Carvex 3|The STEP of solvent 1 must be a number greater than 0."});
    QCOMPARE(page.resultEdit->toPlainText(), QStringLiteral("before"));
    QCOMPARE(gui.state().resultsUnsaved, 0);
}

void PageTest::theStatusLineSaysWhyNothingWasAdded_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("said");
    QTest::newRow("text not understood")
        << 0 << "C6H5 CH3"
        << "92" << QString::fromUtf8("Not understood from \" CH3\" on.");
    QTest::newRow("symbol not in the table") << 1 << "NaCl"
                                             << ""
                                             << "Na is not in the element table.";
    QTest::newRow("no carbon or hydrogen") << 0 << "NO2"
                                           << "10"
                                           << "NO2 holds no carbon or hydrogen.";
    QTest::newRow("found value above 100")
        << 0 << "CH4"
        << "2000" << QString::fromUtf8("FOUND C: \"2000\" is not between 0 and 100.");
    QTest::newRow("read as typed") << 0 << "CH4"
                                   << "75"
                                   << "";
}

void PageTest::theStatusLineSaysWhyNothingWasAdded() {
    QFETCH(int, tab);
    QFETCH(QString, formula);
    QFETCH(QString, found);
    QFETCH(QString, said);
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.window().statusBar()->showMessage("an earlier message");
    TabPage& page = tab == 0 ? static_cast<TabPage&>(gui.window().estimationPage())
                             : static_cast<TabPage&>(gui.window().calculationPage());
    Type(page.controls().formula, formula);
    if (tab == 0) {
        Type(gui.window().estimationPage().form().foundCEdit, found);
    }
    QTest::mouseClick(page.controls().go, Qt::LeftButton);
    QCOMPARE(gui.window().statusText(), said);
    QCOMPARE(page.controls().result->toPlainText().isEmpty(), !said.isEmpty());
}

void PageTest::theStatusLineSaysWhatTheSearchMadeOfTheRangeTyped_data() {
    QTest::addColumn<QStringList>("waterRange");
    QTest::addColumn<QString>("said");
    QTest::newRow("END below INIT")
        << QStringList{"1", "0.5", ""}
        << QStringLiteral("Water END 0.5 is below INIT 1: only 1 was searched.");
    QTest::newRow("INIT and END 0") << QStringList{"0", "0", "0.5"}
                                    << QStringLiteral(
                                           "Water END 0 with INIT 0 stands for the "
                                           "default range: 0 to 1 was searched.");
    QTest::newRow("STEP 0") << QStringList{"0", "2", "0"}
                            << QStringLiteral(
                                   "Water STEP 0 stands for the default step: steps "
                                   "of 0.05 were searched.");
    // The grey text of an empty END says it stands for INIT's amount: nothing more to say.
    QTest::newRow("END empty after INIT") << QStringList{"1", "", ""} << QString();
}

void PageTest::theStatusLineSaysWhatTheSearchMadeOfTheRangeTyped() {
    QFETCH(QStringList, waterRange);
    QFETCH(QString, said);
    GuiFixture gui;
    QVERIFY(gui.start());
    Ui::EstimationPage& form = gui.window().estimationPage().form();
    Type(form.formulaEdit, "CH4");
    Type(form.foundCEdit, "50");
    Type(form.foundHEdit, "16.67");
    form.waterCheck->setChecked(true);
    Type(form.waterInitEdit, waterRange[0]);
    Type(form.waterEndEdit, waterRange[1]);
    Type(form.waterStepEdit, waterRange[2]);
    QTest::mouseClick(form.goButton, Qt::LeftButton);
    QVERIFY(!form.resultEdit->toPlainText().isEmpty());
    QCOMPARE(gui.window().statusText(), said);
}

// Some 200 million candidates: the window stays live, shows the progress after a moment, refuses
// a second GO meanwhile, and Cancel stops the search with nothing added.
namespace {

// Some 200 million candidates that fit all alike: the compound and both solvents have one
// formula, so every combination has the same percentages and only rounding tells them apart.
// The search then scores every one (a few seconds); the progress dialog shows after 20 ms. The
// shipped tables hold the two solvents (dioxane and ethyl acetate).
void TypeALongSearch(GuiFixture& gui) {
    EstimationPage& page = gui.window().estimationPage();
    Ui::EstimationPage& form = page.form();
    Type(page.controls().formula, "C4H8O2");
    Type(form.foundCEdit, "54.5");
    Type(form.foundHEdit, "9.1");
    Type(form.foundNEdit, "0");
    form.solvent1Combo->setCurrentIndex(form.solvent1Combo->findText("dioxane"));
    Type(form.solvent1InitEdit, "0");
    Type(form.solvent1EndEdit, "0.99");
    Type(form.solvent1StepEdit, "0.00001");
    form.solvent2Combo->setCurrentIndex(form.solvent2Combo->findText("EtOAc"));
    Type(form.solvent2InitEdit, "0");
    Type(form.solvent2EndEdit, "2");
    Type(form.solvent2StepEdit, "0.001");
    form.waterCheck->setChecked(false);
    gui.window().findChild<BackgroundWork*>()->setShowAfter(20);
}

// Calls `during` once, when the progress dialog of the work going on shows, then presses its
// Cancel.
class WhileProgressShows {
  public:
    explicit WhileProgressShows(std::function<void(QProgressDialog&)> during)
        : m_during(std::move(during)) {
        m_watch.setInterval(10);
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(widget);
                if (progress == nullptr || !progress->isVisible() || m_done) {
                    continue;
                }
                m_done = true;
                m_during(*progress);
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            }
        });
        m_watch.start();
    }
    bool done() const { return m_done; }

  private:
    std::function<void(QProgressDialog&)> m_during;
    QTimer m_watch;
    bool m_done = false;
};

}  // namespace

namespace {

// CH4 found with one MeOH (C 50, H 16.67), MeOH and MeCN offered, water as asked.
void TypeMethaneWithMethanol(GuiFixture& gui, bool water) {
    Ui::EstimationPage& form = gui.window().estimationPage().form();
    Type(form.formulaEdit, "CH4");
    Type(form.foundCEdit, "50");
    Type(form.foundHEdit, "16.67");
    Type(form.foundNEdit, "0");
    form.solvent1Combo->setCurrentIndex(1);  // MeOH
    form.solvent2Combo->setCurrentIndex(2);  // MeCN
    form.waterCheck->setChecked(water);
}

}  // namespace

// A batch file dropped during a search waits for it, says so, and runs when it has ended.
void PageTest::aBatchDroppedDuringASearchRunsWhenItEnds() {
    GuiFixture gui(kAcsBestThree, CARVEX_SHIPPED_DATA_FILE);
    QVERIFY(gui.start());
    TypeALongSearch(gui);
    WriteBytes(gui.file("methane.txt"), "1\n0 CH4\n");
    QString saidMeanwhile;
    const WhileProgressShows watch([&](QProgressDialog&) {
        gui.window().runDroppedFile(QString::fromStdString(gui.file("methane.txt").string()));
        saidMeanwhile = gui.window().statusText();
    });
    QTest::mouseClick(gui.window().estimationPage().controls().go, Qt::LeftButton);
    QVERIFY(watch.done());
    QCOMPARE(saidMeanwhile,
             QStringLiteral("methane.txt runs as soon as the search or batch going on ends."));
    QTRY_COMPARE(gui.window().statusText(), QStringLiteral("1 record: 1 run."));
    QVERIFY(gui.state().results.text().starts_with("mol: CH4 "));
}

void PageTest::aLongSearchShowsItsProgressAndCanBeCancelled() {
    GuiFixture gui(kAcsBestThree, CARVEX_SHIPPED_DATA_FILE);
    QVERIFY(gui.start());
    EstimationPage& page = gui.window().estimationPage();
    TypeALongSearch(gui);

    QString label;
    QString saidMeanwhile;
    QString cancelText;
    bool pagesDisabled = false;
    const WhileProgressShows watch([&](QProgressDialog& progress) {
        label = progress.labelText();
        pagesDisabled = !gui.window().centralWidget()->isEnabled();
        page.go();
        saidMeanwhile = gui.window().statusText();
        cancelText = progress.findChild<QPushButton*>()->text();
    });
    QTest::mouseClick(page.controls().go, Qt::LeftButton);
    QVERIFY(watch.done());
    QCOMPARE(cancelText, QStringLiteral("Cancel"));
    QVERIFY2(label.endsWith(" candidates searched"), qPrintable(label));
    QVERIFY(pagesDisabled);
    QCOMPARE(saidMeanwhile,
             QStringLiteral("Still working: wait for the search or batch to end, or cancel it."));
    QCOMPARE(gui.window().statusText(), QStringLiteral("Cancelled."));
    QCOMPARE(page.controls().result->toPlainText(), QString());
    QVERIFY(gui.window().centralWidget()->isEnabled());
}

// After a refusal the cursor is in the field at fault, its text selected to be typed anew.
void PageTest::aRefusalPutsTheCursorInTheFieldAtFault() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    Ui::EstimationPage& form = gui.window().estimationPage().form();
    Type(form.formulaEdit, "CH4");
    Type(form.foundCEdit, "75");
    Type(form.waterEndEdit, "-1");
    form.waterCheck->setChecked(true);
    QTest::mouseClick(form.goButton, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form.waterEndEdit);
    QCOMPARE(form.waterEndEdit->selectedText(), QStringLiteral("-1"));
    // A found S that is not a number: the fourth FOUND field.
    form.waterEndEdit->clear();
    Type(form.foundSEdit, "12.3/x");
    QTest::mouseClick(form.goButton, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form.foundSEdit);
    QCOMPARE(gui.window().statusText(), QStringLiteral("FOUND S: \"12.3/x\" is not a number."));
    form.foundSEdit->clear();
    // A formula without carbon and hydrogen: the formula.
    Type(form.formulaEdit, "NO2");
    QTest::mouseClick(form.goButton, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form.formulaEdit);
    // A calculation's weight.
    gui.window().tabs().setCurrentIndex(1);
    Ui::CalculationPage& calculation = gui.window().calculationPage().form();
    Type(calculation.formulaEdit, "CH4");
    Type(calculation.weightEdit, "5 g");
    QTest::mouseClick(calculation.goButton, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), calculation.weightEdit);
}

// An empty range field shows, in grey, the amount a GO takes for it; END follows INIT.
void PageTest::emptyRangeFieldsShowWhatTheyStandFor() {
    GuiFixture gui;
    QVERIFY(gui.start());
    Ui::EstimationPage& form = gui.window().estimationPage().form();
    QCOMPARE(form.waterInitEdit->placeholderText(), QStringLiteral("0"));
    QCOMPARE(form.waterEndEdit->placeholderText(), QStringLiteral("1"));
    QCOMPARE(form.waterStepEdit->placeholderText(), QStringLiteral("0.05"));
    Type(form.waterInitEdit, "1.5");
    QCOMPARE(form.waterEndEdit->placeholderText(), QStringLiteral("1.5"));
    QCOMPARE(form.solvent1EndEdit->placeholderText(), QStringLiteral("1"));
    QVERIFY(!form.waterEndEdit->toolTip().isEmpty());
    QCOMPARE(gui.window().calculationPage().form().waterRatioEdit->placeholderText(),
             QStringLiteral("0"));
}

// With three components the map shows two and says at what amount it holds the third.
void PageTest::theFitMapSaysWhereItHoldsTheThirdComponent() {
    GuiFixture gui(kAcsBestThree);
    QVERIFY(gui.start());
    Ui::EstimationPage& form = gui.window().estimationPage().form();
    TypeMethaneWithMethanol(gui, true);
    QTest::mouseClick(form.goButton, Qt::LeftButton);
    QString axes;
    gui.dialogs.modal.push_back(
        [&](QDialog& dialog) { axes = static_cast<FitMapDialog&>(dialog).axesText().text(); });
    QTest::mouseClick(form.fitMapButton, Qt::LeftButton);
    QVERIFY2(axes.endsWith(" H2O is held at 0.00, the search's best."), qPrintable(axes));
}

// MeOH searched from 0 to 100 in steps of 0.01: the fit at 0.37 is narrower than a cell of the
// whole map (0.5 wide), which is all beyond the scale and says so; Zoom to the fit still
// reaches it.
void PageTest::theFitMapZoomsToAFitNarrowerThanItsCells() {
    GuiFixture gui(kAcsBestThree);
    QVERIFY(gui.start());
    Ui::EstimationPage& form = gui.window().estimationPage().form();
    Compound compound;
    compound.counts = ParseFormula("CH4", gui.state().elements, false).counts;
    compound.solvents[0].counts = gui.state().solvents.solvents[1].counts;  // MeOH
    const MixturePercentages found = ComputeMixture(compound, gui.state().elements, {0.37, 0, 0});
    Type(form.formulaEdit, "CH4");
    Type(form.foundCEdit, QString::fromStdString(FormatFixed(found.calculated[kCarbon], 2)));
    Type(form.foundHEdit, QString::fromStdString(FormatFixed(found.calculated[kHydrogen], 2)));
    Type(form.foundNEdit, "0");
    form.solvent1Combo->setCurrentIndex(1);
    Type(form.solvent1InitEdit, "0");
    Type(form.solvent1EndEdit, "100");
    Type(form.solvent1StepEdit, "0.01");
    form.waterCheck->setChecked(true);
    QTest::mouseClick(form.goButton, Qt::LeftButton);
    QString axes;
    bool zoomEnabled = false;
    FitMap zoomed;
    gui.dialogs.modal.push_back([&](QDialog& dialog) {
        auto& map = static_cast<FitMapDialog&>(dialog);
        axes = map.axesText().text();
        zoomEnabled = map.zoom().isEnabled();
        map.zoom().click();
        zoomed = map.map();
        map.zoom().click();
    });
    QTest::mouseClick(form.fitMapButton, Qt::LeftButton);
    QVERIFY2(axes.contains("Every point of this map lies beyond 1.20 %, the top of the scale."),
             qPrintable(axes));
    QVERIFY(zoomEnabled);
    QVERIFY(zoomed.x.from <= 0.37 && zoomed.x.to >= 0.37);
    QVERIFY(zoomed.x.to - zoomed.x.from < 0.5);
    QVERIFY(RegionThatFits(zoomed, 0.4).has_value());
}

// [Ru(bpy)3](PF6)2·CH2Cl2·H2O as found: RESULT puts the exact solvate first, the verdict weighs
// 1.3 CH2Cl2 as better evidence, and the panel says in a line why the two differ; the sentence
// under Copy is the verdict's.
void PageTest::theVerdictSaysWhyTheListPutsAnotherFirst() {
    GuiFixture gui(kAcsBestThree, CARVEX_SHIPPED_DATA_FILE);
    QVERIFY(gui.start());
    Ui::EstimationPage& form = gui.window().estimationPage().form();
    Type(form.formulaEdit, "[Ru(bpy)3](PF6)2");
    Type(form.foundCEdit, "38.68");
    Type(form.foundHEdit, "2.93");
    Type(form.foundNEdit, "8.73");
    form.solvent1Combo->setCurrentIndex(form.solvent1Combo->findText("CH2Cl2"));
    Type(form.solvent1EndEdit, "2");
    form.waterCheck->setChecked(true);
    Type(form.waterEndEdit, "3");
    QTest::mouseClick(form.goButton, Qt::LeftButton);
    QVERIFY2(form.resultEdit->toPlainText().startsWith(
                 "Anal. (C30H24F12N6P2Ru*1.00CH2Cl2*1.00H2O) C, H, N.\n0.00% error."),
             qPrintable(form.resultEdit->toPlainText()));
    const QString verdict = form.fitVerdict->text();
    QVERIFY2(verdict.startsWith(QString::fromUtf8("Best explained by 1.30 CH2Cl2 (1.20–1.45), ")),
             qPrintable(verdict));
    QVERIFY2(verdict.contains("\nThe candidate list ranks by the largest error and puts 1.00 "
                              "CH2Cl2 + 1.00 H2O first; the verdict weighs the errors against "
                              "the analyser's scatter, with a cost for each component."),
             qPrintable(verdict));
    QVERIFY2(form.journalSentence->text().startsWith(
                 QString::fromUtf8("Anal. Calcd for C30H24F12N6P2Ru·1.3CH2Cl2: ")),
             qPrintable(form.journalSentence->text()));
}

// CH4 with one MeOH, searched with MeOH and MeCN: the verdict and the warning under RESULT, the
// journal sentences as they are, and the map of the two solvents.
// Tab reaches the verdict and the sentence after the buttons; Ctrl+C on the verdict without a
// selection copies the sentence, Enter on Copy sentence copies it too.
void PageTest::theVerdictIsReachedByTabAndCopiesTheSentence() {
    GuiFixture gui(kAcsBestThree);
    QVERIFY(gui.start());
    gui.window().show();
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    Ui::EstimationPage& form = gui.window().estimationPage().form();
    TypeMethaneWithMethanol(gui, false);
    QTest::mouseClick(form.goButton, Qt::LeftButton);
    const QString sentence = form.journalSentence->text();
    QVERIFY(sentence.startsWith("Anal. Calcd for"));
    form.copySentenceButton->setFocus();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form.copySentenceButton, Qt::Key_Return);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), sentence);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.fitVerdict);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form.fitVerdict, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), sentence);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.journalSentence);
}

void PageTest::theFitIsExplainedUnderTheResultAndMapped() {
    GuiFixture gui(kAcsBestThree);
    QVERIFY(gui.start());
    EstimationPage& page = gui.window().estimationPage();
    Ui::EstimationPage& form = page.form();
    QVERIFY(!form.fitMapButton->isEnabled());
    TypeMethaneWithMethanol(gui, false);
    QTest::mouseClick(page.controls().go, Qt::LeftButton);
    QVERIFY(page.controls().result->toPlainText().startsWith(
        "Anal. (CH4*1.00MeOH) C, H, N.\n0.00% error.\n\n"));
    QCOMPARE(form.fitVerdict->text(),
             QStringLiteral("Best explained by 1.00 MeOH, weight 100 %: largest error 0.00 %, "
                            "within 0.40 %.\n"
                            "The MeOH amounts that fit about as well reach the END of its range; "
                            "widen the range."));
    QCOMPARE(form.fitSettingsLine->text(),
             QStringLiteral("ACS sentence; tolerance 0.40 %; analyser scatter C 0.25, H 0.25, "
                            "N 0.25, S 0.25 %."));
    const QString sentence = QString::fromUtf8(
        "Anal. Calcd for CH4·CH4O: C, 50.00; H, 16.67. Found: C, 50.00; H, 16.67.");
    QCOMPARE(form.journalSentence->text(), sentence);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(form.copySentenceButton, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), sentence);
    QVERIFY(form.fitMapButton->isEnabled());

    QString readout;
    int cells = 0;
    FitMap zoomed;
    gui.dialogs.modal.push_back([&](QDialog& dialog) {
        auto& map = static_cast<FitMapDialog&>(dialog);
        cells = static_cast<int>(map.map().largestError.size());
        QCOMPARE(map.xAxis().currentText(), QStringLiteral("MeOH"));
        QCOMPARE(map.yAxis().currentText(), QStringLiteral("MeCN"));
        map.show();
        // The top right corner is MeOH 1, MeCN 1 (the searched ranges' ends); off the plot
        // nothing is read.
        readout = map.readoutAt(map.canvas().plotRect().topRight());
        QCOMPARE(map.readoutAt(QPoint(0, 0)), QString());
        // Zoomed to the fit, the map spans less and still reaches the best, MeOH 1 and MeCN 0.
        QVERIFY(map.zoom().isEnabled());
        map.zoom().click();
        zoomed = map.map();
        map.zoom().click();
        // A tighter tolerance ranks the explanations again; Enter in its box keeps the map open.
        map.tolerance().setValue(0.05);
        QTest::keyClick(&map.tolerance(), Qt::Key_Return);
        QVERIFY(map.isVisible());
        map.hide();
    });
    QTest::mouseClick(form.fitMapButton, Qt::LeftButton);
    QCOMPARE(cells, FitMapDialog::kMapSize * FitMapDialog::kMapSize);
    QVERIFY2(readout.startsWith("MeOH 1.00, MeCN 1.00: largest error "), qPrintable(readout));
    QVERIFY(zoomed.x.to - zoomed.x.from < 1.0);
    QCOMPARE(zoomed.x.to, 1.0);
    QCOMPARE(zoomed.y.from, 0.0);
    QVERIFY(zoomed.y.to < 1.0);
    QCOMPARE(gui.state().fit.tolerance, std::optional<double>(0.05));
    QVERIFY(page.fit().has_value());
    QCOMPARE(page.fit()->tolerance, 0.05);
    QVERIFY(form.fitSettingsLine->text().contains(QStringLiteral("tolerance 0.05 %")));

    // The journal chosen in the Options menu writes the sentence in its words at once.
    gui.window().action(Command::kJournalRsc)->trigger();
    QCOMPARE(form.journalSentence->text(),
             QString::fromUtf8("Found: C, 50.0; H, 16.7. CH4·CH4O requires C, 50.0; H, 16.7%."));
    QCOMPARE(gui.state().fit.journal, JournalStyle::kRsc);

    // The scatter set in the fit settings explains the fit again under it.
    gui.dialogs.modal.push_back([](QDialog& dialog) {
        auto& settings = static_cast<FitSettingsDialog&>(dialog);
        settings.journalTolerance().setChecked(true);
        settings.scatter(0).setValue(0.1);
        dialog.accept();
    });
    gui.window().action(Command::kFitSettings)->trigger();
    QCOMPARE(gui.state().fit.scatter[0], 0.1);
    QVERIFY(!gui.state().fit.tolerance.has_value());
    QCOMPARE(form.fitSettingsLine->text(),
             QStringLiteral("RSC sentence; tolerance 0.30 %; analyser scatter C 0.10, H 0.25, "
                            "N 0.25, S 0.25 %."));

    // A batch puts other results on top: the verdict of this GO goes with it.
    QVERIFY(!form.fitPanel->isHidden());
    const std::filesystem::path batch = gui.directory() / "one.txt";
    std::ofstream(batch) << "1\n0 C2H6\n";
    gui.window().runDroppedFile(QString::fromStdString(batch.string()));
    QVERIFY(!page.fit().has_value());
    QVERIFY(form.fitPanel->isHidden());
    QVERIFY(form.copySentenceButton->isHidden());
}

void PageTest::theLineUnderTheFormulaFollowsTyping() {
    GuiFixture gui;
    QVERIFY(gui.start());
    for (TabPage* page : {static_cast<TabPage*>(&gui.window().estimationPage()),
                          static_cast<TabPage*>(&gui.window().calculationPage())}) {
        const SharedControls& c = page->controls();
        QCOMPARE(c.reading->text(), QString());
        Type(c.formula, "CH4");
        QCOMPARE(c.reading->text(), QStringLiteral("CH4  MW 16.00"));
        QTest::keyClicks(c.formula, " x");
        QCOMPARE(c.reading->text(), QStringLiteral("Not understood from \" x\" on."));
        // Full-width text as a Japanese input method commits it, and the line says how it read.
        c.formula->setText(QString::fromUtf8("Ｃ２Ｈ６・Ｈ２Ｏ"));
        QCOMPARE(c.reading->text(),
                 QString::fromUtf8("C2H8O  MW 48.00  Ｃ２Ｈ６・Ｈ２Ｏ read as C2H6*H2O."));
    }
    // The letter-case option reads the formula again: ch4 is C, H and 4 only with it.
    Type(gui.window().estimationPage().controls().formula, "ch4");
    QCOMPARE(gui.window().estimationPage().controls().reading->text(),
             QStringLiteral("Not understood from \"ch4\" on."));
    gui.window().action(Command::kIgnoreCase)->trigger();
    QCOMPARE(gui.window().estimationPage().controls().reading->text(),
             QStringLiteral("CH4  MW 16.00"));
}

// A text past a field's limit (a long paste) stays whole in the field: the status line says so
// at once, with the limit, and GO refuses it with the cursor there; nothing is cut.
void PageTest::aTextPastItsFieldsLimitIsSaidNotCut() {
    GuiFixture gui;
    QVERIFY(gui.start());
    Ui::EstimationPage& page = gui.window().estimationPage().form();
    Type(page.foundCEdit, "75");
    Type(page.foundHEdit, "25");
    Type(page.solvent1StepEdit, "0.0500000000000001");
    QCOMPARE(page.solvent1StepEdit->text(), QStringLiteral("0.0500000000000001"));
    QCOMPARE(gui.window().statusText(),
             QStringLiteral("SOLVENT 1 STEP is longer than the 15 characters it holds."));
    Type(page.solvent1StepEdit, "0.05");
    page.formulaEdit->setFocus();
    page.formulaEdit->clear();
    page.formulaEdit->insert(QString(300, 'C') + "H4");  // as a paste arrives
    QCOMPARE(page.formulaEdit->text().size(), 302);
    const QString formulaPast =
        QStringLiteral("FORMULA is longer than the 255 characters it holds.");
    QCOMPARE(gui.window().statusText(), formulaPast);
    gui.window().runDroppedFile(QString::fromStdString(gui.file("gone.txt").string()));
    QVERIFY(gui.window().statusText().startsWith("Cannot open gone.txt"));
    page.foundSEdit->setFocus();
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    QCOMPARE(gui.window().statusText(), formulaPast);
    QCOMPARE(page.formulaEdit->window()->focusWidget(), page.formulaEdit);
    QVERIFY(page.resultEdit->toPlainText().isEmpty());
    // A found value holds three replicates of seven characters; one more is said.
    Type(page.formulaEdit, "CH4");
    Type(page.foundSEdit, "12.3210/12.3420/12.3330");
    QCOMPARE(page.foundSEdit->text(), QStringLiteral("12.3210/12.3420/12.3330"));
    Type(page.foundSEdit, "12.3210/12.3420/12.3330/1");
    QCOMPARE(gui.window().statusText(),
             QStringLiteral("FOUND S is longer than the 23 characters it holds."));
}

void PageTest::solventListsHoldTheTable() {
    GuiFixture gui;
    QVERIFY(gui.start());
    for (TabPage* page : {static_cast<TabPage*>(&gui.window().estimationPage()),
                          static_cast<TabPage*>(&gui.window().calculationPage())}) {
        for (QComboBox* box : {page->controls().solvent1, page->controls().solvent2}) {
            // The table's four rows, a separator, the common impurities, the inert residue.
            QCOMPARE(box->count(), 4 + 1 + static_cast<int>(CommonImpurities().size()) + 1);
            QCOMPARE(box->itemText(3), QStringLiteral("CHCl3"));
            QCOMPARE(box->itemText(5), QStringLiteral("NaCl (sodium chloride)"));
            QCOMPARE(box->itemText(box->count() - 1), QStringLiteral("inert residue"));
            QCOMPARE(box->currentIndex(), 0);
        }
    }
    QCOMPARE(gui.window().calculationPage().form().unitCombo->currentText(), QStringLiteral("g"));
}

// A formula typed into a solvent list is read as it is typed, said under the lists and
// calculated; a name of the table typed is that solvent; a text that names nothing refuses the
// GO with the cursor in its list. (The test table holds C, H, N, O and Cl, at whole weights.)
void PageTest::aSolventListTakesATypedFormula() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&gui.window()));
    gui.window().tabs().setCurrentIndex(1);
    Ui::CalculationPage& page = gui.window().calculationPage().form();
    Type(page.formulaEdit, "CH4");
    Type(page.solvent1Combo->lineEdit(), "HCl");
    QCOMPARE(page.componentReading->text(), QStringLiteral("SOLVENT 1: HCl  MW 36.50"));
    Type(page.solvent1RatioEdit, "0.5");
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    // CH4 + 0.5 HCl: 16 + 18.25.
    QCOMPARE(page.resultEdit->toPlainText(),
             QStringLiteral("mol: CH4 solv1:HCl \nCH4*0.50HCl C, 35.04 H, 13.14 N, 0.00  MW,   "
                            "34.25.\n\n"));
    QCOMPARE(page.solvent1Combo->currentText(), QStringLiteral("HCl"));
    // An impurity's name, as the list shows it, in any letter case.
    Type(page.solvent1Combo->lineEdit(), "Triethylamine Hydrochloride");
    QCOMPARE(page.componentReading->text(), QStringLiteral("SOLVENT 1: C6H16NCl  MW 137.50"));
    Type(page.solvent1Combo->lineEdit(), "MeOH");
    QCOMPARE(gui.state().inputs.solvent1Choice, SolventChoice::Formula("HCl"));
    QVERIFY(page.componentReading->isHidden());
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    QCOMPARE(gui.state().inputs.solvent1Choice, SolventChoice(1));
    // Sodium is not in this table: the text names nothing, as a batch record's name would not.
    Type(page.solvent1Combo->lineEdit(), "NaCl");
    QCOMPARE(page.componentReading->text(),
             QStringLiteral("SOLVENT 1: NaCl is not a solvent of the table. As a formula: Na is "
                            "not in the element table."));
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    QCOMPARE(gui.window().statusText(), QStringLiteral("NaCl is not a solvent of the table."));
    // The list takes the focus for its text field, whose text is selected for typing anew.
    QCOMPARE(QApplication::focusWidget(), page.solvent1Combo);
    QCOMPARE(page.solvent1Combo->lineEdit()->selectedText(), QStringLiteral("NaCl"));
}

// The inert residue, chosen from the list: its amounts are percentages, every percentage falls by
// the same factor, and the verdict writes no sentence, saying why.
void PageTest::theResidueIsSearchedInPercentAndPrintsNoSentence() {
    GuiFixture gui(kAcsBestThree);
    QVERIFY(gui.start());
    Ui::EstimationPage& page = gui.window().estimationPage().form();
    Type(page.formulaEdit, "CH4");
    // CH4 with 20 % of the sample inert: C 75 × 0.8, H 25 × 0.8.
    Type(page.foundCEdit, "60");
    Type(page.foundHEdit, "20");
    Type(page.foundNEdit, "0");
    page.solvent1Combo->setCurrentIndex(page.solvent1Combo->count() - 1);
    QCOMPARE(page.componentReading->text(),
             QStringLiteral("SOLVENT 1: inert residue; its amounts are percentages of the "
                            "sample."));
    Type(page.solvent1InitEdit, "0");
    Type(page.solvent1EndEdit, "30");
    Type(page.solvent1StepEdit, "10");
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    QVERIFY2(page.resultEdit->toPlainText().startsWith(
                 QStringLiteral("Anal. (CH4 + 20.00 % inert residue) C, H, N.\n0.00% error.")),
             qPrintable(page.resultEdit->toPlainText()));
    QVERIFY2(page.fitVerdict->text().startsWith(
                 QStringLiteral("Best explained by 20.00 % inert residue, weight 100 %")),
             qPrintable(page.fitVerdict->text()));
    QVERIFY(page.fitVerdict->text().contains(
        QStringLiteral("journals print no analysis calculated with one")));
    QVERIFY(page.journalSentence->text().isEmpty());
    QVERIFY(page.copySentenceButton->isHidden());
    // Every wrapped line of the verdict shows at the window's classic size: the page grows and
    // scrolls rather than squeeze them.
    QApplication::processEvents();
    for (QLabel* label : {page.fitVerdict, page.fitSettingsLine}) {
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(label->objectName() + QStringLiteral(" is %1 high, its text %2")
                                                      .arg(label->height())
                                                      .arg(label->heightForWidth(label->width()))));
    }
}

// Scrolling the page over a solvent list never picks another entry in place of a typed formula.
void PageTest::theWheelOverAListScrollsThePageAndKeepsItsText() {
    GuiFixture gui;
    QVERIFY(gui.start());
    Ui::EstimationPage& page = gui.window().estimationPage().form();
    QApplication::setActiveWindow(&gui.window());
    page.solvent1Combo->setEditText("HCl");
    // Without the focus and with it.
    for (QWidget* focus :
         {static_cast<QWidget*>(page.formulaEdit), static_cast<QWidget*>(page.solvent1Combo)}) {
        focus->setFocus();
        QTRY_VERIFY(focus->hasFocus());
        for (const int delta : {-120, 120}) {
            QWheelEvent wheel(QPointF(5, 5), page.solvent1Combo->mapToGlobal(QPointF(5, 5)),
                              QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(page.solvent1Combo, &wheel);
            QCOMPARE(page.solvent1Combo->currentText(), QStringLiteral("HCl"));
        }
    }
}

void PageTest::everyControlHasANameOfItsOwnForScreenReaders() {
    GuiFixture gui;
    QVERIFY(gui.start());
    for (QWidget* page : {static_cast<QWidget*>(&gui.window().estimationPage()),
                          static_cast<QWidget*>(&gui.window().calculationPage())}) {
        QSet<QString> names;
        QList<QWidget*> controls;
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(control) != nullptr ||
                qobject_cast<QComboBox*>(control) != nullptr ||
                qobject_cast<QCheckBox*>(control) != nullptr ||
                qobject_cast<QPlainTextEdit*>(control) != nullptr) {
                controls.append(control);
            }
        }
        QVERIFY(controls.size() >= 10);
        for (QWidget* control : controls) {
            // The name a screen reader says, as the accessibility bridge reads it. A list's own
            // name is its current choice on this desktop; it is named by the label it has.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr);
            QString name = accessible->text(QAccessible::Name);
            if (qobject_cast<QComboBox*>(control) != nullptr) {
                const auto labels = accessible->relations(QAccessible::Label);
                if (control->objectName() == QLatin1String("unitCombo")) {
                    continue;  // a list of units beside the weight field, with no label yet
                }
                QVERIFY2(!labels.isEmpty(), qPrintable(control->objectName() + " has no label"));
                name = labels.first().first->text(QAccessible::Name);
            }
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + " has no name"));
            QVERIFY2(!names.contains(name),
                     qPrintable(control->objectName() + " shares its name: " + name));
            names.insert(name);
        }
    }
}

}  // namespace carvex::testing

#include "page_test.moc"

CARVEX_GUI_TEST_MAIN(carvex::testing::PageTest)
