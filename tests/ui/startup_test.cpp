#include <sys/stat.h>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_menu.h"
#include "app/single_instance.h"
#include "tests/ui/gui_fixture.h"
#include "ui/calculation_page.h"
#include "ui/estimation_page.h"
#include "ui/result_box.h"

namespace carvex::testing {

class StartupTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menuChecksFollowTheSettings_data();
    void menuChecksFollowTheSettings();
    void optionsAreWrittenBackUnchanged();
    void optionsThatCannotBeKeptAreSaid();
    void waterOnAtStartChecksTheEstimationBoxOnly();
    void aDataFileOverItsLimitsEndsWithItsMessage();
    void theWindowIsTitledAndResizable();
    void theWindowKeepsItsSizeAndStateAcrossStarts();
    void aDamagedOrOddPlacementFileLeavesTheDefaultSize();
    void aPortableProgramKeepsTheToolkitsStateBesideIt();
    void anInstalledProgramKeepsTheUsersFilesInTheXdgFolders();
    void aDataFileThatIsAFifoIsRefusedAtOnce();
    void aSettingsFileThatIsAFifoGivesTheDefaults();
    void theFitSettingsAreReadAndWrittenBesideTheOptions();
    void onlyOneInstanceRuns();
    void aLockLeftByACrashedCopyIsTakenOver();
    void aLockNamingNoProcessIsTakenOver_data();
    void aLockNamingNoProcessIsTakenOver();
    void aSecondStartEndsAndTheFirstRunsOn();
};

namespace {

// The checkable items of the menu, by a short name.
QStringList CheckedItems(MainWindow& window) {
    const std::pair<const char*, QAction*> items[] = {
        {"thirds", window.action(Command::kCalcThirds)},
        {"sum", window.action(Command::kMinimizeErrorSum)},
        {"case", window.action(Command::kIgnoreCase)},
        {"water", window.action(Command::kWaterOnAtStart)},
        {"three", window.action(Command::kShowBestThree)},
        {"all", window.styleAction(ReportStyle::kAll)},
        {"acs", window.styleAction(ReportStyle::kAcs)},
        {"pharm", window.styleAction(ReportStyle::kPharm)},
        {"acs+pharm", window.styleAction(ReportStyle::kAcsPharm)},
        {"chem", window.styleAction(ReportStyle::kChem)}};
    QStringList checked;
    for (const auto& [name, action] : items) {
        if (action->isChecked()) {
            checked << name;
        }
    }
    return checked;
}

// The real program, offscreen, with its lock in `runtime`. It is killed, never closed, so it
// writes no settings beside itself.
void StartProgram(QProcess& process, const QString& runtime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CARVEX_EXECUTABLE), {});
}

}  // namespace

void StartupTest::menuChecksFollowTheSettings_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("no settings file") << QString() << QStringList{"thirds", "three", "all"};
    QTest::newRow("three values") << "1 1 2"
                                  << QStringList{"thirds", "sum", "case", "three", "acs"};
    QTest::newRow("style 0 marks the chemical society")
        << "0 0 0 0 1 3" << QStringList{"thirds", "three", "chem"};
    QTest::newRow("style 9 and best 2") << "0 0 9 0 0 2" << QStringList{"three", "chem"};
    QTest::newRow("all on") << "1 1 4 1 1 3"
                            << QStringList{"thirds", "sum", "case", "water", "three", "acs+pharm"};
    QTest::newRow("flags other than 1 are off") << "2 -1 5 7 2 1" << QStringList{"chem"};
}

void StartupTest::menuChecksFollowTheSettings() {
    QFETCH(QString, settings);
    QFETCH(QStringList, checked);
    const std::string text = settings.toStdString();
    GuiFixture gui(settings.isNull() ? nullptr : text.c_str());
    QVERIFY(gui.start());
    QCOMPARE(CheckedItems(gui.window()), checked);
}

