#include "app/edit_commands.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>

#include "ui/delete_selection.h"

namespace carvex {
namespace {

// Both kinds of text control offer the same commands.
template <class TextControl>
void Edit(TextControl& control, Command command) {
    switch (command) {
        case Command::kUndo:
            control.undo();
            break;
        case Command::kRedo:
            control.redo();
            break;
        case Command::kCut:
            control.cut();
            break;
        case Command::kCopy:
            control.copy();
            break;
        case Command::kPaste:
            control.paste();
            break;
        case Command::kSelectAll:
            control.selectAll();
            break;
        default:
            break;
    }
}

}  // namespace

EditCommands::EditCommands(QObject* parent) : QObject(parent) {}

void EditCommands::watch(QWidget& field) {
    field.installEventFilter(this);
}

bool EditCommands::eventFilter(QObject* watched, QEvent* event) {
    // Opening the menu bar from the keyboard (Alt+E) takes the focus from the field, which then
    // drops its selection; the Edit commands act on that field and that selection. What the
    // user does in the field afterwards makes the memory stale.
    // An editable solvent list holds the focus for its own text field.
    QWidget* const field = TextFieldOf(qobject_cast<QWidget*>(watched));
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) &&
        field == m_menuField.widget) {
        m_menuField = {};
    }
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
        if (auto* line = qobject_cast<QLineEdit*>(field)) {
            m_menuField = {
                line, line->selectionStart(), line->selectionLength(), line->cursorPosition(), {}};
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(field)) {
            m_menuField = {box, 0, 0, 0, box->textCursor()};
        }
    }
    return QObject::eventFilter(watched, event);
}

QWidget* EditCommands::target() {
    QWidget* focus = TextFieldOf(QApplication::focusWidget());
    const bool editable = qobject_cast<QLineEdit*>(focus) != nullptr ||
                          qobject_cast<QPlainTextEdit*>(focus) != nullptr;
    if (editable && focus != m_menuField.widget) {
        return focus;
    }
    // The field the menu bar took the focus from (it may have it back already), with its
    // selection as it was.
    const MenuField remembered = std::exchange(m_menuField, MenuField{});
    if (auto* line = qobject_cast<QLineEdit*>(remembered.widget.data())) {
        if (remembered.selectionStart >= 0) {
            line->setSelection(remembered.selectionStart, remembered.selectionLength);
        } else {
            line->setCursorPosition(remembered.cursorPosition);
        }
        return line;
    }
    if (auto* box = qobject_cast<QPlainTextEdit*>(remembered.widget.data())) {
        box->setTextCursor(remembered.textCursor);
        return box;
    }
    return editable ? focus : nullptr;
}

void EditCommands::run(Command command) {
    QWidget* field = target();
    if (command == Command::kDelete) {
        DeleteSelection(field);
    } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
        Edit(*line, command);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(field)) {
        Edit(*box, command);
    }
}

}  // namespace carvex
