#include "ui/check_dialog.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <fstream>

#include "app/main_menu.h"
#include "tests/support/small_pdf.h"
#include "tests/ui/gui_fixture.h"
#include "ui/deviation_plot.h"

namespace carvex::testing {

// The window's data file has whole weights: CH4 is C 75.00, H 25.00; C2H6 C 80.00, H 20.00.
class CheckDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // File > Check analyses in a text: a pasted text is checked, each analysis listed with its
    // line and what holds, the found values plotted, a row's line shown in the text, and the
    // plot saved as a picture.
    void aPastedTextIsCheckedListedPlottedAndShown() {
        GuiFixture gui;
        QVERIFY(gui.start());
        const QString picture = QString::fromStdString(gui.file("deviations.png").string());
        gui.dialogs.files.push_back(picture);
        bool ran = false;
        gui.dialogs.modal.push_back([&](QDialog& shown) {
            auto& dialog = dynamic_cast<CheckDialog&>(shown);
            dialog.source().setPlainText(
                "Title\nAnal. Calcd for CH4: C, 75.00; H, 25.00. Found: C, 74.90; H, 25.05.\n"
                "Anal. Calcd for C2H6: C, 80.00; H, 20.00. Found: C, 79.00; H, 20.10.\n");
            dialog.check();
            QTableWidget& table = dialog.table();
            QCOMPARE(table.rowCount(), 2);
            QCOMPARE(table.item(0, 0)->text(), QStringLiteral("2"));
            QCOMPARE(table.item(0, 1)->text(), QStringLiteral("CH4"));
            QCOMPARE(table.item(0, 2)->text(), QStringLiteral("Holds."));
            QCOMPARE(table.item(1, 0)->text(), QStringLiteral("3"));
            QCOMPARE(table.item(1, 2)->text(),
                     QStringLiteral("Found C 79.00 lies 1.00 from the printed calcd 80.00, "
                                    "outside \u00B10.40."));
            QCOMPARE(
                dialog.summary().text(),
                QStringLiteral("2 analyses found: 1 holding, 1 with problems, 0 not readable. "
                               "Atomic weights: CIAAW 2021 (2024 revisions); edited: C, H, N and 2 "
                               "more."));
            QCOMPARE(dialog.plot().deviations().size(), std::size_t{4});
            QCOMPARE(dialog.plot().deviations()[2].foundMinusCalcd, 79.00 - 80.00);
            dialog.showInContext(1);
            QCOMPARE(dialog.source().textCursor().selectedText(),
                     QStringLiteral("Anal. Calcd for C2H6: C, 80.00; H, 20.00. Found: C, 79.00; "
                                    "H, 20.10."));
            dialog.savePlot();
            ran = true;
            dialog.reject();
        });
        gui.window().action(Command::kCheckAnalyses)->trigger();
        QVERIFY(ran);
        const QImage saved(picture);
        QVERIFY(!saved.isNull());
        QVERIFY(saved.width() > 100);
    }

    // A PDF is read page by page: a row names its page and line, and shows that line.
    void aPdfIsListedByPageAndLine() {
        GuiFixture gui;
        QVERIFY(gui.start());
        const std::filesystem::path pdf = gui.file("si.pdf");
        std::ofstream(pdf, std::ios::binary)
            << SmallPdf({{{{"Supporting Information", false}}},
                         {{{"Compound 2.", false}},
                          {{"Anal. Calcd for CH", false},
                           {"4", true},
                           {": C, 75.00; H, 25.00. Found: C, 74.90; H, 25.05.", false}}}});
        CheckDialog dialog(gui.state().elements, 0.4, gui.dialogs);
        QVERIFY(dialog.openFile(QString::fromStdString(pdf.string())));
        QCOMPARE(dialog.table().rowCount(), 1);
        QCOMPARE(dialog.table().item(0, 0)->text(), QStringLiteral("p. 2, 2"));
        QCOMPARE(dialog.table().item(0, 2)->text(), QStringLiteral("Holds."));
        dialog.showInContext(0);
        QVERIFY(dialog.source().textCursor().selectedText().startsWith(
            QStringLiteral("Anal. Calcd for CH4")));
        // Text typed into it afterwards is checked as a text of its own.
        dialog.source().setPlainText(QStringLiteral("Nothing to see."));
        dialog.check();
        QCOMPARE(dialog.table().rowCount(), 0);
        QCOMPARE(dialog.plot().deviations().size(), std::size_t{0});
    }

    void aFileThatCannotBeReadIsSaid() {
        GuiFixture gui;
        QVERIFY(gui.start());
        CheckDialog dialog(gui.state().elements, 0.4, gui.dialogs);
        QVERIFY(!dialog.openFile(QString::fromStdString(gui.file("none.txt").string())));
        QCOMPARE(gui.dialogs.takeErrors().size(), 1);
        std::ofstream(gui.file("cut.pdf"), std::ios::binary) << "%PDF-1.4\n\x01\x02";
        QVERIFY(!dialog.openFile(QString::fromStdString(gui.file("cut.pdf").string())));
        QCOMPARE(gui.dialogs.takeErrors(),
                 QStringList{QStringLiteral("Carvex 3 - Check analyses in a text|The PDF could "
                                            "not be read: it may be damaged.")});
    }
};

}  // namespace carvex::testing

#include "check_dialog_test.moc"

CARVEX_GUI_TEST_MAIN(carvex::testing::CheckDialogTest)
