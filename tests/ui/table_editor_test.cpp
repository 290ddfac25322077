#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/main_menu.h"
#include "core/files/data_file.h"
#include "core/text/common_impurities.h"
#include "core/text/line_ends.h"
#include "tests/ui/gui_fixture.h"
#include "ui/calculation_page.h"
#include "ui/estimation_page.h"
#include "ui/table_editor.h"
#include "ui_calculation_page.h"
#include "ui_table_editor.h"

namespace carvex::testing {

class TableEditorTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void okWithoutChangesWritesTheSameTables_data();
    void okWithoutChangesWritesTheSameTables();
    void shortLinesCountTheirLineEnd();
    void anUnusableElementListIsQuestioned();
    void theCapacityMessageComesOnce();
    void anEmptiedTableIsStoredAndWritten();
    void cancelAndEscapeChangeNothing();
    void solventEditRefreshesBothPagesAndTheCounts();
    void aReadOnlyDataFileIsReported();
    void tabLeavesTheTextAndCtrlTabTypesATab();
    void aFormulaThatCannotBeReadIsRefusedAndKept_data();
    void aFormulaThatCannotBeReadIsRefusedAndKept();
};

namespace {

TableEditor& Editor(QDialog& dialog) {
    return static_cast<TableEditor&>(dialog);
}

// Plays the user: replaces the text (unless null) and presses OK or CANCEL.
std::function<void(QDialog&)> Edit(const char* text, bool ok = true) {
    return [text, ok](QDialog& dialog) {
        Ui::TableEditor& form = Editor(dialog).form();
        if (text != nullptr) {
            form.tableText->setPlainText(QString::fromUtf8(text));
        }
        QTest::mouseClick(ok ? form.okButton : form.cancelButton, Qt::LeftButton);
    };
}

struct Tables {
    ElementTable elements;
    SolventTable solvents;
};

Tables ReadBack(const std::filesystem::path& path) {
    Tables tables;
    DataFileReading read = ReadDataFile(path, false);
    if (!read.status.ok()) {
        QTest::qFail("the data file written does not load", __FILE__, __LINE__);
    }
    tables.elements = std::move(read.elements);
    tables.solvents = std::move(read.solvents);
    return tables;
}

}  // namespace

void TableEditorTest::okWithoutChangesWritesTheSameTables_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::newRow("elements") << int(Command::kEditElements) << int(TableKind::kElements)
                              << QStringLiteral("Edit elements");
    QTest::newRow("abbreviations")
        << int(Command::kEditAbbreviations) << int(TableKind::kAbbreviations)
        << QStringLiteral("Edit abbreviations");
    QTest::newRow("solvents") << int(Command::kEditSolvents) << int(TableKind::kSolvents)
                              << QStringLiteral("Edit solvents");
}

void TableEditorTest::okWithoutChangesWritesTheSameTables() {
    QFETCH(int, command);
    QFETCH(int, kind);
    QFETCH(QString, caption);
    // The shipped data: its entries follow the editors' rules, brackets included.
    GuiFixture gui(nullptr, CARVEX_SHIPPED_DATA_FILE);
    QVERIFY(gui.start());
    const auto tableKind = static_cast<TableKind>(kind);
    const std::string before = TableText(tableKind, gui.state().elements, gui.state().solvents);
    QString shownCaption;
    QString shownText;
    gui.dialogs.modal.push_back([&](QDialog& dialog) {
        shownCaption = dialog.windowTitle();
        shownText = Editor(dialog).form().tableText->toPlainText();
        QCOMPARE(Editor(dialog).form().tabNote->text(), QStringLiteral("Type Ctrl+Tab for a tab"));
        Edit(nullptr)(dialog);
    });
    gui.window().action(static_cast<Command>(command))->trigger();
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownText.toStdString(), WithLineFeeds(before));
    const Tables written = ReadBack(gui.file("cvx.dat"));
    QCOMPARE(TableText(tableKind, written.elements, written.solvents), before);
    QCOMPARE(TableText(TableKind::kElements, written.elements, written.solvents),
             TableText(TableKind::kElements, gui.state().elements, gui.state().solvents));
    QVERIFY(gui.dialogs.takeErrors().isEmpty());
    QVERIFY(gui.dialogs.unexpected.isEmpty());
}

void TableEditorTest::shortLinesCountTheirLineEnd() {
    GuiFixture gui;
    QVERIFY(gui.start());
    // "H 1 1" is kept in the middle (it ends with a carriage return there).
    gui.dialogs.modal.push_back(Edit("C 6 12\nH 1 1\nN 7 14\nO 8 16"));
    gui.window().runCommand(Command::kEditElements);
    QCOMPARE(gui.state().elements.elements.size(), std::size_t{4});
    QCOMPARE(gui.state().elements.elements[1].symbol, std::string("H"));
    QVERIFY(gui.dialogs.questions.isEmpty());
}

