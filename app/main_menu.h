#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/chemistry/options.h"

class QAction;
class QMenu;
class QMenuBar;

namespace carvex {

// What a menu item does; the display style items each carry their ReportStyle instead.
enum class Command {
    kOpenBatchFile,
    kCheckAnalyses,
    kClearRecentFiles,
    kSaveResults,
    kExit,
    kUndo,
    kRedo,
    kCut,
    kCopy,
    kPaste,
    kDelete,
    kSelectAll,
    kCalcThirds,
    kMinimizeErrorSum,
    kIgnoreCase,
    kWaterOnAtStart,
    kShowBestThree,
    kEditElements,
    kEditAbbreviations,
    kEditSolvents,
    kBatchCalculation,
    kFitMap,
    kJournalAcs,
    kJournalRsc,
    kFitSettings,
    kHelpContents,
    kOnlineHelp,
    kAbout,
};

struct MainMenu {
    std::map<Command, QAction*> commands;
    std::map<ReportStyle, QAction*> styles;  // an exclusive group
    // File > Open recent: the batch files run last, above its Clear item (kClearRecentFiles).
    QMenu* recent = nullptr;
};

// Fills the menu bar with the menus "ファイル(&F)", "編集(&E)", "オプション(&O)" and "ヘルプ(&H)",
// every item with a mnemonic. Each action carries its Command, or its ReportStyle, as data; the
// texts after a tab are shown as labels only, those keys are the fields' own; the keys the
// menus bind show beside their items.
MainMenu BuildMainMenu(QMenuBar& bar);

// Lists `files` (UTF-8 paths, newest first) in the Open recent menu, numbered for the keyboard,
// above its Clear item; the menu is greyed while the list is empty.
void ListRecentFiles(MainMenu& menu, const std::vector<std::string>& files);

// What a triggered action stands for: a command, a display style, or a recent file to run.
struct MenuChoice {
    enum class Kind { kCommand, kStyle, kRecentFile };
    Kind kind = Kind::kCommand;
    Command command = Command::kExit;
    ReportStyle style = ReportStyle::kAll;
    std::string recentFile;
};
MenuChoice ChoiceOf(const QAction& action);

}  // namespace carvex
