#pragma once

#include <QDialog>

class QTextBrowser;

namespace carvex {

// The help that ships with the program: how the window is used and how the verdict reads, in
// the window's language. Where the page cannot be read, the dialog says so instead.
class HelpDialog : public QDialog {
    Q_OBJECT
  public:
    explicit HelpDialog(QWidget* parent = nullptr);

    bool loaded() const { return m_loaded; }
    const QTextBrowser& page() const { return *m_page; }

  private:
    QTextBrowser* m_page;
    bool m_loaded = false;
};

}  // namespace carvex
