#pragma once

#include <QLabel>

namespace carvex {

// The status line under the pages: what the last action came to. Long texts wrap onto more
// lines, up to four, and the line grows to show them; a text longer still shows its start and
// holds the whole as its tool tip. The text can be selected and copied.
class StatusLine : public QLabel {
    Q_OBJECT
  public:
    explicit StatusLine(QWidget* parent = nullptr);

    void say(const QString& text);
    QString said() const { return m_text; }

    static constexpr int kMaxLines = 4;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Fits the text to the width: as many lines as it needs, up to kMaxLines.
    void fit();

    QString m_text;
};

}  // namespace carvex