void StartupTest::optionsAreWrittenBackUnchanged() {
    GuiFixture first;
    QVERIFY(first.start());
    first.program().shutDown();
    QCOMPARE(ReadBytes(first.file("cvx.tmp")), std::string("0 0 1 0 1 3\n"));

    GuiFixture odd("0 0 9 0 1 2");
    QVERIFY(odd.start());
    odd.program().shutDown();
    QCOMPARE(ReadBytes(odd.file("cvx.tmp")), std::string("0 0 9 0 1 2\n"));
    // The value 2 stays until the item is used; then it becomes 1.
    odd.window().runCommand(Command::kShowBestThree);
    QVERIFY(!odd.window().action(Command::kShowBestThree)->isChecked());
    odd.program().shutDown();
    QCOMPARE(ReadBytes(odd.file("cvx.tmp")), std::string("0 0 9 0 1 1\n"));
}

// Options changed in the window that cannot be written at exit are said, naming the file and
// the cause; a file that holds them already is not written, so a read-only one says nothing.
void StartupTest::optionsThatCannotBeKeptAreSaid() {
    GuiFixture gui;
    QVERIFY(gui.start());
    gui.program().shutDown();
    const std::filesystem::path options = gui.file("cvx.tmp");
    std::filesystem::permissions(options, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::group_read |
                                              std::filesystem::perms::others_read);
    gui.program().shutDown();
    QCOMPARE(gui.dialogs.takeErrors(), QStringList{});
    gui.window().runCommand(Command::kShowBestThree);
    gui.program().shutDown();
    QCOMPARE(gui.dialogs.takeErrors(),
             QStringList{QString::fromStdString(
                 "Carvex 3|The options could not be kept for the next start: " + options.string() +
                 ": the file is read-only")});
    QCOMPARE(ReadBytes(options), std::string("0 0 1 0 1 3\n"));
}

void StartupTest::waterOnAtStartChecksTheEstimationBoxOnly() {
    GuiFixture gui("0 0 1 1 1 3");
    QVERIFY(gui.start());
    QVERIFY(gui.window().estimationPage().controls().water->isChecked());
    QVERIFY(!gui.window().calculationPage().controls().water->isChecked());
    QCOMPARE(gui.state().inputs.estimationWater, 1);
}

void StartupTest::aDataFileOverItsLimitsEndsWithItsMessage() {
    QTemporaryDir data;
    const std::string tooMany = (QDir(data.path()).filePath("many.dat")).toStdString();
    std::string text = "119\n";
    for (int i = 0; i < 119; ++i) {
        text += "C 6 12\n";
    }
    WriteBytes(tooMany, text + "0 0\n");
    GuiFixture gui("1 1 1 1 1 1", tooMany);
    QVERIFY(!gui.start());
    QCOMPARE(gui.dialogs.takeErrors(), QStringList{"Error!!|Too much elements: MAX 118\n"});
    QVERIFY(gui.program().window() == nullptr);
    QCOMPARE(ReadBytes(gui.file("cvx.tmp")), std::string("1 1 1 1 1 1"));
}

// A FIFO without a writer in place of cvx.dat or cvx.tmp must not keep the window from ever
// appearing.
void StartupTest::aDataFileThatIsAFifoIsRefusedAtOnce() {
    GuiFixture gui;
    const std::filesystem::path data = gui.file("cvx.dat");
    std::filesystem::remove(data);
    QCOMPARE(mkfifo(data.c_str(), 0600), 0);
    QVERIFY(!gui.start());
    QCOMPARE(gui.dialogs.takeErrors(),
             QStringList{QString::fromStdString("Error!!|I/O Error CVX.dat\n" + data.string() +
                                                ": a FIFO, not a regular file")});
    QVERIFY(gui.program().window() == nullptr);
}

void StartupTest::aSettingsFileThatIsAFifoGivesTheDefaults() {
    GuiFixture gui;
    const std::filesystem::path settings = gui.file("cvx.tmp");
    QCOMPARE(mkfifo(settings.c_str(), 0600), 0);
    QVERIFY(gui.start());
    QCOMPARE(gui.dialogs.takeErrors(),
             QStringList{QString::fromStdString(
                 "Carvex 3|" + settings.string() +
                 ": a FIFO, not a regular file\nThe options are the defaults.")});
    QCOMPARE(gui.state().options.reportStyle, Options{}.reportStyle);
    // Closing leaves the FIFO as it is: it is not replaced by a file, and says so.
    gui.program().shutDown();
    QVERIFY(std::filesystem::is_fifo(settings));
    QCOMPARE(gui.dialogs.takeErrors(),
             QStringList{QString::fromStdString(
                 "Carvex 3|The options could not be kept for the next start: " + settings.string() +
                 ": a FIFO, not a regular file")});
}

