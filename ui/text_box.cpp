#include "ui/text_box.h"

#include <QPlainTextEdit>

#include "core/text/limits.h"
#include "core/text/line_ends.h"
#include "core/text/text_limits.h"

namespace carvex {

void ShowCrLfText(QPlainTextEdit& box, const std::string& text) {
    box.setPlainText(QString::fromStdString(WithLineFeeds(text)));
}

std::string ReadCrLfText(const QPlainTextEdit& box) {
    const std::string text = box.toPlainText().toStdString();
    std::string withCrLf;
    withCrLf.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\0') {
            continue;  // the result log ends with the one zero byte of its own
        }
        if (c == '\n') {
            withCrLf += '\r';
        }
        withCrLf += c;
    }
    return std::string(CutAtCharacterBoundary(withCrLf, kMaxResultTextLength));
}

}  // namespace carvex
