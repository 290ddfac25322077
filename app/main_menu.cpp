#include "app/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <utility>

namespace carvex {
namespace {

// The data of a style action: its style, kept apart from the commands' values.
constexpr int kStyleDataBase = 1000;

struct CommandItem {
    Command command;
    const char* text;  // nullptr: a separator
    bool checkable;
};

struct StyleItem {
    ReportStyle style;
    const char* text;
};

// The menu texts are written in English and shown in the window's language.
QString Translated(const char* text) {
    return QCoreApplication::translate("carvex::MainMenu", text);
}

void AddCommands(QMenu& menu, std::initializer_list<CommandItem> items, MainMenu& built) {
    for (const CommandItem& item : items) {
        if (item.text == nullptr) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(Translated(item.text));
        action->setData(static_cast<int>(item.command));
        action->setCheckable(item.checkable);
        built.commands[item.command] = action;
    }
}

constexpr CommandItem kSeparator{Command::kExit, nullptr, false};

}  // namespace

namespace {

void AddFileMenu(QMenuBar& bar, MainMenu& built) {
    QMenu& file = *bar.addMenu(Translated(QT_TRANSLATE_NOOP("carvex::MainMenu", "&File")));
    AddCommands(file,
                {{Command::kOpenBatchFile,
                  QT_TRANSLATE_NOOP("carvex::MainMenu", "&Open batch file..."), false}},
                built);
    built.recent = file.addMenu(Translated(QT_TRANSLATE_NOOP("carvex::MainMenu", "Open &recent")));
    AddCommands(
        *built.recent,
        {kSeparator,
         {Command::kClearRecentFiles, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Clear list"), false}},
        built);
    AddCommands(
        file,
        {{Command::kCheckAnalyses,
          QT_TRANSLATE_NOOP("carvex::MainMenu", "Check &analyses in a text..."), false},
         kSeparator,
         {Command::kSaveResults, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Save results"), false},
         kSeparator,
         {Command::kExit, QT_TRANSLATE_NOOP("carvex::MainMenu", "E&xit"), false}},
        built);
}

void AddEditMenu(QMenuBar& bar, MainMenu& built) {
    AddCommands(
        *bar.addMenu(Translated(QT_TRANSLATE_NOOP("carvex::MainMenu", "&Edit"))),
        {{Command::kUndo, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Undo\tCtrl+Z"), false},
         {Command::kRedo, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Redo\tCtrl+Y"), false},
         kSeparator,
         {Command::kCut, QT_TRANSLATE_NOOP("carvex::MainMenu", "Cu&t\tCtrl+X"), false},
         {Command::kCopy, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Copy\tCtrl+C"), false},
         {Command::kPaste, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Paste\tCtrl+V"), false},
         {Command::kDelete, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Delete\tCtrl+D"), false},
         kSeparator,
         {Command::kSelectAll, QT_TRANSLATE_NOOP("carvex::MainMenu", "Select &All\tCtrl+A"),
          false}},
        built);
}

// The report styles: one of them at a time.
void AddStyleMenu(QMenu& options, MainMenu& built) {
    QMenu& display =
        *options.addMenu(Translated(QT_TRANSLATE_NOOP("carvex::MainMenu", "&Report style")));
    auto* styles = new QActionGroup(&display);
    styles->setExclusive(true);
    for (const StyleItem& item :
         {StyleItem{ReportStyle::kAll, QT_TRANSLATE_NOOP("carvex::MainMenu", "&All styles")},
          StyleItem{
              ReportStyle::kAcsPharm,
              QT_TRANSLATE_NOOP("carvex::MainMenu", "ACS and &Pharmaceutical Society of Japan")},
          StyleItem{ReportStyle::kAcs, QT_TRANSLATE_NOOP("carvex::MainMenu", "A&CS")},
          StyleItem{ReportStyle::kPharm,
                    QT_TRANSLATE_NOOP("carvex::MainMenu", "Pharmaceutical &Society of Japan")},
          StyleItem{ReportStyle::kChem,
                    QT_TRANSLATE_NOOP("carvex::MainMenu", "C&hemical Society of Japan")}}) {
        QAction* action = display.addAction(Translated(item.text));
        action->setData(kStyleDataBase + static_cast<int>(item.style));
        action->setCheckable(true);
        styles->addAction(action);
        built.styles[item.style] = action;
    }
}

// The journal of the verdict's sentence: one of them at a time.
void AddJournalMenu(QMenu& options, MainMenu& built) {
    QMenu& journal =
        *options.addMenu(Translated(QT_TRANSLATE_NOOP("carvex::MainMenu", "&Journal sentence")));
    AddCommands(journal,
                {{Command::kJournalAcs, QT_TRANSLATE_NOOP("carvex::MainMenu", "&ACS"), true},
                 {Command::kJournalRsc, QT_TRANSLATE_NOOP("carvex::MainMenu", "&RSC"), true}},
                built);
    auto* journals = new QActionGroup(&journal);
    journals->setExclusive(true);
    journals->addAction(built.commands[Command::kJournalAcs]);
    journals->addAction(built.commands[Command::kJournalRsc]);
}

void AddOptionsMenu(QMenuBar& bar, MainMenu& built) {
    QMenu& options = *bar.addMenu(Translated(QT_TRANSLATE_NOOP("carvex::MainMenu", "&Options")));
    AddCommands(
        options,
        {{Command::kCalcThirds, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Calculate 1/3 and 2/3"),
          true},
         {Command::kMinimizeErrorSum,
          QT_TRANSLATE_NOOP("carvex::MainMenu", "&Minimise the sum of errors"), true},
         {Command::kIgnoreCase, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Ignore letter case"), true},
         {Command::kWaterOnAtStart, QT_TRANSLATE_NOOP("carvex::MainMenu", "Check &Water at start"),
          true},
         {Command::kShowBestThree, QT_TRANSLATE_NOOP("carvex::MainMenu", "Show the &three best"),
          true}},
        built);
    AddStyleMenu(options, built);
    options.addSeparator();
    AddCommands(
        *options.addMenu(Translated(QT_TRANSLATE_NOOP("carvex::MainMenu", "&Edit cvx.dat"))),
        {{Command::kEditElements, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Elements"), false},
         {Command::kEditAbbreviations, QT_TRANSLATE_NOOP("carvex::MainMenu", "A&bbreviations"),
          false},
         {Command::kEditSolvents, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Solvents"), false}},
        built);
    AddCommands(
        options,
        {kSeparator,
         {Command::kFitMap, QT_TRANSLATE_NOOP("carvex::MainMenu", "Fit m&ap..."), false},
         {Command::kFitSettings, QT_TRANSLATE_NOOP("carvex::MainMenu", "Fit &settings..."), false}},
        built);
    AddJournalMenu(options, built);
    AddCommands(options,
                {kSeparator,
                 {Command::kBatchCalculation,
                  QT_TRANSLATE_NOOP("carvex::MainMenu", "&Batch calculation..."), false}},
                built);
}

// Keys for the commands reached for most; the menus show them beside their texts. A field that
// binds the same key itself (Ctrl+A) keeps it: both do the same.
void BindKeys(MainMenu& built) {
    for (const auto& [command, key] :
         {std::pair{Command::kSaveResults, QKeySequence(Qt::CTRL | Qt::Key_S)},
          std::pair{Command::kExit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
          std::pair{Command::kRedo, QKeySequence(Qt::CTRL | Qt::Key_Y)},
          std::pair{Command::kSelectAll, QKeySequence(Qt::CTRL | Qt::Key_A)},
          std::pair{Command::kOpenBatchFile, QKeySequence(Qt::CTRL | Qt::Key_O)},
          std::pair{Command::kHelpContents, QKeySequence(Qt::Key_F1)}}) {
        built.commands[command]->setShortcut(key);
    }
}

}  // namespace

MainMenu BuildMainMenu(QMenuBar& bar) {
    MainMenu built;
    AddFileMenu(bar, built);
    AddEditMenu(bar, built);
    AddOptionsMenu(bar, built);
    AddCommands(
        *bar.addMenu(Translated(QT_TRANSLATE_NOOP("carvex::MainMenu", "&Help"))),
        {{Command::kHelpContents, QT_TRANSLATE_NOOP("carvex::MainMenu", "Carvex &help"), false},
         {Command::kOnlineHelp, QT_TRANSLATE_NOOP("carvex::MainMenu", "&Online help"), false},
         kSeparator,
         {Command::kAbout, QT_TRANSLATE_NOOP("carvex::MainMenu", "&About Carvex"), false}},
        built);
    BindKeys(built);
    return built;
}

void ListRecentFiles(MainMenu& menu, const std::vector<std::string>& files) {
    QMenu& recent = *menu.recent;
    QAction* clear = menu.commands.at(Command::kClearRecentFiles);
    for (QAction* action : recent.actions()) {
        if (action->data().typeId() == QMetaType::QString) {
            recent.removeAction(action);
            action->deleteLater();
        }
    }
    QAction* separator = recent.actions().constFirst();
    int number = 0;
    for (const std::string& file : files) {
        const QString path = QString::fromStdString(file);
        // A & in a path is a letter, not a mnemonic.
        QString text = QStringLiteral("&%1 ").arg(++number) + QString(path).replace("&", "&&");
        auto* action = new QAction(text, &recent);
        action->setData(path);
        action->setToolTip(path);
        recent.insertAction(separator, action);
    }
    clear->setEnabled(!files.empty());
    recent.menuAction()->setEnabled(!files.empty());
}

MenuChoice ChoiceOf(const QAction& action) {
    if (action.data().typeId() == QMetaType::QString) {
        return {MenuChoice::Kind::kRecentFile, Command::kExit, ReportStyle::kAll,
                action.data().toString().toStdString()};
    }
    const int data = action.data().toInt();
    if (data >= kStyleDataBase) {
        return {MenuChoice::Kind::kStyle,
                Command::kExit,
                static_cast<ReportStyle>(data - kStyleDataBase),
                {}};
    }
    return {MenuChoice::Kind::kCommand, static_cast<Command>(data), ReportStyle::kAll, {}};
}

}  // namespace carvex
