#include "ui/result_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <random>
#include <string>
#include <vector>

#include "core/line_ends.h"
#include "tests/ui/gui_fixture.h"

namespace carvex::testing {

namespace {

QString Expected(const ResultHistory& results) {
    return QString::fromStdString(WithLineFeeds(results.text()));
}

}  // namespace

class ResultBoxTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Only the changes reach the box; after any series of them it shows exactly the results,
    // characters of every width (those outside the basic plane take two UTF-16 units) included.
    void changesKeepTheBoxEqualToTheResults() {
        QPlainTextEdit box;
        TrackUserEdits(box);
        std::mt19937 random(1213);
        const std::vector<std::string> parts = {"mol: CH4 \r\n", "\r\n\r\n",         "\xC2\xB0",
                                                "\xE2\x80\xA2",  "\xF0\x9F\x98\x80", "x"};
        for (int round = 0; round < 60; ++round) {
            ResultHistory results(8 + random() % 80);
            ShowResults(box, results);
            for (int addition = 0; addition < 15; ++addition) {
                std::string text;
                for (auto n = random() % 5 + 1; n > 0; --n) {
                    text += parts[random() % parts.size()];
                }
                ApplyResultChange(box, results.prepend(text));
                QCOMPARE(box.toPlainText(), Expected(results));
            }
        }
        // The program's changes leave nothing to undo and put the cursor at the newest.
        QVERIFY(!box.document()->isUndoAvailable());
        QCOMPARE(box.textCursor().position(), 0);
    }

    // A report block is one paragraph of the box, its lines joined by line separators: the
    // box keeps a record a paragraph, and a record a line made 64 MiB of results take 1.9 GiB.
    void aReportBlockIsOneParagraph() {
        QPlainTextEdit box;
        ResultHistory results;
        const std::string block = "mol: CH4 \r\nAnal. (CH4) C, H, N.\r\n0.00% error.\r\n\r\n";
        ApplyResultChange(box, results.prepend(block + block + block));
        QCOMPARE(box.document()->blockCount(), 4);  // three blocks and the empty end
        QCOMPARE(box.toPlainText(), QString::fromStdString(WithLineFeeds(results.text())));
        // Copied, the lines end in line feeds as they were.
        box.selectAll();
        box.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(WithLineFeeds(results.text())));
    }

    // What the user types becomes the results at the next action, and only then is read.
    void theUsersEditsBecomeTheResults() {
        QPlainTextEdit box;
        TrackUserEdits(box);
        ResultHistory results;
        ApplyResultChange(box, results.prepend("mol: CH4 \r\n\r\n"));
        TakeUserEdits(box, results);
        QCOMPARE(results.text(), std::string("mol: CH4 \r\n\r\n"));
        box.moveCursor(QTextCursor::End);
        QTest::keyClicks(&box, "my note");
        TakeUserEdits(box, results);
        QCOMPARE(results.text(), std::string("mol: CH4 \r\n\r\nmy note"));
        ApplyResultChange(box, results.prepend("new\r\n\r\n"));
        QCOMPARE(box.toPlainText(), QStringLiteral("new\n\nmol: CH4 \n\nmy note"));
        // Undone after the program's change, the user's typing is an edit like any other.
        box.clear();
        TakeUserEdits(box, results);
        QVERIFY(results.empty());
    }

    // A tab switch moves the box with the text, the user's edits and all: nothing is copied.
    void resultsMoveWithTheUserToThePageShown() {
        QWidget leftPage;
        QWidget shownPage;
        auto* left = new QPlainTextEdit;
        auto* shown = new QPlainTextEdit;
        (new QVBoxLayout(&leftPage))->addWidget(left);
        (new QVBoxLayout(&shownPage))->addWidget(shown);
        TrackUserEdits(*left);
        TrackUserEdits(*shown);
        ResultHistory results;
        ApplyResultChange(*left, results.prepend("mol: CH4 \r\n\r\n"));
        QTest::keyClicks(left, "typed ");
        QVERIFY(MoveResults(*left, *shown));
        QCOMPARE(left->parentWidget(), &shownPage);
        QCOMPARE(shown->parentWidget(), &leftPage);
        QCOMPARE(shownPage.layout()->indexOf(left), 0);
        QCOMPARE(leftPage.layout()->indexOf(shown), 0);
        TakeUserEdits(*left, results);
        QCOMPARE(results.text(), std::string("typed mol: CH4 \r\n\r\n"));
        // A page shown with text of its own keeps it; the page left is cleared.
        shown->setPlainText("own");
        QVERIFY(!MoveResults(*left, *shown));
        QCOMPARE(left->toPlainText(), QString());
        QCOMPARE(shown->toPlainText(), QStringLiteral("own"));
        TakeUserEdits(*shown, results);
        QCOMPARE(results.text(), std::string("own"));
    }
};

}  // namespace carvex::testing

#include "result_box_test.moc"

CARVEX_GUI_TEST_MAIN(carvex::testing::ResultBoxTest)
