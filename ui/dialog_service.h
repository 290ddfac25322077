#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace carvex {

// Which button Enter presses in a question: No where Yes would do harm that is hard to undo.
enum class DefaultAnswer { kYes, kNo };

// The answer to a question that can also be called off.
enum class Answer { kYes, kNo, kCancel };

// What a file dialog asks for.
struct FileDialogRequest {
    QString title;
    QStringList filters;    // "text(*.txt)", ...; the first is selected
    QString defaultSuffix;  // appended to a name typed without an extension
    QString directory;      // empty: the platform's choice
    bool save = false;      // Save As (asks before overwriting) or Open (the file must exist)
};

// Every modal question the program asks, and every page it opens in the browser, goes through
// here, so tests can answer without a person.
class DialogService {
  public:
    virtual ~DialogService() = default;

    // The chosen file, or an empty text when the user cancelled.
    virtual QString chooseFile(QWidget* owner, const FileDialogRequest& request) = 0;
    // Yes/No question with the question icon; true for Yes.
    virtual bool askYesNo(QWidget* owner, const QString& caption, const QString& text,
                          DefaultAnswer defaultAnswer) = 0;
    bool askYesNo(QWidget* owner, const QString& caption, const QString& text) {
        return askYesNo(owner, caption, text, DefaultAnswer::kYes);
    }
    // Yes/No/Cancel question with the question icon, Yes the default; Escape is Cancel.
    virtual Answer askYesNoCancel(QWidget* owner, const QString& caption, const QString& text) = 0;
    // Message with the error icon and an OK button.
    virtual void showError(QWidget* owner, const QString& caption, const QString& text) = 0;
    // Message with the information icon and an OK button.
    virtual void showInformation(QWidget* owner, const QString& caption, const QString& text) = 0;
    // Opens a web page in the user's browser; false when no browser could be started.
    virtual bool openInBrowser(const QString& address) = 0;
    // The modal about box with its text and the home page link.
    virtual void showAbout(QWidget* owner, const QString& text, const QString& homePage) = 0;
    // Runs a prepared modal dialog (a table editor) to its end; its result code.
    virtual int runModal(QDialog& dialog) = 0;
};

// The real dialogs of the platform.
class QtDialogService : public DialogService {
  public:
    QString chooseFile(QWidget* owner, const FileDialogRequest& request) override;
    using DialogService::askYesNo;
    bool askYesNo(QWidget* owner, const QString& caption, const QString& text,
                  DefaultAnswer defaultAnswer) override;
    Answer askYesNoCancel(QWidget* owner, const QString& caption, const QString& text) override;
    void showError(QWidget* owner, const QString& caption, const QString& text) override;
    void showInformation(QWidget* owner, const QString& caption, const QString& text) override;
    bool openInBrowser(const QString& address) override;
    void showAbout(QWidget* owner, const QString& text, const QString& homePage) override;
    int runModal(QDialog& dialog) override;
};

}  // namespace carvex
