#pragma once

#include <QDialog>
#include <QPoint>
#include <memory>
#include <optional>
#include <string>

#include "core/files/table_text.h"

namespace Ui {
class TableEditor;
}

namespace carvex {

class DialogService;

// A table editor: one reference table as text, one entry a line. OK reads the text back by the
// table's rules (the capacity message once, and for the element list a warning when the program
// could not analyse with it, and a formula that cannot be read refused with its message, the text
// kept for correction); CANCEL and Esc change nothing. Tab leaves the text, Ctrl+Tab types
// a tab character.
class TableEditor : public QDialog {
    Q_OBJECT
  public:
    // `elements` and `ignoreCase` read the formulas of abbreviations and solvents.
    TableEditor(TableKind kind, const std::string& text, const ElementTable& elements,
                bool ignoreCase, DialogService& dialogs, QWidget* parent = nullptr);
    ~TableEditor() override;

    Ui::TableEditor& form() { return *m_ui; }
    // The entries read at OK; nothing before or after CANCEL.
    const std::optional<TableEdit>& edit() const { return m_edit; }

  public Q_SLOTS:
    void accept() override;
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<Ui::TableEditor> m_ui;
    TableKind m_kind;
    const ElementTable& m_elements;
    bool m_ignoreCase;
    DialogService& m_dialogs;
    std::optional<TableEdit> m_edit;
    std::string m_shownText;  // the table as the editor opened with it
    QPoint m_savedCursorPos;
};

}  // namespace carvex
