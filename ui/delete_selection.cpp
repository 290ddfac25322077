#include "ui/delete_selection.h"

#include <QComboBox>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace carvex {

void DeleteSelection(QWidget* control) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        if (!line->isReadOnly() && line->hasSelectedText()) {
            line->del();
        }
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        if (!box->isReadOnly()) {
            box->textCursor().removeSelectedText();
        }
    }
}

QWidget* TextFieldOf(QWidget* control) {
    if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && list->isEditable()) {
        return list->lineEdit();
    }
    return control;
}

}  // namespace carvex
