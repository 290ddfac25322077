#pragma once

#include <QDialog>
#include <QWidget>
#include <memory>

namespace Ui {
class AboutBox;
}

namespace carvex {

class DialogService;

// The home page address drawn as a link (blue, underlined, "system" font); a click anywhere on
// it opens the page in the browser.
class LinkLabel : public QWidget {
    Q_OBJECT
  public:
    explicit LinkLabel(QWidget* parent = nullptr);

    void setLink(const QString& address, DialogService* dialogs);
    const QString& address() const { return m_address; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QString m_address;
    DialogService* m_dialogs = nullptr;
};

// The about box: the version, our notice, the latest version when the check answered, and the home
// page. OK and Enter close it; Esc does not, and it has no close button.
class AboutBox : public QDialog {
    Q_OBJECT
  public:
    AboutBox(const QString& text, const QString& homePage, DialogService& dialogs,
             QWidget* parent = nullptr);
    ~AboutBox() override;

    Ui::AboutBox& form() { return *m_ui; }

  private:
    std::unique_ptr<Ui::AboutBox> m_ui;
};

}  // namespace carvex
