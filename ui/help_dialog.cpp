#include "ui/help_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace carvex {

HelpDialog::HelpDialog(QWidget* parent) : QDialog(parent), m_page(new QTextBrowser(this)) {
    setWindowTitle(tr("Carvex 3 - Help"));
    setSizeGripEnabled(true);
    // The page of the window's language: the translation names its file.
    //: The help page's language code: ja for the Japanese help.
    QFile file(QStringLiteral(":/help/carvex-help.%1.md").arg(tr("en")));
    if (file.open(QIODevice::ReadOnly)) {
        m_page->setMarkdown(QString::fromUtf8(file.readAll()));
        m_loaded = true;
    } else {
        m_page->setPlainText(tr("The help page could not be read: %1").arg(file.errorString()));
    }
    m_page->setOpenExternalLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page, 1);
    layout->addWidget(buttons);
    const int line = fontMetrics().lineSpacing();
    resize(46 * fontMetrics().averageCharWidth() + 12 * line, 30 * line);
}

}  // namespace carvex
