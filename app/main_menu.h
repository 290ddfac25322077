#pragma once

#include <map>

class QAction;
class QMenuBar;

namespace carvex {

// The command ids of the menu, as the program has always numbered them.
enum MenuCommand : int {
    kSaveResults = 1010,
    kExit = 1020,
    kUndo = 1110,
    kCut = 1120,
    kCopy = 1130,
    kPaste = 1140,
    kDelete = 1150,
    kCalcThirds = 1210,
    kMinimizeErrorSum = 1220,
    kIgnoreCase = 1230,
    kWaterOnAtStart = 1240,
    kShowBestThree = 1250,
    kStyleAll = 1261,
    kStyleAcs = 1262,
    kStylePharm = 1263,
    kStyleAcsPharm = 1264,
    kStyleChem = 1265,
    kEditElements = 1271,
    kEditAbbreviations = 1272,
    kEditSolvents = 1273,
    kBatchCalculation = 1280,
    kOnlineHelp = 1410,
    kAbout = 1420,
};

// Fills the menu bar with the menus "ファイル(&F)", "編集(&E)", "オプション" and "ヘルプ(&H)". Each
// action carries its command id as data; the texts after a tab are shown as labels only, no key
// is bound. Returns the actions by id.
std::map<int, QAction*> BuildMainMenu(QMenuBar& bar);

}  // namespace carvex
