#include "ui/about_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/dialog_service.h"
#include "ui_about_box.h"

namespace carvex {
namespace {

QFont LinkFont(const QFont& base) {
    QFont font(base);
    font.setFamily(QStringLiteral("system"));
    font.setUnderline(true);
    return font;
}

}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setFont(LinkFont(font()));
}

void LinkLabel::setLink(const QString& address, DialogService* dialogs) {
    m_address = address;
    m_dialogs = dialogs;
    update();
}

QSize LinkLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(m_address) + 4, fontMetrics().height()};
}

void LinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    // The theme's own link colour, readable on a dark theme as on a light one.
    painter.setPen(palette().color(QPalette::Link));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, m_address);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_dialogs != nullptr) {
        m_dialogs->openInBrowser(m_address);
    }
}

AboutBox::AboutBox(const QString& text, const QString& homePage, DialogService& dialogs,
                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::AboutBox>()) {
    m_ui->setupUi(this);
    // The received version is the server's text: shown as it is, never as markup.
    m_ui->aboutText->setTextFormat(Qt::PlainText);
    m_ui->aboutText->setText(text);
    m_ui->link->setLink(homePage, &dialogs);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    m_ui->okButton->setFocus();
}

AboutBox::~AboutBox() = default;

}  // namespace carvex