void TableEditorTest::anUnusableElementListIsQuestioned() {
    GuiFixture gui;
    QVERIFY(gui.start());
    const std::string file = ReadBytes(gui.file("cvx.dat"));
    bool stayedOpen = false;
    // Each OK: the line left out is named (Yes: without it), then the list is questioned.
    gui.dialogs.answers = {true, false, true, true};
    gui.dialogs.modal.push_back([&](QDialog& dialog) {
        Edit("C 6 12\nH 1 1")(dialog);  // "H 1 1" at the end is dropped: no hydrogen
        stayedOpen = dialog.isVisible();
        QTest::mouseClick(Editor(dialog).form().okButton, Qt::LeftButton);
    });
    gui.window().runCommand(Command::kEditElements);
    QVERIFY(stayedOpen);
    QCOMPARE(gui.dialogs.questions.size(), 4);
    QCOMPARE(gui.dialogs.questions.front(),
             QStringLiteral("Carvex 3|These lines break the table's rules and would be left out:\n"
                            "line 2: H 1 1 (the line is shorter than 6 characters)\n\nSave the "
                            "table without them?"));
    // Enter answers No: a broken list is saved only by choosing Yes.
    QCOMPARE(gui.dialogs.defaultNoQuestions.size(), 4);
    QCOMPARE(gui.state().elements.elements.size(), std::size_t{1});
    QVERIFY(ReadBytes(gui.file("cvx.dat")) != file);
}

void TableEditorTest::theCapacityMessageComesOnce() {
    GuiFixture gui;
    QVERIFY(gui.start());
    std::string text = "C 6 12\nH 1 1.008\nN 7 14\nO 8 16\n";
    for (int i = 0; i < 116; ++i) {  // Aa, Ab, ...: each symbol once
        text += std::string{static_cast<char>('A' + i / 26), static_cast<char>('a' + i % 26)} +
                " 99 1.5\n";
    }
    gui.dialogs.modal.push_back(Edit(text.c_str()));
    gui.window().runCommand(Command::kEditElements);
    QCOMPARE(gui.dialogs.takeErrors(), QStringList{"Error!!|Too much elements: MAX 118\n"});
    QCOMPARE(gui.state().elements.elements.size(), std::size_t{118});
}

void TableEditorTest::anEmptiedTableIsStoredAndWritten() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.dialogs.modal.push_back(Edit(""));
    gui.window().runCommand(Command::kEditAbbreviations);
    QVERIFY(gui.state().elements.abbreviations.empty());
    const Tables written = ReadBack(gui.file("cvx.dat"));
    QVERIFY(written.elements.abbreviations.empty());
    QCOMPARE(written.elements.elements.size(), std::size_t{5});
}

// Cancel and Escape throw changed text away only on Yes (Enter answers No, and the editor
// stays with its text and the focus in it); an unchanged table closes without a question.
void TableEditorTest::cancelAndEscapeChangeNothing() {
    GuiFixture gui;
    QVERIFY(gui.start());
    const std::string file = ReadBytes(gui.file("cvx.dat"));
    gui.dialogs.answers = {true, false, true};
    gui.dialogs.modal.push_back(Edit("", false));
    bool keptAfterNo = false;
    gui.dialogs.modal.push_back([&](QDialog& dialog) {
        dialog.show();
        Editor(dialog).form().tableText->setPlainText("none 00");
        QTest::keyClick(&dialog, Qt::Key_Escape);
        keptAfterNo = dialog.isVisible() &&
                      Editor(dialog).form().tableText->toPlainText() == QStringLiteral("none 00");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    gui.dialogs.modal.push_back(Edit(nullptr, false));
    gui.window().runCommand(Command::kEditElements);
    gui.window().runCommand(Command::kEditSolvents);
    gui.window().runCommand(Command::kEditAbbreviations);
    QVERIFY(keptAfterNo);
    QCOMPARE(gui.dialogs.questions.size(), 3);
    QCOMPARE(gui.dialogs.questions.front(),
             QStringLiteral("Carvex 3|Throw away the changes to this table?"));
    QCOMPARE(gui.dialogs.defaultNoQuestions.size(), 3);
    QCOMPARE(gui.state().elements.elements.size(), std::size_t{5});
    QCOMPARE(gui.state().solvents.solvents.size(), std::size_t{4});
    QCOMPARE(ReadBytes(gui.file("cvx.dat")), file);
}

void TableEditorTest::solventEditRefreshesBothPagesAndTheCounts() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.window().estimationPage().controls().solvent1->setCurrentIndex(2);
    // A formula typed and the residue chosen do not depend on the table: they stay.
    gui.window().estimationPage().controls().solvent2->setEditText("NaCl");
    QComboBox* residueList = gui.window().calculationPage().controls().solvent2;
    residueList->setCurrentIndex(residueList->count() - 1);
    gui.dialogs.modal.push_back(Edit("none 00\nXs C2H6O\nYs C[Cl]4\n"));
    gui.window().runCommand(Command::kEditSolvents);
    QCOMPARE(gui.window().estimationPage().controls().solvent2->currentText(),
             QStringLiteral("NaCl"));
    QCOMPARE(residueList->currentText(), QStringLiteral("inert residue"));
    gui.window().estimationPage().controls().solvent2->setCurrentIndex(0);
    residueList->setCurrentIndex(0);
    for (TabPage* page : {static_cast<TabPage*>(&gui.window().estimationPage()),
                          static_cast<TabPage*>(&gui.window().calculationPage())}) {
        for (QComboBox* box : {page->controls().solvent1, page->controls().solvent2}) {
            QCOMPARE(box->count(), 3 + 1 + static_cast<int>(CommonImpurities().size()) + 1);
            QCOMPARE(box->itemText(1), QStringLiteral("Xs"));
            QCOMPARE(box->itemText(2), QStringLiteral("Ys"));
            QCOMPARE(box->currentIndex(), 0);
        }
    }
    // A GO uses the new counts: CH4 + C2H6O is C 36, H 10, O 16, MW 62.
    gui.window().tabs().setCurrentIndex(1);
    Ui::CalculationPage& page = gui.window().calculationPage().form();
    page.formulaEdit->setText("CH4");
    page.solvent1Combo->setCurrentIndex(1);
    page.solvent1RatioEdit->setText("1");
    QTest::mouseClick(page.goButton, Qt::LeftButton);
    QCOMPARE(page.resultEdit->toPlainText(),
             QStringLiteral("mol: CH4 solv1:Xs \nCH4*1.00Xs C, 58.06 H, 16.13 N, 0.00  MW,   "
                            "62.00.\n\n"));
}

void TableEditorTest::aReadOnlyDataFileIsReported() {
    GuiFixture gui;
    QVERIFY(gui.start());
    const std::string file = ReadBytes(gui.file("cvx.dat"));
    std::filesystem::permissions(gui.file("cvx.dat"), std::filesystem::perms::owner_read);
    gui.dialogs.modal.push_back(Edit("Me CH3\nEt C2H5\n"));
    gui.window().runCommand(Command::kEditAbbreviations);
    const QStringList errors = gui.dialogs.takeErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first(),
             "Error!!|cvx.dat could not be written. The change holds until Carvex closes; the "
             "file keeps its old tables.\n" +
                 QString::fromStdString(gui.file("cvx.dat").string()) + ": the file is read-only");
    QCOMPARE(gui.state().elements.abbreviations.size(), std::size_t{2});  // the edit holds
    QCOMPARE(ReadBytes(gui.file("cvx.dat")), file);
    std::filesystem::permissions(gui.file("cvx.dat"), std::filesystem::perms::owner_all);
}

