#include "ui/dialog_service.h"

#include "ui/about_box.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace carvex {

QString QtDialogService::chooseFile(QWidget* owner, const FileDialogRequest& request) {
    QFileDialog dialog(owner, request.title, request.directory);
    dialog.setNameFilters(request.filters);
    dialog.selectNameFilter(request.filters.value(0));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

bool QtDialogService::askYesNo(QWidget* owner, const QString& caption, const QString& text,
                               DefaultAnswer defaultAnswer) {
    return QMessageBox::question(
               owner, caption, text, QMessageBox::Yes | QMessageBox::No,
               defaultAnswer == DefaultAnswer::kYes ? QMessageBox::Yes : QMessageBox::No) ==
           QMessageBox::Yes;
}

Answer QtDialogService::askYesNoCancel(QWidget* owner, const QString& caption,
                                       const QString& text) {
    switch (QMessageBox::question(owner, caption, text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Yes)) {
        case QMessageBox::Yes:
            return Answer::kYes;
        case QMessageBox::No:
            return Answer::kNo;
        default:
            return Answer::kCancel;
    }
}

void QtDialogService::showError(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox::critical(owner, caption, text, QMessageBox::Ok);
}

void QtDialogService::showInformation(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox::information(owner, caption, text, QMessageBox::Ok);
}

bool QtDialogService::openInBrowser(const QString& address) {
    return QDesktopServices::openUrl(QUrl(address));
}

void QtDialogService::showAbout(QWidget* owner, const QString& text, const QString& homePage) {
    AboutBox box(text, homePage, *this, owner);
    box.exec();
}

int QtDialogService::runModal(QDialog& dialog) {
    return dialog.exec();
}

}  // namespace carvex
