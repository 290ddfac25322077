#include "ui/status_line.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QTextLayout>

namespace carvex {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setContentsMargins(3, 1, 3, 1);
    fit();
}

namespace {

// A record's text quoted from a file may hold control characters: written as \x1b or \u009b
// they show what is there, where a label would draw nothing or break the line. The program's
// own line breaks stay.
QString WithControlsShown(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\n' || !(code < 0x20 || (code >= 0x7F && code <= 0x9F))) {
            shown += c;
        } else {
            shown += code < 0x80 ? QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'))
                                 : QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        }
    }
    return shown;
}

}  // namespace

void StatusLine::say(const QString& text) {
    m_text = WithControlsShown(text);
    fit();
    // Screen readers hear the whole text each time it is said, the same words again too.
    if (accessibleName() == m_text) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    } else {
        setAccessibleName(m_text);
    }
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (event->oldSize().width() != event->size().width()) {
        fit();
    }
}

void StatusLine::fit() {
    const int width = std::max(1, contentsRect().width());
    const QFontMetrics metrics = fontMetrics();
    // Lay the text out as the label wraps it, to know where the fourth line ends.
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);  // as the label wraps
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    int shownLength = static_cast<int>(m_text.size());
    bool overflows = false;  // a word wider than the line (a long path) is cut at the edge
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        overflows = overflows || line.naturalTextWidth() > width;
        if (++lines == kMaxLines) {
            shownLength = line.textStart() + line.textLength();
        }
    }
    layout.endLayout();
    QString shown = m_text;
    if (lines > kMaxLines) {
        // The start of the text and an ellipsis; the whole shows as the tool tip.
        shown = m_text.left(std::max(0, shownLength - 2)) + QChar(0x2026);
    }
    setText(shown);
    setToolTip(lines > kMaxLines || overflows ? m_text : QString());
    // Exactly the lines it shows: the status bar would otherwise take the label's own wish,
    // laid out for a width it does not have.
    setFixedHeight(std::min(std::max(lines, 1), kMaxLines) * metrics.lineSpacing() +
                   contentsMargins().top() + contentsMargins().bottom());
}

}  // namespace carvex