void TableEditorTest::aFormulaThatCannotBeReadIsRefusedAndKept_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("solvent") << int(Command::kEditSolvents)
                             << "none\t00\nMeOH\tCH4O\nDMSO\tC2H6OS\n"
                             << "Carvex 3|The formula of the solvent DMSO cannot be read: S is not "
                                "in the element table.";
    QTest::newRow("abbreviation")
        << int(Command::kEditAbbreviations) << "Me\tCH3\nBn\tPhCH2\n"
        << "Carvex 3|The formula of the abbreviation Bn cannot be read: Ph "
           "is not in the element table.";
}

void TableEditorTest::aFormulaThatCannotBeReadIsRefusedAndKept() {
    QFETCH(int, command);
    QFETCH(QString, text);
    QFETCH(QString, error);
    GuiFixture gui;
    QVERIFY(gui.start());
    const std::string before = ReadBytes(gui.file("cvx.dat"));
    bool stillOpen = false;
    QString kept;
    gui.dialogs.answers.push_back(true);  // Cancel then throws the changed text away
    gui.dialogs.modal.push_back([&](QDialog& dialog) {
        Edit(text.toUtf8().constData())(dialog);
        stillOpen = dialog.isVisible();
        kept = Editor(dialog).form().tableText->toPlainText();
        QTest::mouseClick(Editor(dialog).form().cancelButton, Qt::LeftButton);
    });
    gui.window().action(static_cast<Command>(command))->trigger();
    QVERIFY(stillOpen);
    QCOMPARE(kept, text);
    QCOMPARE(gui.dialogs.takeErrors(), QStringList{error});
    QCOMPARE(ReadBytes(gui.file("cvx.dat")), before);
}

void TableEditorTest::tabLeavesTheTextAndCtrlTabTypesATab() {
    FakeDialogs dialogs;
    ElementTable elements;
    elements.elements = {{"C", 6, 12.0}, {"H", 1, 1.0}};
    TableEditor editor(TableKind::kAbbreviations, "Me\tCH3\r\n", elements, false, dialogs);
    editor.show();
    QApplication::setActiveWindow(&editor);
    QPlainTextEdit* text = editor.form().tableText;
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(text));
    QCOMPARE(text->toPlainText(), QStringLiteral("Me\tCH3\n"));
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, "Et");
    QTest::keyClick(text, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(text, "C2H5");
    QCOMPARE(text->toPlainText(), QStringLiteral("Me\tCH3\nEt\tC2H5"));
    QTest::keyClick(text, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != text);
}

}  // namespace carvex::testing

#include "table_editor_test.moc"

CARVEX_GUI_TEST_MAIN(carvex::testing::TableEditorTest)
