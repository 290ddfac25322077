#include "ui/status_line.h"

#include <QAccessible>
#include <QTest>

#include "tests/ui/gui_fixture.h"

namespace carvex::testing {

class StatusLineTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A text that does not fit one line wraps and the line grows, never cutting a word off; past
    // four lines the start shows with an ellipsis and the whole is the tool tip.
    void longTextsWrapAndTheWholeIsAtHand() {
        StatusLine line;
        line.resize(300, 20);
        line.show();
        const int oneLine = line.fontMetrics().lineSpacing();
        line.say(QStringLiteral("1 record: 1 run."));
        QCOMPARE(line.text(), QStringLiteral("1 record: 1 run."));
        QVERIFY(line.minimumHeight() < 2 * oneLine);
        QVERIFY(line.toolTip().isEmpty());

        const QString two = QStringLiteral(
            "100 records: 97 run, 3 not run; first: line 12: Na is not in the element table.");
        line.say(two);
        QCOMPARE(line.text(), two);
        QVERIFY(line.minimumHeight() >= 2 * oneLine);
        QVERIFY(line.minimumHeight() <= StatusLine::kMaxLines * oneLine + 2);

        const QString many = two.repeated(8);
        line.say(many);
        QCOMPARE(line.said(), many);
        QVERIFY(line.text().endsWith(QChar(0x2026)));
        QVERIFY(many.startsWith(line.text().chopped(1)));
        QCOMPARE(line.toolTip(), many);
        QVERIFY(line.minimumHeight() >= StatusLine::kMaxLines * oneLine);

        // Wider, the same text needs fewer lines.
        line.say(two);
        const int narrow = line.minimumHeight();
        line.resize(2000, 20);
        QVERIFY(line.minimumHeight() < narrow);
    }

    // Screen readers hear a saying whole: the line's accessible name is the whole text, also
    // where the line shows only its start (an X11 test hears it announced).
    void screenReadersAreGivenTheWholeSaying() {
        StatusLine line;
        line.resize(300, 20);
        line.show();
        const QString many = QStringLiteral("Na is not in the element table. ").repeated(20);
        line.say(many);
        QVERIFY(line.text() != many);
        QCOMPARE(QAccessible::queryAccessibleInterface(&line)->text(QAccessible::Name), many);
    }
};

}  // namespace carvex::testing

#include "status_line_test.moc"

CARVEX_GUI_TEST_MAIN(carvex::testing::StatusLineTest)
