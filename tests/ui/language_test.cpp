/*
 * Checks the window's language end to end: how ChooseWindowLanguage picks Japanese or English from
 * five environment variables, and that menus, dialogs, status messages and the about text follow
 * the WindowTranslation in force. Each GUI test declares the WindowTranslation before the
 * GuiFixture, so the translation exists while the window is built and is destroyed only after it;
 * start() must succeed before the window is touched. Other tests read the Japanese translation
 * source to check each entry is installed with its %n arguments, compare journal sentences across
 * both languages, and measure controls against their minimum size hints at two window sizes.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>
#include <optional>

#include "app/about_text.h"
#include "app/main_menu.h"
#include "core/text/messages.h"
#include "core/version.h"
#include "tests/ui/gui_fixture.h"
#include "ui/calculation_page.h"
#include "ui/estimation_page.h"
#include "ui/result_box.h"
#include "ui/table_editor.h"
#include "ui/window_language.h"
#include "ui_estimation_page.h"
#include "ui_table_editor.h"

namespace carvex::testing {

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows its namesake
// reads with QFETCH, and the namesake runs once per row.
class LanguageTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theDesktopChoosesTheLanguage_data();
    void theDesktopChoosesTheLanguage();
    void menusSpeakTheChosenLanguage_data();
    void menusSpeakTheChosenLanguage();
    void dialogsSpeakTheChosenLanguage_data();
    void dialogsSpeakTheChosenLanguage();
    void theProgramsMessagesAreJapaneseInJapanese();
    void journalSentencesAreNeverTranslated();
    void everyTranslationIsBuiltInAndKeepsItsArguments();
    void endingTheTranslationBringsEnglishBack();
    void nothingIsSqueezedAtTheSmallestSize_data();
    void nothingIsSqueezedAtTheSmallestSize();
};

namespace {

// Turns a null pointer into std::nullopt and anything else into a string, so an unset variable
// stays distinct from one set to the empty string: "-" in the table gives nullopt, "" gives an
// empty string.
std::optional<std::string> Value(const char* text) {
    return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
}

// The menu bar as a user reads it: each menu's title, then its items, submenus indented.
QStringList MenuTexts(const QList<QAction*>& actions, const QString& indent = {}) {
    QStringList texts;
    for (const QAction* action : actions) {
        // Separators carry no text a user reads, so they are left out and the expected lists hold
        // none.
        if (action->isSeparator()) {
            continue;
        }
        texts << indent + action->text();
        if (action->menu() != nullptr) {
            // Submenus recurse with two more spaces, so Clear list, inside Open recent inside
            // File, comes out with four leading spaces.
            texts << MenuTexts(action->menu()->actions(), indent + "  ");
        }
    }
    return texts;
}

}  // namespace

void LanguageTest::theDesktopChoosesTheLanguage_data() {
    // The five variables travel as one string split on '|', in the order the trailing comment
    // gives; "refused" holds the override name the chooser reports as not understood, empty when
    // there is none.
    QTest::addColumn<QString>("variables");  // CARVEX_LANGUAGE|LC_ALL|LC_MESSAGES|LANG|LANGUAGE
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<QString>("refused");
    // "-" stands for a variable that is not set.
    QTest::newRow("nothing set") << "-|-|-|-|-" << true << "";
    QTest::newRow("C") << "-|-|-|C|-" << true << "";
    QTest::newRow("POSIX") << "-|-|-|POSIX|-" << true << "";
    QTest::newRow("C.UTF-8") << "-|-|-|C.UTF-8|-" << true << "";
    QTest::newRow("empty LANG") << "-|-|-||-" << true << "";
    QTest::newRow("Japanese") << "-|-|-|ja_JP.UTF-8|-" << true << "";
    QTest::newRow("Japanese, no territory") << "-|-|-|ja|-" << true << "";
    QTest::newRow("English") << "-|-|-|en_US.UTF-8|-" << false << "";
    QTest::newRow("German") << "-|-|-|de_DE.UTF-8|-" << false << "";
    // "jam" is a different language code from "ja", so sharing the first two letters is not enough
    // to pick Japanese.
    QTest::newRow("not Japanese though it starts so") << "-|-|-|jam_JM|-" << false << "";
    // These rows fix the precedence LC_ALL, then LC_MESSAGES, then LANG; LC_ALL=C beats an English
    // LC_MESSAGES and so yields Japanese.
    QTest::newRow("LC_ALL over LANG") << "-|en_GB.UTF-8|-|ja_JP.UTF-8|-" << false << "";
    QTest::newRow("LC_MESSAGES over LANG") << "-|-|ja_JP.UTF-8|en_US.UTF-8|-" << true << "";
    QTest::newRow("LC_ALL over LC_MESSAGES") << "-|C|en_US.UTF-8|-|-" << true << "";
    // LANGUAGE's first entry decides over LANG, but not when the locale is C, where the English
    // named in LANGUAGE is disregarded.
    QTest::newRow("LANGUAGE's first entry") << "-|-|-|en_US.UTF-8|ja:en" << true << "";
    QTest::newRow("LANGUAGE in English") << "-|-|-|ja_JP.UTF-8|en_US:ja" << false << "";
    QTest::newRow("LANGUAGE ignored under C") << "-|-|-|C|en" << true << "";
    // CARVEX_LANGUAGE comes first of all: "en" and "ja" override every other variable, while an
    // empty value is passed over and the locale decides.
    QTest::newRow("override to English") << "en|-|-|ja_JP.UTF-8|-" << false << "";
    QTest::newRow("override to Japanese") << "ja|en_US.UTF-8|-|-|-" << true << "";
    QTest::newRow("empty override") << "|-|-|en_US.UTF-8|-" << false << "";
    // An override the chooser does not know, "fr" or the upper-case "JA", is named in
    // refusedOverride, and the choice falls back to the other variables: English from LANG, or
    // Japanese with nothing set.
    QTest::newRow("unknown override named") << "fr|-|-|en_US.UTF-8|-" << false << "fr";
    QTest::newRow("unknown override, C") << "JA|-|-|-|-" << true << "JA";
}

void LanguageTest::theDesktopChoosesTheLanguage() {
    QFETCH(QString, variables);
    QFETCH(bool, japanese);
    QFETCH(QString, refused);
    const QStringList parts = variables.split('|');
    // A row with the wrong number of '|' separators fails here rather than indexing past the list.
    QCOMPARE(parts.size(), 5);
    // The strings live in their own array so the c_str() pointers stored in values stay valid
    // until ChooseWindowLanguage has read them.
    std::array<std::string, 5> texts;
    std::array<const char*, 5> values{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = parts[static_cast<int>(i)].toStdString();
        values[i] = texts[i] == "-" ? nullptr : texts[i].c_str();
    }
    // The five optionals go in the table's column order: CARVEX_LANGUAGE, LC_ALL, LC_MESSAGES,
    // LANG, LANGUAGE.
    const LanguageChoice choice = ChooseWindowLanguage(
        {Value(values[0]), Value(values[1]), Value(values[2]), Value(values[3]), Value(values[4])});
    QCOMPARE(choice.language == WindowLanguage::kJapanese, japanese);
    QCOMPARE(QString::fromStdString(choice.refusedOverride), refused);
}

void LanguageTest::menusSpeakTheChosenLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("menus");
    // Japanese is the window's classic wording, with a mnemonic on every item, and the items a
    // desktop program has besides (Open batch file, Open recent, Check analyses in a text,
    // Carvex help).
    QTest::newRow("Japanese")
        << int(WindowLanguage::kJapanese)
        << QString::fromUtf8(
               "ファイル(&F)|  バッチファイルを開く(&O)...|  最近のファイル(&R)|"
               "    一覧を消去(&C)|  文章中の元素分析の確認(&A)...|  結果の記録(&S)|  終了(&X)|"
               "編集(&E)|"
               "  元に戻す(&U)\tCtrl+Z|  やり直し(&R)\tCtrl+Y|  切り取り(&T)\tCtrl+X|"
               "  コピー(&C)\tCtrl+C|  貼り付け(&P)\tCtrl+V|"
               "  削除(&D)\tCtrl+D|  すべて選択(&A)\tCtrl+A|オプション(&O)|"
               "  1/3、2/3を計算する(&C)|  誤差の和を最小にする(&M)|"
               "  大文字と小文字を区別しない(&I)|  起動時にWaterのチェックをONにする(&W)|"
               "  誤差の小さなものを3個表示する(&T)|  表示(&R)|    すべて(&A)|"
               "    ACS方式+日本薬学会方式(&P)|    ACS方式(&C)|    日本薬学会方式(&S)|"
               "    日本化学会方式(&H)|  cvx.datの編集(&E)|    元素の編集(&E)|"
               "    略号の編集(&B)|    溶媒の編集(&S)|  フィットマップ(&A)...|"
               "  フィットの設定(&S)...|  学術誌の文(&J)|    ACS方式(&A)|    RSC方式(&R)|"
               "  バッチ計算(&B)|ヘルプ(&H)|  Carvex のヘルプ(&H)|  オンラインヘルプ(&O)|"
               "  バージョン情報(&A)")
               .split('|');
    // Texts are compared as QAction::text() returns them: '&' before the mnemonic letter and the
    // shortcut after a tab character.
    QTest::newRow("English")
        << int(WindowLanguage::kEnglish)
        << QStringLiteral(
               "&File|  &Open batch file...|  Open &recent|    &Clear list|"
               "  Check &analyses in a text...|  &Save results|"
               "  E&xit|&Edit|  &Undo\tCtrl+Z|  &Redo\tCtrl+Y|  Cu&t\tCtrl+X|"
               "  &Copy\tCtrl+C|  &Paste\tCtrl+V|  &Delete\tCtrl+D|  Select &All\tCtrl+A|&Options|"
               "  &Calculate 1/3 and 2/3|  &Minimise the sum of errors|"
               "  &Ignore letter case|  Check &Water at start|  Show the &three best|"
               "  &Report style|    &All styles|"
               "    ACS and &Pharmaceutical Society of Japan|    A&CS|"
               "    Pharmaceutical &Society of Japan|    C&hemical Society of Japan|"
               "  &Edit cvx.dat|    &Elements|    A&bbreviations|    &Solvents|"
               "  Fit m&ap...|  Fit &settings...|  &Journal sentence|    &ACS|    &RSC|"
               "  &Batch calculation...|&Help|  Carvex &help|  &Online help|"
               "  &About Carvex")
               .split('|');
}

void LanguageTest::menusSpeakTheChosenLanguage() {
    QFETCH(int, language);
    QFETCH(QStringList, menus);
    // Declared before the fixture, the translation is in force while the window builds its menus
    // and outlives the window.
    const WindowTranslation translation(static_cast<WindowLanguage>(language));
    QVERIFY(translation.complete());
    GuiFixture gui;
    QVERIFY(gui.start());
    // The whole menu bar is compared as one flattened list, so an item missing, added, moved or
    // reworded fails the test.
    QCOMPARE(MenuTexts(gui.window().menuBar()->actions()), menus);
    // The labels of the pages read the same in both languages.
    QTabWidget& tabs = *gui.window().findChild<QTabWidget*>();
    // The tab titles and the GO button are not translated; these checks hold for both rows.
    QCOMPARE(tabs.tabText(0), QStringLiteral("ESTIMATION"));
    QCOMPARE(tabs.tabText(1), QStringLiteral("CALCULATION"));
    Ui::EstimationPage& form = gui.window().estimationPage().form();
    QCOMPARE(form.goButton->text(), QStringLiteral("GO"));
    // The button beside GO reads as its menu item does.
    QCOMPARE(form.fitMapButton->text(), gui.window().action(Command::kFitMap)->text());
}

void LanguageTest::dialogsSpeakTheChosenLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");  // close question, batch title, editor, tab note
    // Of the five texts, the first two are the close question's caption and text, then the batch
    // dialog's title, the element editor's caption and the editor's tab note.
    QTest::newRow("Japanese") << int(WindowLanguage::kJapanese)
                              << QString::fromUtf8(
                                     "Carvex 3|結果を記録しますか?|Carvex 3 バッチファイル|"
                                     "元素の編集|TABの入力はCtrlキー + Tabキーで")
                                     .split('|');
    QTest::newRow("English") << int(WindowLanguage::kEnglish)
                             << QStringLiteral(
                                    "Carvex 3|Save the results?|Carvex 3 batch file|"
                                    "Edit elements|Type Ctrl+Tab for a tab")
                                    .split('|');
}

void LanguageTest::dialogsSpeakTheChosenLanguage() {
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    const WindowTranslation translation(static_cast<WindowLanguage>(language));
    GuiFixture gui;
    QVERIFY(gui.start());
    QString caption;
    QString tabNote;
    // The handler is queued before the editor opens; it reads the caption and the label named
    // tabNote, then rejects the dialog so trigger() returns and the test goes on.
    gui.dialogs.modal.push_back([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        tabNote = dialog.findChild<QLabel*>(QStringLiteral("tabNote"))->text();
        dialog.reject();
    });
    gui.window().action(Command::kEditElements)->trigger();
    QCOMPARE(caption, texts[3]);
    QCOMPARE(tabNote, texts[4]);

    // An empty file name answers the batch file dialog as Cancel; only the recorded request and
    // its title are checked.
    gui.dialogs.files.push_back(QString());
    gui.window().action(Command::kBatchCalculation)->trigger();
    QCOMPARE(gui.dialogs.fileRequests.front().title, texts[2]);

    // With results marked unsaved, closing asks first; the queued answer No lets close() succeed,
    // and the question is recorded as caption and text joined by '|'.
    gui.state().resultsUnsaved = 1;
    gui.dialogs.answers.push_back(false);
    QVERIFY(gui.window().close());
    QCOMPARE(gui.dialogs.questions, QStringList{texts[0] + "|" + texts[1]});
}

void LanguageTest::theProgramsMessagesAreJapaneseInJapanese() {
    const WindowTranslation translation(WindowLanguage::kJapanese);
    GuiFixture gui;
    QVERIFY(gui.start());
    EstimationPage& page = gui.window().estimationPage();
    const SharedControls& controls = page.controls();
    page.form().foundCEdit->setText(QStringLiteral("91"));
    page.form().foundHEdit->setText(QStringLiteral("9"));

    // The reading label reports the unreadable rest of the formula as soon as it is typed, before
    // GO; the quoted rest starts with the space where reading stopped.
    controls.formula->setText(QStringLiteral("C6H5 CH3"));
    QCOMPARE(controls.reading->text(), QString::fromUtf8("「 CH3」以降を読めません。"));
    // GO repeats the same message in the status bar.
    QTest::mouseClick(controls.go, Qt::LeftButton);
    QCOMPARE(gui.window().statusText(), QString::fromUtf8("「 CH3」以降を読めません。"));

    // A message inside a message, and a field name kept as the window shows it.
    controls.formula->setText(QStringLiteral("CH4"));
    // 2000 lies outside 0 to 100, so GO reports the range error, with the field name FOUND C kept
    // in English as the window labels it.
    page.form().foundCEdit->setText(QStringLiteral("2000"));
    QTest::mouseClick(controls.go, Qt::LeftButton);
    QCOMPARE(gui.window().statusText(),
             QString::fromUtf8("FOUND C: 「2000」は0から100の間にありません。"));

    // The latest-version text given is 1000 digits long, but the expected about text keeps only 31
    // of them, so BuildAboutText shortens it instead of passing the whole string through.
    QCOMPARE(QString::fromStdString(BuildAboutText(std::string(1000, '9'), {}, WindowTranslator())),
             QStringLiteral("Carvex version ") + QString::fromLatin1(kProgramVersion) +
                 QString::fromUtf8("\n\n化学者のためのCHN元素分析計算ソフト。\n"
                                   "最新バージョンは") +
                 QString(31, '9') + QString::fromUtf8("です。"));
    // The whole about text, not just the version, stays within kMaxAboutTextLength.
    QVERIFY(BuildAboutText(std::string(1000, '9'), {}, WindowTranslator()).size() <=
            kMaxAboutTextLength);
    // The inner NotInElementTable message is translated on its own and placed after the outer
    // message's colon.
    QCOMPARE(Shown(messages::SolventNotReadable("DMSO", messages::NotInElementTable("S"))),
             QString::fromUtf8("溶媒DMSOの組成式を読めません: Sは元素の表にありません。"));
}

void LanguageTest::journalSentencesAreNeverTranslated() {
    QString texts[2];
    // Each language gets its own translation and fixture inside the loop body, so the Japanese
    // translation has ended before the English run starts.
    for (const WindowLanguage language : {WindowLanguage::kJapanese, WindowLanguage::kEnglish}) {
        const WindowTranslation translation(language);
        GuiFixture gui;
        QVERIFY(gui.start());
        EstimationPage& page = gui.window().estimationPage();
        page.controls().formula->setText(QStringLiteral("CH4"));
        page.form().foundCEdit->setText(QStringLiteral("75"));
        page.form().foundHEdit->setText(QStringLiteral("25"));
        // Found values 75 and 25 are the C and H percentages shown for CH4 in the batch results.
        QTest::mouseClick(page.controls().go, Qt::LeftButton);
        texts[language == WindowLanguage::kJapanese ? 0 : 1] =
            page.controls().result->toPlainText();
    }
    // Checking for the sentence first keeps the equality below from passing on two empty result
    // boxes.
    QVERIFY(texts[0].contains(QStringLiteral("Anal. Calcd for CH4")));
    QCOMPARE(texts[0], texts[1]);
}

// Every text of the translation source reaches the window: the built-in translation holds it
// under the context the program looks it up in, and the translation keeps every argument of
// the English (a lost %2 would drop a file name or a number without a word).
void LanguageTest::everyTranslationIsBuiltInAndKeepsItsArguments() {
    // CARVEX_SOURCE_DIR points the test at the translation source in the source tree.
    QFile file(QStringLiteral(CARVEX_SOURCE_DIR "/translations/carvex_ja.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const WindowTranslation translation(WindowLanguage::kJapanese);
    // Only %1 to %9 count as arguments.
    const QRegularExpression marker(QStringLiteral("%[1-9]"));
    // Duplicates are removed and the rest sorted, so order and repetition do not matter: "%2 of
    // %1" and "%1, %2, %2" both give %1, %2.
    const auto markers = [&](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& match : marker.globalMatch(text)) {
            found << match.captured();
        }
        found.removeDuplicates();
        found.sort();
        return found;
    };
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    int checked = 0;
    // The reader depends on the .ts layout: a context's name comes before its messages and each
    // message's source before its translation, so context and source hold the values for the
    // translation being read.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Any type attribute, such as unfinished, fails the entry, as does an empty
            // translation.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString translated = xml.readElementText();
            const QString where = context + ": " + source;
            QVERIFY2(type.isEmpty() && !translated.isEmpty(), qPrintable("unfinished: " + where));
            QVERIFY2(markers(translated) == markers(source), qPrintable("arguments: " + where));
            // Looking the source up through QCoreApplication::translate under its context shows
            // that the installed translator returns exactly this text.
            QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(),
                                                 source.toUtf8().constData()),
                     translated);
            ++checked;
        }
    }
    // A parse error ends the loop early; this check and the count of over 100 keep a broken or
    // near-empty file from passing.
    QVERIFY(!xml.hasError());
    QVERIFY(checked > 100);
}

void LanguageTest::endingTheTranslationBringsEnglishBack() {
    {
        // The block ends the translation's lifetime; the check after it shows the same message
        // back in English.
        const WindowTranslation translation(WindowLanguage::kJapanese);
        QCOMPARE(Shown(messages::NoFormula()), QString::fromUtf8("組成式がありません。"));
    }
    QCOMPARE(Shown(messages::NoFormula()), QStringLiteral("No formula given."));
}

void LanguageTest::nothingIsSqueezedAtTheSmallestSize_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("size");
    // Each language gets two rows, the classic 420x540 and the smallest 320x360, named through
    // addRow's printf-style format.
    for (const auto& [name, language] : {std::pair{"Japanese", WindowLanguage::kJapanese},
                                         std::pair{"English", WindowLanguage::kEnglish}}) {
        QTest::addRow("%s, classic", name) << int(language) << QSize(420, 540);
        QTest::addRow("%s, smallest", name) << int(language) << QSize(320, 360);
    }
}

// At the classic size and at the smallest, in both languages, every field, list, button and
// text of both pages has at least the room it asks for: the page scrolls instead of
// squeezing them.
void LanguageTest::nothingIsSqueezedAtTheSmallestSize() {
    QFETCH(int, language);
    QFETCH(QSize, size);
    const WindowTranslation translation(static_cast<WindowLanguage>(language));
    GuiFixture gui;
    QVERIFY(gui.start());
    MainWindow& window = gui.window();
    window.resize(size);
    // The window must take the size as asked, so 320x360 is not refused by a larger minimum size.
    QCOMPARE(window.size(), size);
    for (const int tab : {0, 1}) {
        // Processing events after the switch lets the newly shown page lay itself out before its
        // widgets are measured.
        window.tabs().setCurrentIndex(tab);
        QApplication::processEvents();
        QWidget* page = tab == 0 ? static_cast<QWidget*>(&window.estimationPage())
                                 : static_cast<QWidget*>(&window.calculationPage());
        int checked = 0;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            // Only line edits, combo boxes and buttons, check boxes included through
            // QAbstractButton, are measured.
            const bool control = qobject_cast<QLineEdit*>(widget) != nullptr ||
                                 qobject_cast<QComboBox*>(widget) != nullptr ||
                                 qobject_cast<QAbstractButton*>(widget) != nullptr;
            // A list's own text field lies inside the list, which is checked itself.
            const bool insideAList = qobject_cast<QComboBox*>(widget->parentWidget()) != nullptr;
            // Widgets hidden on this page are skipped, since their size says nothing about
            // squeezing.
            if (!control || insideAList || !widget->isVisibleTo(page)) {
                continue;
            }
            ++checked;
            const QSize wish = widget->minimumSizeHint();
            QVERIFY2(widget->width() >= wish.width() && widget->height() >= wish.height(),
                     qPrintable(QStringLiteral("%1 is %2x%3, below its %4x%5")
                                    .arg(widget->objectName())
                                    .arg(widget->width())
                                    .arg(widget->height())
                                    .arg(wish.width())
                                    .arg(wish.height())));
        }
        // At least eight controls per page must have been measured, so a page whose widgets were
        // not found cannot pass empty.
        QVERIFY(checked >= 8);
    }
}

}  // namespace carvex::testing

// QTEST_MAIN supplies a main that creates the QApplication and runs this class's slots.
QTEST_MAIN(carvex::testing::LanguageTest)
#include "language_test.moc"
