#include "app/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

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

void AddCommands(QMenu& menu, std::initializer_list<CommandItem> items, MainMenu& built) {
    for (const CommandItem& item : items) {
        if (item.text == nullptr) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromUtf8(item.text));
        action->setData(static_cast<int>(item.command));
        action->setCheckable(item.checkable);
        built.commands[item.command] = action;
    }
}

constexpr CommandItem kSeparator{Command::kExit, nullptr, false};

}  // namespace

MainMenu BuildMainMenu(QMenuBar& bar) {
    MainMenu built;
    AddCommands(*bar.addMenu(QString::fromUtf8("ファイル(&F)")),
                {{Command::kSaveResults, "結果の記録(&S)", false},
                 kSeparator,
                 {Command::kExit, "終了(&X)", false}},
                built);
    AddCommands(*bar.addMenu(QString::fromUtf8("編集(&E)")),
                {{Command::kUndo, "元に戻す(&U)\tCtrl+Z", false},
                 kSeparator,
                 {Command::kCut, "切り取り(&T)\tCtrl+X", false},
                 {Command::kCopy, "コピー(&C)\tCtrl+C", false},
                 {Command::kPaste, "貼り付け(&P)\tCtrl+V", false},
                 {Command::kDelete, "削除(&D)\tCtrl+D", false}},
                built);

    QMenu& options = *bar.addMenu(QString::fromUtf8("オプション"));
    AddCommands(options,
                {{Command::kCalcThirds, "1/3、2/3を計算する", true},
                 {Command::kMinimizeErrorSum, "誤差の和を最小にする", true},
                 {Command::kIgnoreCase, "大文字と小文字を区別しない", true},
                 {Command::kWaterOnAtStart, "起動時にWaterのチェックをONにする", true},
                 {Command::kShowBestThree, "誤差の小さなものを3個表示する", true}},
                built);
    QMenu& display = *options.addMenu(QString::fromUtf8("表示"));
    auto* styles = new QActionGroup(&display);
    styles->setExclusive(true);
    for (const StyleItem& item :
         {StyleItem{ReportStyle::kAll, "すべて"},
          StyleItem{ReportStyle::kAcsPharm, "ACS方式+日本薬学会方式"},
          StyleItem{ReportStyle::kAcs, "ACS方式"}, StyleItem{ReportStyle::kPharm, "日本薬学会方式"},
          StyleItem{ReportStyle::kChem, "日本化学会方式"}}) {
        QAction* action = display.addAction(QString::fromUtf8(item.text));
        action->setData(kStyleDataBase + static_cast<int>(item.style));
        action->setCheckable(true);
        styles->addAction(action);
        built.styles[item.style] = action;
    }
    options.addSeparator();
    AddCommands(*options.addMenu(QString::fromUtf8("cvx.datの編集")),
                {{Command::kEditElements, "元素の編集", false},
                 {Command::kEditAbbreviations, "略号の編集", false},
                 {Command::kEditSolvents, "溶媒の編集", false}},
                built);
    AddCommands(options, {kSeparator, {Command::kFitMap, "フィットマップ...", false}}, built);
    AddCommands(options, {kSeparator, {Command::kBatchCalculation, "バッチ計算", false}}, built);

    AddCommands(*bar.addMenu(QString::fromUtf8("ヘルプ(&H)")),
                {{Command::kOnlineHelp, "オンラインヘルプ(&H)", false},
                 kSeparator,
                 {Command::kAbout, "バージョン情報(&A)", false}},
                built);
    return built;
}

MenuChoice ChoiceOf(const QAction& action) {
    const int data = action.data().toInt();
    if (data >= kStyleDataBase) {
        return {true, Command::kExit, static_cast<ReportStyle>(data - kStyleDataBase)};
    }
    return {false, static_cast<Command>(data), ReportStyle::kAll};
}

}  // namespace carvex
