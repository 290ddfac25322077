#pragma once

class QWidget;

namespace carvex {

// The Edit menu's Delete and Ctrl+D: remove the selected text of an editable field or box.
// Without a selection nothing is deleted (the key never deletes a character); other controls
// and read-only text are left alone.
void DeleteSelection(QWidget* control);

// The text field a control edits: an editable list's own field (the list holds the focus for
// it), else the control itself.
QWidget* TextFieldOf(QWidget* control);

}  // namespace carvex
