#include "ui/table_editor.h"

#include <QCursor>
#include <QKeyEvent>
#include <QTimer>

#include "core/text/limits.h"
#include "core/text/messages.h"
#include "core/text/table_messages.h"
#include "core/text/text_limits.h"
#include "ui/dialog_service.h"
#include "ui/text_box.h"
#include "ui/window_language.h"
#include "ui_table_editor.h"

namespace carvex {
namespace {

constexpr int kFocusDelayMilliseconds = 20;

QString CaptionOf(TableKind kind) {
    switch (kind) {
        case TableKind::kElements:
            return TableEditor::tr("Edit elements");
        case TableKind::kAbbreviations:
            return TableEditor::tr("Edit abbreviations");
        case TableKind::kSolvents:
            break;
    }
    return TableEditor::tr("Edit solvents");
}

// The first lines left out, each cut to a readable length, and how many there are.
Message LeftOutQuestion(const std::vector<TableEdit::LeftOut>& leftOut) {
    constexpr std::size_t kListed = 20;
    constexpr std::size_t kShownLength = 80;
    std::vector<Message> listed;
    for (std::size_t i = 0; i < leftOut.size() && i < kListed; ++i) {
        const std::string_view text = leftOut[i].text;
        const std::string_view shown = CutAtCharacterBoundary(text, kShownLength);
        listed.push_back(messages::OnLine(
            leftOut[i].line,
            messages::LineAndRule(
                Message::Verbatim(std::string(shown) + (shown.size() < text.size() ? "..." : "")),
                leftOut[i].rule)));
    }
    return messages::LinesLeftOut(listed, leftOut.size());
}

}  // namespace

TableEditor::TableEditor(TableKind kind, const std::string& text, const ElementTable& elements,
                         bool ignoreCase, DialogService& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::TableEditor>()),
      m_kind(kind),
      m_elements(elements),
      m_ignoreCase(ignoreCase),
      m_dialogs(dialogs) {
    m_ui->setupUi(this);
    setWindowTitle(CaptionOf(kind));
    ShowCrLfText(*m_ui->tableText, text);
    m_shownText = ReadCrLfText(*m_ui->tableText);
    m_ui->tableText->installEventFilter(this);
    connect(m_ui->okButton, &QPushButton::clicked, this, &TableEditor::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &TableEditor::reject);
    // The text gets the focus once the dialog is up, and the pointer stays where it was.
    m_savedCursorPos = QCursor::pos();
    QTimer::singleShot(kFocusDelayMilliseconds, this, [this] {
        m_ui->tableText->setFocus();
        QCursor::setPos(m_savedCursorPos);
    });
}

TableEditor::~TableEditor() = default;

bool TableEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->tableText && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            m_ui->tableText->insertPlainText(QStringLiteral("\t"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TableEditor::accept() {
    // Lines come back with CR LF, as the table shows them, so a line's length is what it was.
    TableEdit edit = ReadTableText(m_kind, ReadCrLfText(*m_ui->tableText));
    if (const auto unreadable = UnreadableFormula(m_kind, edit, m_elements, m_ignoreCase)) {
        m_dialogs.showError(this, QStringLiteral("Carvex 3"), Shown(*unreadable));
        m_ui->tableText->setFocus();
        return;  // back to the editor, the text as the user left it
    }
    if (!edit.leftOut.empty() &&
        !m_dialogs.askYesNo(this, QStringLiteral("Carvex 3"), Shown(LeftOutQuestion(edit.leftOut)),
                            DefaultAnswer::kNo)) {
        m_ui->tableText->setFocus();
        return;  // back to the editor, the text as the user left it
    }
    if (m_kind == TableKind::kElements && !ElementListIsUsable(edit.elements) &&
        // Enter must not save a list the program cannot compute with.
        !m_dialogs.askYesNo(
            this, QStringLiteral("Carvex 3"),
            tr("Carvex needs carbon (6) first and hydrogen (1) second in the element list, and "
               "nitrogen (7) and oxygen (8) in it; without them every analysis gives wrong "
               "figures.\n\nSave this list anyway?"),
            DefaultAnswer::kNo)) {
        m_ui->tableText->setFocus();
        return;  // back to the editor, nothing changed
    }
    if (edit.capacityExceeded) {
        m_dialogs.showError(nullptr, QStringLiteral("Error!!"),
                            QString::fromLatin1(RulesOf(m_kind).capacityMessage));
    }
    m_edit = std::move(edit);
    QDialog::accept();
}

// Cancel, Escape or the close button: edits are thrown away only when the user says so (Enter
// answers No and keeps them).
void TableEditor::reject() {
    if (ReadCrLfText(*m_ui->tableText) != m_shownText &&
        !m_dialogs.askYesNo(this, QStringLiteral("Carvex 3"),
                            tr("Throw away the changes to this table?"), DefaultAnswer::kNo)) {
        m_ui->tableText->setFocus();
        return;
    }
    QDialog::reject();
}

}  // namespace carvex
