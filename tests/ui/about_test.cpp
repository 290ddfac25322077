#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "app/main_menu.h"
#include "app/web_addresses.h"
#include "core/version.h"
#include "tests/ui/gui_fixture.h"
#include "ui/about_box.h"
#include "ui/version_check.h"
#include "ui_about_box.h"

namespace carvex::testing {

// A web server on 127.0.0.1 that answers every request with the next canned response, or
// holds the connection without answering.
class VersionServer : public QObject {
    Q_OBJECT
  public:
    QList<QByteArray> responses;  // whole HTTP responses, one per request
    QList<QByteArray> requests;
    bool silent = false;

    VersionServer() {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, &VersionServer::accept);
    }
    QString address() const {
        return QStringLiteral("http://127.0.0.1:%1/carvex/version.txt").arg(m_server.serverPort());
    }
    static QByteArray Response(const QByteArray& status, const QByteArray& body) {
        return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

  private:
    void accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_pending[socket] += socket->readAll();
                if (!m_pending[socket].contains("\r\n\r\n")) {
                    return;
                }
                requests << m_pending[socket];
                if (silent) {
                    return;
                }
                socket->write(responses.isEmpty() ? Response("200 OK", "") : responses.takeFirst());
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

class AboutTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void answersBecomeTheLatestVersionSentence_data();
    void answersBecomeTheLatestVersionSentence();
    void theRequestAsksTheServerNotACache();
    void noServerIsSaidInTheBox();
    void aServerThatNeverAnswersIsGivenUpOn();
    void twoOpeningsMakeTwoRequests();
    void endlessHeadersAreGivenUpOn();
    void redirectsAreFollowedOnlyToTheSameServer();
    void theBoxShowsTheTextAsPlainText();
    void escapeAndEnterCloseIt();
    void aClickAnywhereOnTheLinkOpensTheHomePage();
};

namespace {

// The tests' data file has whole-number weights for C, H, N, O and Cl: the box says so.
const QString kHead = QStringLiteral("Carvex version ") + QString::fromLatin1(kProgramVersion) +
                      QStringLiteral(
                          "\n\nCHN elemental analysis calculator for chemists.\nAtomic weights: "
                          "CIAAW 2021 (2024 revisions); edited: C, H, N and 2 more.");

VersionCheck Local(const QString& address, int timeout = 5000) {
    return {address, false, timeout};
}

// The about text that the Help menu's item shows, against the given server.
QString AboutFromMenu(GuiFixture& gui, const QString& address, int timeout = 5000) {
    gui.window().setVersionCheck(Local(address, timeout));
    gui.dialogs.abouts.clear();
    gui.window().runCommand(Command::kAbout);
    return gui.dialogs.abouts.value(0);
}

}  // namespace

void AboutTest::answersBecomeTheLatestVersionSentence_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("sentence");
    const auto ok = [](const QByteArray& body) { return VersionServer::Response("200 OK", body); };
    QTest::newRow("version") << ok("3.4.2") << QStringLiteral("\nThe latest version is 3.4.2.");
    QTest::newRow("line break kept")
        << ok("3.4.2\r\n") << QStringLiteral("\nThe latest version is 3.4.2\r\n.");
    QTest::newRow("empty answer") << ok("") << QStringLiteral("\nThe latest version is .");
    QTest::newRow("404 body as received") << VersionServer::Response("404 Not Found", "Not Found")
                                          << QStringLiteral("\nThe latest version is Not Found.");
    QTest::newRow("version text of 1 MB")
        << ok(QByteArray(1 << 20, '8'))
        << QStringLiteral("\nThe latest version is ") + QString(31, '8') + QStringLiteral(".");
    QTest::newRow("long body") << ok(QByteArray(5000, '7'))
                               << QStringLiteral("\nThe latest version is ") + QString(31, '7') +
                                      QStringLiteral(".");
    QTest::newRow("not UTF-8") << ok("3\xff\xfe")
                               << QString::fromUtf8(
                                      "\nThe latest version is 3\xEF\xBF\xBD\xEF\xBF\xBD.");
    QTest::newRow("markup") << ok("<a href='x'>9</a>")
                            << QStringLiteral("\nThe latest version is <a href='x'>9</a>.");
}

void AboutTest::answersBecomeTheLatestVersionSentence() {
    QFETCH(QByteArray, response);
    QFETCH(QString, sentence);
    VersionServer server;
    server.responses << response;
    GuiFixture gui;
    QVERIFY(gui.start());
    QCOMPARE(AboutFromMenu(gui, server.address()), kHead + sentence);
    QCOMPARE(server.requests.size(), 1);
}

void AboutTest::theRequestAsksTheServerNotACache() {
    VersionServer server;
    QVERIFY(FetchLatestVersion(Local(server.address())).has_value());
    QCOMPARE(server.requests.size(), 1);
    const QByteArray request = server.requests.first();
    QVERIFY(request.startsWith("GET /carvex/version.txt HTTP/1.1\r\n"));
    QVERIFY(request.contains("User-Agent: Get Carvex version\r\n"));
    QVERIFY(request.contains("Cache-Control: no-cache\r\n"));
}

