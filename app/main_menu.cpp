#include "app/main_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace carvex {
namespace {

struct MenuItem {
    int id;  // 0: a separator
    const char* text;
    bool checkable;
};

class MenuBuilder {
  public:
    explicit MenuBuilder(std::map<int, QAction*>& actions) : m_actions(actions) {}

    void add(QMenu& menu, std::initializer_list<MenuItem> items, QActionGroup* group = nullptr) {
        for (const MenuItem& item : items) {
            if (item.id == 0) {
                menu.addSeparator();
                continue;
            }
            QAction* action = menu.addAction(QString::fromUtf8(item.text));
            action->setData(item.id);
            action->setCheckable(item.checkable);
            if (group != nullptr) {
                group->addAction(action);
            }
            m_actions[item.id] = action;
        }
    }

  private:
    std::map<int, QAction*>& m_actions;
};

}  // namespace

std::map<int, QAction*> BuildMainMenu(QMenuBar& bar) {
    std::map<int, QAction*> actions;
    MenuBuilder builder(actions);

    builder.add(
        *bar.addMenu(QString::fromUtf8("ファイル(&F)")),
        {{kSaveResults, "結果の記録(&S)", false}, {0, "", false}, {kExit, "終了(&X)", false}});
    builder.add(*bar.addMenu(QString::fromUtf8("編集(&E)")),
                {{kUndo, "元に戻す(&U)\tCtrl+Z", false},
                 {0, "", false},
                 {kCut, "切り取り(&T)\tCtrl+X", false},
                 {kCopy, "コピー(&C)\tCtrl+C", false},
                 {kPaste, "貼り付け(&P)\tCtrl+V", false},
                 {kDelete, "削除(&D)\tCtrl+D", false}});

    QMenu& options = *bar.addMenu(QString::fromUtf8("オプション"));
    builder.add(options, {{kCalcThirds, "1/3、2/3を計算する", true},
                          {kMinimizeErrorSum, "誤差の和を最小にする", true},
                          {kIgnoreCase, "大文字と小文字を区別しない", true},
                          {kWaterOnAtStart, "起動時にWaterのチェックをONにする", true},
                          {kShowBestThree, "誤差の小さなものを3個表示する", true}});
    QMenu& display = *options.addMenu(QString::fromUtf8("表示"));
    auto* styles = new QActionGroup(&display);
    styles->setExclusive(true);
    builder.add(display,
                {{kStyleAll, "すべて", true},
                 {kStyleAcsPharm, "ACS方式+日本薬学会方式", true},
                 {kStyleAcs, "ACS方式", true},
                 {kStylePharm, "日本薬学会方式", true},
                 {kStyleChem, "日本化学会方式", true}},
                styles);
    options.addSeparator();
    builder.add(*options.addMenu(QString::fromUtf8("cvx.datの編集")),
                {{kEditElements, "元素の編集", false},
                 {kEditAbbreviations, "略号の編集", false},
                 {kEditSolvents, "溶媒の編集", false}});
    builder.add(options, {{0, "", false}, {kBatchCalculation, "バッチ計算", false}});

    builder.add(*bar.addMenu(QString::fromUtf8("ヘルプ(&H)")),
                {{kOnlineHelp, "オンラインヘルプ(&H)", false},
                 {0, "", false},
                 {kAbout, "バージョン情報(&A)", false}});
    return actions;
}

}  // namespace carvex
