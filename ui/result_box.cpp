#include "ui/result_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "core/line_ends.h"
#include "ui/text_box.h"

namespace carvex {
namespace {

QString Shown(const std::string& crLfText) {
    return QString::fromStdString(WithLineFeeds(crLfText));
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
    ShowCrLfText(box, results.text());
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
        cursor.setPosition(std::max(0, end - static_cast<int>(Shown(change.dropped).size())));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.setPosition(0);
    cursor.insertText(Shown(change.added));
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

void MoveResults(QPlainTextEdit& left, QPlainTextEdit& shown) {
    QTextDocument* leftText = left.document();
    QTextDocument* shownText = shown.document();
    if (!shownText->isEmpty()) {
        shownText->setProperty(kEditedSinceShown, true);
        left.clear();
        return;
    }
    // Each box owns the text it shows; a box deletes a text it owns when it gets another.
    leftText->setParent(&shown);
    shownText->setParent(&left);
    left.setDocument(shownText);
    shown.setDocument(leftText);
}

}  // namespace carvex
