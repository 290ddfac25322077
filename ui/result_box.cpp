#include "ui/result_box.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "core/line_ends.h"
#include "ui/text_box.h"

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

// Whether the text changed since the program last put results in it. A property of the text
// itself, so it moves with the text from page to page.
constexpr char kEditedSinceShown[] = "carvexEditedSinceShown";

bool EditedSinceShown(const QTextDocument& text) {
    return text.property(kEditedSinceShown).toBool();
}

void MarkShown(QTextDocument& text) {
    text.setProperty(kEditedSinceShown, false);
}

}  // namespace

void TrackUserEdits(QPlainTextEdit& box) {
    QTextDocument* text = box.document();
    QObject::connect(text, &QTextDocument::contentsChanged, text,
                     [text] { text->setProperty(kEditedSinceShown, true); });
}

void ShowResults(QPlainTextEdit& box, const ResultHistory& results) {
    box.setPlainText(BoxText(results.text()));
    MarkShown(*box.document());
}

void ApplyResultChange(QPlainTextEdit& box, const ResultChange& change) {
    if (change.added.empty() && change.dropped.empty()) {
        return;
    }
    QTextDocument& document = *box.document();
    // Off and on again: the undo history goes, as with any new text the program shows.
    document.setUndoRedoEnabled(false);
    // Two edits, not one edit block: a block's change would span the whole text, from the top
    // to the bottom, and the box would lay all of it out again.
    QTextCursor cursor(&document);
    if (!change.dropped.empty()) {
        // Positions count UTF-16 units, as the box holds its text; the last position is the
        // end of the document's final paragraph.
        const int end = document.characterCount() - 1;
        cursor.setPosition(std::max(0, end - static_cast<int>(BoxText(change.dropped).size())));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.setPosition(0);
    cursor.insertText(BoxText(change.added));
    document.setUndoRedoEnabled(true);
    MarkShown(document);
    box.moveCursor(QTextCursor::Start);
}

void TakeUserEdits(QPlainTextEdit& box, ResultHistory& results) {
    if (!EditedSinceShown(*box.document())) {
        return;
    }
    results.replace(ReadCrLfText(box));
    MarkShown(*box.document());
}

bool MoveResults(QPlainTextEdit& left, QPlainTextEdit& shown) {
    if (!shown.document()->isEmpty()) {
        shown.document()->setProperty(kEditedSinceShown, true);
        left.clear();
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
