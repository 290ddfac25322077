#pragma once

#include <map>

#include "core/options.h"

class QAction;
class QMenuBar;

namespace carvex {

// What a menu item does; the display style items each carry their ReportStyle instead.
enum class Command {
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
    kOnlineHelp,
    kAbout,
};

struct MainMenu {
    std::map<Command, QAction*> commands;
    std::map<ReportStyle, QAction*> styles;  // an exclusive group
};

// Fills the menu bar with the menus "ファイル(&F)", "編集(&E)", "オプション" and "ヘルプ(&H)".
// Each action carries its Command, or its ReportStyle, as data; the texts after a tab are shown
// as labels only, no key is bound.
MainMenu BuildMainMenu(QMenuBar& bar);

// What a triggered action stands for.
struct MenuChoice {
    bool isStyle = false;
    Command command = Command::kExit;
    ReportStyle style = ReportStyle::kAll;
};
MenuChoice ChoiceOf(const QAction& action);

}  // namespace carvex