void AboutTest::noServerIsSaidInTheBox() {
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    GuiFixture gui;
    QVERIFY(gui.start());
    QCOMPARE(AboutFromMenu(gui, QStringLiteral("http://127.0.0.1:%1/version.txt").arg(closedPort)),
             kHead + QStringLiteral("\nThe latest version could not be checked: the product's "
                                    "server did not answer."));
}

void AboutTest::aServerThatNeverAnswersIsGivenUpOn() {
    VersionServer server;
    server.silent = true;
    QVERIFY(!FetchLatestVersion(Local(server.address(), 300)).has_value());
    QCOMPARE(server.requests.size(), 1);
}

void AboutTest::twoOpeningsMakeTwoRequests() {
    VersionServer server;
    server.responses << VersionServer::Response("200 OK", "first")
                     << VersionServer::Response("200 OK", "2nd");
    GuiFixture gui;
    QVERIFY(gui.start());
    QVERIFY(AboutFromMenu(gui, server.address()).contains("first"));
    const QString second = AboutFromMenu(gui, server.address());
    QCOMPARE(second, kHead + QStringLiteral("\nThe latest version is 2nd."));
    QCOMPARE(server.requests.size(), 2);
}

// A server sending header lines without end must not drive the window to hundreds of
// megabytes.
void AboutTest::endlessHeadersAreGivenUpOn() {
    VersionServer server;
    QByteArray response = "HTTP/1.1 200 OK\r\n";
    while (response.size() < (8 << 20)) {
        response += "X-Padding: " + QByteArray(100, 'x') + "\r\n";
    }
    server.responses << response + "Content-Length: 5\r\n\r\n3.4.2";
    QVERIFY(!FetchLatestVersion(Local(server.address())).has_value());
    // Headers of an ordinary size still pass.
    server.responses << "HTTP/1.1 200 OK\r\n" + QByteArray("X-Padding: ") + QByteArray(3000, 'x') +
                            "\r\nContent-Length: 5\r\nConnection: close\r\n\r\n3.4.2";
    QCOMPARE(FetchLatestVersion(Local(server.address())), std::optional<std::string>("3.4.2"));
}

// A redirect to another service (another port, host or scheme) must not have that service's
// answer shown as the latest version.
void AboutTest::redirectsAreFollowedOnlyToTheSameServer() {
    const auto redirect = [](const QByteArray& location) {
        return "HTTP/1.1 302 Found\r\nLocation: " + location +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    };
    VersionServer server;
    VersionServer other;
    other.responses << VersionServer::Response("200 OK", "secret");
    const QByteArray otherAddress = other.address().toLatin1();
    const QByteArray otherScheme = server.address().toLatin1().replace("http://", "https://");
    server.responses << redirect(otherAddress) << redirect(otherScheme)
                     << redirect("/carvex/moved.txt") << VersionServer::Response("200 OK", "3.4.3");
    QVERIFY(!FetchLatestVersion(Local(server.address())).has_value());
    QVERIFY(!FetchLatestVersion(Local(server.address())).has_value());
    QCOMPARE(FetchLatestVersion(Local(server.address())), std::optional<std::string>("3.4.3"));
    QCOMPARE(server.requests.size(), 4);
    QVERIFY(server.requests.last().startsWith("GET /carvex/moved.txt HTTP/1.1\r\n"));
    QCOMPARE(other.requests.size(), 0);
}

void AboutTest::theBoxShowsTheTextAsPlainText() {
    FakeDialogs dialogs;
    const QString text = kHead + QStringLiteral("\nThe latest version is <b>9</b>.");
    AboutBox box(text, QString::fromLatin1(kHomePageAddress), dialogs);
    QCOMPARE(box.windowTitle(), QStringLiteral("Carvex 3"));
    QCOMPARE(box.form().aboutText->textFormat(), Qt::PlainText);
    QCOMPARE(box.form().aboutText->text(), text);
    QCOMPARE(box.form().urlLabel->text(), QStringLiteral("URL: "));
    QCOMPARE(box.form().link->address(), QString::fromLatin1(kHomePageAddress));
    QVERIFY(box.form().link->font().underline());
    QCOMPARE(box.form().link->cursor().shape(), Qt::PointingHandCursor);
    // A box that shows a text closes as every box does: its close button and Escape.
    QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
}

// Escape closes the box, and so does Enter on OK.
void AboutTest::escapeAndEnterCloseIt() {
    FakeDialogs dialogs;
    AboutBox box(kHead, QString::fromLatin1(kHomePageAddress), dialogs);
    box.show();
    QApplication::setActiveWindow(&box);
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Rejected));
    box.show();
    QTest::keyClick(box.form().okButton, Qt::Key_Return);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

void AboutTest::aClickAnywhereOnTheLinkOpensTheHomePage() {
    FakeDialogs dialogs;
    AboutBox box(kHead, QString::fromLatin1(kHomePageAddress), dialogs);
    box.show();
    LinkLabel* link = box.form().link;
    // Right of the drawn address, still on the control.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() - 2, link->height() / 2));
    QCOMPARE(dialogs.browsed, QStringList{QString::fromLatin1(kHomePageAddress)});
    QVERIFY(box.isVisible());
}

}  // namespace carvex::testing

#include "about_test.moc"

CARVEX_GUI_TEST_MAIN(carvex::testing::AboutTest)
