#pragma once

#include <QObject>
#include <QPointer>
#include <QTextCursor>

#include "app/main_menu.h"

class QWidget;

namespace carvex {

// The Edit menu's commands (Undo, Redo, Cut, Copy, Paste, Delete, Select All), acting on the
// field or box the user was in: the focused one, or the one the menu bar took the focus from
// (Alt+E), with its selection as it was then.
class EditCommands : public QObject {
    Q_OBJECT
  public:
    explicit EditCommands(QObject* parent = nullptr);

    // Watches a field or a box, to know when the menu bar takes the focus from it.
    void watch(QWidget& field);
    void run(Command command);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The field an Edit command acts on, its selection put back; null when there is none.
    QWidget* target();

    // The field that lost the focus to the menu bar, and its selection then.
    struct MenuField {
        QPointer<QWidget> widget;
        int selectionStart = -1;
        int selectionLength = 0;
        int cursorPosition = 0;
        QTextCursor textCursor;
    };
    MenuField m_menuField;
};

}  // namespace carvex
