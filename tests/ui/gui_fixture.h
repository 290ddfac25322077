#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/carvex_program.h"
#include "ui/dialog_service.h"

namespace carvex::testing {

// Answers the program's dialogs as a test tells it to. A dialog nobody expected is recorded
// (and answered with Cancel, No or nothing) so the test fails instead of hanging.
class FakeDialogs : public DialogService {
  public:
    std::deque<QString> files;       // answers to file dialogs; empty text = Cancel
    std::deque<bool> answers;        // answers to Yes/No questions
    QStringList defaultNoQuestions;  // the questions where Enter answers No
    // Answers to Yes/No/Cancel questions; when none is left, the next of `answers` (Yes or No).
    std::deque<Answer> threeWayAnswers;
    QStringList errors;         // "caption|text" of every error shown and not yet taken
    QStringList questions;      // "caption|text" of every question asked
    QStringList browsed;        // addresses opened in the browser
    bool browserStarts = true;  // false: as on a machine where no browser can be started
    QStringList abouts;         // texts of the about boxes shown
    QStringList informations;   // "caption|text" of every information shown
    // Plays the user's part in the next modal dialogs (the table editors), one each.
    std::deque<std::function<void(QDialog&)>> modal;
    std::deque<FileDialogRequest> fileRequests;
    QStringList unexpected;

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

    // The errors shown since the last call; a test checks them through here.
    QStringList takeErrors();
    // Why the test must fail: a dialog nobody expected, an error nobody checked, or an answer
    // nobody asked for. Empty when all is as the test planned.
    QStringList leftOver() const;
};

// A program directory of its own (a copy of a data file, no settings file unless given) and the
// program started in it.
class GuiFixture {
  public:
    // The data file is the whole-weights one of the test data (C 12, H 1, N 14, O 16, Cl 35.5;
    // solvents none, MeOH, MeCN, CHCl3) unless another is named.
    explicit GuiFixture(const char* settings = nullptr, const std::string& dataFile = {});
    // Fails the running test for whatever the dialogs were left with.
    ~GuiFixture();

    bool start();
    MainWindow& window() { return *m_program->window(); }
    ProgramState& state() { return m_program->state(); }
    CarvexProgram& program() { return *m_program; }
    std::filesystem::path directory() const;
    std::filesystem::path file(const std::string& name) const { return directory() / name; }

    FakeDialogs dialogs;

  private:
    QTemporaryDir m_directory;
    std::unique_ptr<CarvexProgram> m_program;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace carvex::testing

// One program per test class, on the offscreen platform unless the environment names another.
#define CARVEX_GUI_TEST_MAIN(TestClass)                       \
    int main(int argc, char** argv) {                         \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
            qputenv("QT_QPA_PLATFORM", "offscreen");          \
        }                                                     \
        QApplication application(argc, argv);                 \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