// carvex.conf holds the verdict's settings: what it understands is in force, a line it does not
// is named at start, and closing writes the settings in force back.
void StartupTest::theFitSettingsAreReadAndWrittenBesideTheOptions() {
    GuiFixture gui;
    WriteBytes(gui.file("carvex.conf"), "journal rsc\nscatter 0.2 0.1\ntolerance 0.5\n");
    QVERIFY(gui.start());
    QCOMPARE(gui.dialogs.takeErrors(),
             QStringList{QString::fromStdString(
                 "Carvex 3|" + gui.file("carvex.conf").string() +
                 "\nline 2: not understood, the default is used: \"scatter 0.2 0.1\"")});
    QCOMPARE(gui.state().fit.journal, JournalStyle::kRsc);
    QCOMPARE(gui.state().fit.tolerance, std::optional<double>(0.5));
    QVERIFY(gui.window().action(Command::kJournalRsc)->isChecked());
    gui.window().runCommand(Command::kJournalAcs);
    gui.program().shutDown();
    QCOMPARE(ReadBytes(gui.file("carvex.conf")),
             std::string("journal ACS\ntolerance 0.5\nscatter 0.25 0.25 0.25 0.25\n"));
}

// Installed: no cvx.dat beside the program, the shipped one in ../share/carvex, an empty home.
// The window starts; a table edit makes the user's own data file, closing writes the options
// to ~/.config; the shipped file is never written.
void StartupTest::anInstalledProgramKeepsTheUsersFilesInTheXdgFolders() {
    QTemporaryDir root;
    const std::filesystem::path prefix = root.path().toStdString();
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share" / "carvex");
    std::filesystem::create_directories(prefix / "home");
    const std::filesystem::path shipped = prefix / "share" / "carvex" / "cvx.dat";
    std::filesystem::copy_file(
        std::filesystem::path(CARVEX_TEST_DATA_DIR) / "batch" / "whole-weights.dat", shipped);
    const std::string shippedBytes = ReadBytes(shipped);
    FakeDialogs dialogs;
    const std::filesystem::path home = prefix / "home";
    {
        CarvexProgram program(prefix / "bin", dialogs, {home.string(), "", ""});
        QVERIFY(program.start());
        QCOMPARE(program.state().solvents.solvents.size(), std::size_t{4});
        dialogs.modal.push_back([](QDialog& dialog) { dialog.accept(); });
        program.window()->runCommand(Command::kEditSolvents);
        program.shutDown();
    }
    QVERIFY(std::filesystem::is_regular_file(home / ".local/share/carvex/cvx.dat"));
    QVERIFY(std::filesystem::is_regular_file(home / ".config/carvex/cvx.tmp"));
    QCOMPARE(ReadBytes(shipped), shippedBytes);
    QVERIFY(dialogs.leftOver().isEmpty());
}

void StartupTest::theWindowKeepsItsSizeAndStateAcrossStarts() {
    GuiFixture first;
    QVERIFY(first.start());
    first.window().resize(700, 650);
    first.program().shutDown();
    QVERIFY(std::filesystem::is_regular_file(first.file("window.conf")));
    {
        FakeDialogs dialogs;
        CarvexProgram again(first.directory(), dialogs);
        QVERIFY(again.start());
        QCOMPARE(again.window()->size(), QSize(700, 650));
        again.window()->showMaximized();
        QVERIFY(again.window()->isMaximized());
        again.shutDown();
    }
    FakeDialogs dialogs;
    CarvexProgram third(first.directory(), dialogs);
    QVERIFY(third.start());
    QVERIFY(third.window()->isMaximized());
    // A second start brings the window to the front as it was: still maximised; and back from
    // the task bar when it was there.
    third.window()->comeToTheFront();
    QVERIFY(third.window()->isMaximized());
    third.window()->showMinimized();
    third.window()->comeToTheFront();
    QVERIFY(!third.window()->isMinimized());
}

