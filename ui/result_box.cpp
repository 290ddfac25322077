#include "ui/result_box.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QTextCursor>
#include <QTextDocument>

#include "core/text/line_ends.h"
#include "core/text/messages.h"
#include "ui/text_box.h"
#include "ui/window_language.h"

namespace carvex {
namespace {

// The results as the box holds them: a paragraph a report block, its lines joined by line
// separators, and a paragraph break where a block ends (the second of two line ends). The box
// keeps a record for every paragraph, so this takes a fraction of the memory of a paragraph a
// line; its text reads back with a line feed for each (QTextDocument::toPlainText).
QString BoxText(const std::string& crLfText) {
    QString text = QString::fromStdString(WithLineFeeds(crLfText));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n')) {
            const bool blockEnd = i > 0 && text[i - 1] == QChar::LineSeparator;
            text[i] = blockEnd ? QChar::ParagraphSeparator : QChar::LineSeparator;
        }
    }
    return text;
}

}  // namespace

ResultBox::ResultBox(QWidget* parent) : QPlainTextEdit(parent), m_note(new QLabel(this)) {
    // Every change of the text is noted, so the user's edits are found without reading it;
    // the program's own changes clear the note after them.
    connect(document(), &QTextDocument::contentsChanged, this, [this] { m_edited = true; });
    m_note->setTextFormat(Qt::PlainText);
    m_note->setForegroundRole(QPalette::PlaceholderText);
    m_note->setContentsMargins(4, 2, 4, 2);
    m_note->hide();
    placeNote();
}

QString ResultBox::olderResultsNote() const {
    return m_note->isHidden() ? QString() : m_note->accessibleName();
}

void ResultBox::showResults(const ResultHistory& results) {
    const std::size_t shown = results.newestLength(m_shownBound);
    setPlainText(BoxText(results.slice(0, shown)));
    m_edited = false;
    setShown(shown, results.size());
}

void ResultBox::applyChange(const ResultChange& change, const ResultHistory& results) {
    if (change.added.empty() && change.dropped.empty()) {
        return;
    }
    const ShownChange shown = ShowChange(results, change, shownBytes(), m_shownBound);
    QTextDocument& text = *document();
    // Off and on again: the undo history goes, as with any new text the program shows.
    text.setUndoRedoEnabled(false);
    // Two edits, not one edit block: a block's change would span the whole text, from the top
    // to the bottom, and the box would lay all of it out again.
    QTextCursor cursor(&text);
    if (!shown.removed.empty()) {
        // Positions count UTF-16 units, as the box holds its text; the last position is the
        // end of the document's final paragraph.
        const int end = text.characterCount() - 1;
        cursor.setPosition(std::max(0, end - static_cast<int>(BoxText(shown.removed).size())));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.setPosition(0);
    cursor.insertText(BoxText(shown.added));
    text.setUndoRedoEnabled(true);
    m_edited = false;
    moveCursor(QTextCursor::Start);
    setShown(shown.shown, results.size());
}

void ResultBox::takeUserEdits(ResultHistory& results) {
    if (!m_edited) {
        return;
    }
    const std::string text = ReadCrLfText(*this);
    results.replaceNewest(shownBytes(), text);
    m_edited = false;
    setShown(std::min(text.size(), results.size()), results.size());
}

void ResultBox::setShown(std::size_t shown, std::size_t total) {
    m_shown = shown;
    m_hidden = total - shown;
    m_note->setVisible(m_hidden > 0);
    placeNote();
}

QSize ResultBox::sizeHint() const {
    return {QPlainTextEdit::sizeHint().width(), minimumHeight()};
}

void ResultBox::placeNote() {
    // One line at the foot of the box, under the text and beside the scroll bar, so the box
    // keeps its room for the results; the whole note is its tool tip where it does not fit.
    const QString note = m_hidden > 0 ? Shown(messages::OlderResultsNotShown(m_hidden)) : QString();
    const QMargins margins = m_note->contentsMargins();
    const int height =
        m_note->isHidden() ? 0 : m_note->fontMetrics().height() + margins.top() + margins.bottom();
    setViewportMargins(0, 0, 0, height);
    // Three lines of results at the least, with the note under them.
    setMinimumHeight(3 * fontMetrics().lineSpacing() + 2 * frameWidth() + height);
    const QRect text = viewport()->geometry();
    m_note->setGeometry(text.left(), text.bottom() + 1, text.width(), height);
    const int room = std::max(0, text.width() - margins.left() - margins.right());
    m_note->setText(m_note->fontMetrics().elidedText(note, Qt::ElideRight, room));
    m_note->setToolTip(m_note->text() == note ? QString() : note);
    m_note->setAccessibleName(note);
}

void ResultBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    placeNote();
}

void ResultBox::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::LanguageChange || type == QEvent::FontChange ||
        type == QEvent::StyleChange) {
        placeNote();
    }
}

bool MoveResults(ResultBox& left, ResultBox& shown) {
    if (!shown.document()->isEmpty()) {
        // The text of the page shown stands for the part of the results the box left showed.
        shown.m_edited = true;
        shown.setShown(left.m_shown, left.m_shown + left.m_hidden);
        left.clear();
        left.setShown(0, 0);
        return false;
    }
    QLayout& leftLayout = *left.parentWidget()->layout();
    QLayout& shownLayout = *shown.parentWidget()->layout();
    // Each box takes the other's place in its layout (and its stretch); the layout hands back
    // the item it held the box in.
    QWidget stand;
    delete leftLayout.replaceWidget(&left, &stand);
    delete shownLayout.replaceWidget(&shown, &left);
    delete leftLayout.replaceWidget(&stand, &shown);
    left.show();
    shown.show();
    return true;
}

}  // namespace carvex
