#include "ui/result_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <random>
#include <string>
#include <vector>

#include "core/text/line_ends.h"
#include "tests/ui/gui_fixture.h"

namespace carvex::testing {

namespace {

QString Expected(const ResultHistory& results) {
    return QString::fromStdString(WithLineFeeds(results.text()));
}

// Two pages, each with its RESULT box, as a tab switch finds them.
struct TwoPages {
    QWidget leftPage;
    QWidget shownPage;
    ResultBox* left = new ResultBox;
    ResultBox* shown = new ResultBox;

    TwoPages() {
        (new QVBoxLayout(&leftPage))->addWidget(left);
        (new QVBoxLayout(&shownPage))->addWidget(shown);
    }
};

// The newest `bytes` of the results, as the box reads them back.
QString ExpectedNewest(const ResultHistory& results, std::size_t bytes) {
    return QString::fromStdString(WithLineFeeds(results.slice(0, bytes)));
}

}  // namespace

class ResultBoxTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Only the changes reach the box; after any series of them it shows exactly the results,
    // characters of every width (those outside the basic plane take two UTF-16 units) included.
    void changesKeepTheBoxEqualToTheResults() {
        ResultBox box;
        std::mt19937 random(1213);
        const std::vector<std::string> parts = {"mol: CH4 \r\n", "\r\n\r\n",         "\xC2\xB0",
                                                "\xE2\x80\xA2",  "\xF0\x9F\x98\x80", "x"};
        for (int round = 0; round < 60; ++round) {
            ResultHistory results(8 + random() % 80);
            box.showResults(results);
            for (int addition = 0; addition < 15; ++addition) {
                std::string text;
                for (auto n = random() % 5 + 1; n > 0; --n) {
                    text += parts[random() % parts.size()];
                }
                const ResultChange change = results.prepend(text);
                box.applyChange(change, results);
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
        ResultBox box;
        ResultHistory results;
        const std::string block = "mol: CH4 \r\nAnal. (CH4) C, H, N.\r\n0.00% error.\r\n\r\n";
        box.applyChange(results.prepend(block + block + block), results);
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
        ResultBox box;
        ResultHistory results;
        box.applyChange(results.prepend("mol: CH4 \r\n\r\n"), results);
        box.takeUserEdits(results);
        QCOMPARE(results.text(), std::string("mol: CH4 \r\n\r\n"));
        box.moveCursor(QTextCursor::End);
        QTest::keyClicks(&box, "my note");
        box.takeUserEdits(results);
        QCOMPARE(results.text(), std::string("mol: CH4 \r\n\r\nmy note"));
        box.applyChange(results.prepend("new\r\n\r\n"), results);
        QCOMPARE(box.toPlainText(), QStringLiteral("new\n\nmol: CH4 \n\nmy note"));
        // Undone after the program's change, the user's typing is an edit like any other.
        box.clear();
        box.takeUserEdits(results);
        QVERIFY(results.empty());
    }

    // A tab switch moves the box with the text, the user's edits and all: nothing is copied.
    void resultsMoveWithTheUserToThePageShown() {
        TwoPages pages;
        ResultBox* left = pages.left;
        ResultBox* shown = pages.shown;
        ResultHistory results;
        left->applyChange(results.prepend("mol: CH4 \r\n\r\n"), results);
        QTest::keyClicks(left, "typed ");
        QVERIFY(MoveResults(*left, *shown));
        QCOMPARE(left->parentWidget(), &pages.shownPage);
        QCOMPARE(shown->parentWidget(), &pages.leftPage);
        QCOMPARE(pages.shownPage.layout()->indexOf(left), 0);
        QCOMPARE(pages.leftPage.layout()->indexOf(shown), 0);
        left->takeUserEdits(results);
        QCOMPARE(results.text(), std::string("typed mol: CH4 \r\n\r\n"));
        // A page shown with text of its own keeps it; the page left is cleared.
        shown->setPlainText("own");
        QVERIFY(!MoveResults(*left, *shown));
        QCOMPARE(left->toPlainText(), QString());
        QCOMPARE(shown->toPlainText(), QStringLiteral("own"));
        shown->takeUserEdits(results);
        QCOMPARE(results.text(), std::string("own"));
    }

    // The box shows the newest results within its bound, cut at a block end, and says at its
    // foot how much older text is kept but not shown; however the changes come (small ones,
    // one larger than the bound, the limit dropping what it showed), it shows exactly the
    // newest part of the results it says it shows.
    void showsTheNewestWithinItsBound() {
        ResultBox box;
        std::mt19937 random(20261213);
        const std::vector<std::string> parts = {"mol: CH4 \r\n", "\r\n\r\n", "\xC2\xB0",
                                                "\xF0\x9F\x98\x80", "C, 75.00\r\n"};
        for (int round = 0; round < 60; ++round) {
            const std::size_t bound = 6 + random() % 40;
            box.setShownBound(bound);
            ResultHistory results(20 + random() % 120);
            box.showResults(results);
            for (int addition = 0; addition < 15; ++addition) {
                std::string text;
                for (auto n = random() % 8 + 1; n > 0; --n) {
                    text += parts[random() % parts.size()];
                }
                box.applyChange(results.prepend(text), results);
                QCOMPARE(box.shownBytes() + box.hiddenBytes(), results.size());
                QCOMPARE(box.shownBytes(), results.newestLength(bound));
                QCOMPARE(box.toPlainText(), ExpectedNewest(results, box.shownBytes()));
                QCOMPARE(box.olderResultsNote().isEmpty(), box.hiddenBytes() == 0);
            }
        }
    }

    // What the user makes of the part shown replaces that part only: the older results stay,
    // and a tab switch to a page with text of its own keeps them too.
    void editsReplaceOnlyThePartShown() {
        TwoPages pages;
        ResultBox* left = pages.left;
        ResultBox* shown = pages.shown;
        left->setShownBound(20);
        ResultHistory results;
        const std::string older = "mol: C2H6 \r\n\r\n";
        const std::string newer = "mol: CH4 \r\n\r\n";
        left->showResults(results);
        left->applyChange(results.prepend(older), results);
        left->applyChange(results.prepend(newer), results);
        QCOMPARE(left->toPlainText(), QStringLiteral("mol: CH4 \n\n"));
        QCOMPARE(left->olderResultsNote(),
                 QStringLiteral("Older results (1 KiB) are not shown here; they are kept and "
                                "saved with the others."));
        left->moveCursor(QTextCursor::End);
        QTest::keyClicks(left, "note");
        left->takeUserEdits(results);
        QCOMPARE(results.text(), newer + "note" + older);
        left->selectAll();
        QTest::keyClick(left, Qt::Key_Delete);
        left->takeUserEdits(results);
        QCOMPARE(results.text(), older);
        QCOMPARE(left->hiddenBytes(), older.size());
        QVERIFY(!left->olderResultsNote().isEmpty());
        // The page shown with text of its own: the text stands for the part the box left
        // showed (nothing), the older results and their note stay.
        shown->setPlainText("own");
        QVERIFY(!MoveResults(*left, *shown));
        QCOMPARE(left->olderResultsNote(), QString());
        QVERIFY(!shown->olderResultsNote().isEmpty());
        shown->takeUserEdits(results);
        QCOMPARE(results.text(), "own" + older);
    }
};

}  // namespace carvex::testing

#include "result_box_test.moc"

CARVEX_GUI_TEST_MAIN(carvex::testing::ResultBoxTest)