void StartupTest::aDamagedOrOddPlacementFileLeavesTheDefaultSize() {
    for (const std::string& bytes :
         {std::string("geometry=@@not base64@@\n"), std::string("geometry=AdnQywADAAA=\n"),
          std::string("\0\xff\n"), std::string(100000, 'x')}) {
        GuiFixture gui;
        WriteBytes(gui.file("window.conf"), bytes);
        QVERIFY(gui.start());
        QCOMPARE(gui.window().size(), QSize(420, 540));
    }
    // A FIFO in its place is never opened for reading, which would wait for a writer.
    GuiFixture fifo;
    QCOMPARE(mkfifo(fifo.file("window.conf").c_str(), 0600), 0);
    QVERIFY(fifo.start());
    QCOMPARE(fifo.window().size(), QSize(420, 540));
}

void StartupTest::aPortableProgramKeepsTheToolkitsStateBesideIt() {
    GuiFixture gui;
    QVERIFY(gui.start());
    const QString toolkit = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    QVERIFY2(toolkit.startsWith(QString::fromStdString(gui.directory().string()) + "/"),
             qPrintable(toolkit));
}

void StartupTest::theWindowIsTitledAndResizable() {
    GuiFixture gui;
    QVERIFY(gui.start());
    MainWindow& window = gui.window();
    QCOMPARE(window.windowTitle(), QStringLiteral("Carvex 3"));
    // Opens at its classic size and is resizable; the RESULT box takes the extra room, and a
    // smaller window scrolls its page.
    QCOMPARE(window.minimumSize(), QSize(320, 360));
    QCOMPARE(window.size(), QSize(420, 540));
    QVERIFY(window.maximumSize().width() > 2000);
    const int resultHeight = window.estimationPage().controls().result->height();
    window.resize(700, 900);
    QApplication::processEvents();
    QVERIFY(window.estimationPage().controls().result->height() > resultHeight + 250);
    QCOMPARE(window.currentPage(), ShownPage::kEstimation);
}

void StartupTest::onlyOneInstanceRuns() {
    QTemporaryDir runtime;
    SingleInstance first(runtime.path());
    SingleInstance second(runtime.path());
    QVERIFY(first.acquire());
    QVERIFY(!second.acquire());
}

void StartupTest::aLockLeftByACrashedCopyIsTakenOver() {
    QTemporaryDir runtime;
    QProcess crashed;
    StartProgram(crashed, runtime.path());
    QVERIFY(crashed.waitForStarted());
    const QString lock = QDir(runtime.path()).filePath(SingleInstance::kLockFileName);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock), 10000);
    crashed.kill();  // no clean exit: the lock file stays behind
    QVERIFY(crashed.waitForFinished());
    QVERIFY(QFile::exists(lock));
    SingleInstance instance(runtime.path());
    QVERIFY(instance.acquire());
}

void StartupTest::aLockNamingNoProcessIsTakenOver_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\xff not a lock \x00\n", 18);
    QTest::newRow("only blanks") << QByteArray("\n\n\n");
}

// Such a lock must not block every later start without a word.
void StartupTest::aLockNamingNoProcessIsTakenOver() {
    QFETCH(QByteArray, contents);
    QTemporaryDir runtime;
    QFile lock(QDir(runtime.path()).filePath(SingleInstance::kLockFileName));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(contents);
    lock.close();
    SingleInstance instance(runtime.path());
    QVERIFY(instance.acquire());
    // And it is a real lock now: a second copy is kept out.
    SingleInstance second(runtime.path());
    QVERIFY(!second.acquire());
}

void StartupTest::aSecondStartEndsAndTheFirstRunsOn() {
    QTemporaryDir runtime;
    QProcess first;
    StartProgram(first, runtime.path());
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        QFile::exists(QDir(runtime.path()).filePath(SingleInstance::kLockFileName)), 10000);
    QProcess second;
    StartProgram(second, runtime.path());
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

}  // namespace carvex::testing

#include "startup_test.moc"

CARVEX_GUI_TEST_MAIN(carvex::testing::StartupTest)
