#include "tests/ui/gui_fixture.h"

#include <fstream>
#include <iterator>

namespace carvex::testing {

namespace {

QString Describe(const QString& caption, const QString& text) {
    return caption + "|" + text;
}

}  // namespace

QString FakeDialogs::chooseFile(QWidget*, const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (files.empty()) {
        unexpected << "file dialog " + request.title;
        return {};
    }
    const QString answer = files.front();
    files.pop_front();
    return answer;
}

Answer FakeDialogs::askYesNoCancel(QWidget* owner, const QString& caption, const QString& text) {
    if (threeWayAnswers.empty()) {
        return askYesNo(owner, caption, text) ? Answer::kYes : Answer::kNo;
    }
    questions << Describe(caption, text);
    const Answer answer = threeWayAnswers.front();
    threeWayAnswers.pop_front();
    return answer;
}

bool FakeDialogs::askYesNo(QWidget*, const QString& caption, const QString& text,
                           DefaultAnswer defaultAnswer) {
    if (defaultAnswer == DefaultAnswer::kNo) {
        defaultNoQuestions << caption + "|" + text;
    }
    questions << Describe(caption, text);
    if (answers.empty()) {
        unexpected << "question " + text;
        return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeDialogs::showError(QWidget*, const QString& caption, const QString& text) {
    errors << Describe(caption, text);
}

void FakeDialogs::showInformation(QWidget*, const QString& caption, const QString& text) {
    informations << Describe(caption, text);
}

bool FakeDialogs::openInBrowser(const QString& address) {
    browsed << address;
    return browserStarts;
}

void FakeDialogs::showAbout(QWidget*, const QString& text, const QString&) {
    abouts << text;
}

int FakeDialogs::runModal(QDialog& dialog) {
    if (modal.empty()) {
        unexpected << "dialog " + dialog.windowTitle();
        return QDialog::Rejected;
    }
    const auto play = std::move(modal.front());
    modal.pop_front();
    dialog.show();
    play(dialog);
    if (dialog.isVisible()) {
        dialog.reject();  // the test left it open: as if the user closed it
    }
    return dialog.result();
}

QStringList FakeDialogs::takeErrors() {
    QStringList taken;
    taken.swap(errors);
    return taken;
}

QStringList FakeDialogs::leftOver() const {
    QStringList reasons;
    for (const QString& dialog : unexpected) {
        reasons << "unexpected " + dialog;
    }
    for (const QString& error : errors) {
        reasons << "error shown and not checked: " + error;
    }
    for (const QString& file : files) {
        reasons << "file answer never asked for: " + file;
    }
    if (!answers.empty()) {
        reasons << QString::number(answers.size()) + " Yes/No answers never asked for";
    }
    if (!modal.empty()) {
        reasons << QString::number(modal.size()) + " planned dialogs never opened";
    }
    return reasons;
}

GuiFixture::GuiFixture(const char* settings, const std::string& dataFile) {
    const std::filesystem::path data =
        dataFile.empty()
            ? std::filesystem::path(CARVEX_TEST_DATA_DIR) / "batch" / "whole-weights.dat"
            : std::filesystem::path(dataFile);
    std::filesystem::copy_file(data, directory() / "cvx.dat");
    if (settings != nullptr) {
        WriteBytes(directory() / "cvx.tmp", settings);
    }
    m_program = std::make_unique<CarvexProgram>(directory(), dialogs);
}

GuiFixture::~GuiFixture() {
    m_program.reset();  // closing may still ask or show something
    for (const QString& reason : dialogs.leftOver()) {
        QTest::qFail(reason.toUtf8().constData(), __FILE__, __LINE__);
    }
}

bool GuiFixture::start() {
    return m_program->start();
}

std::filesystem::path GuiFixture::directory() const {
    return m_directory.path().toStdString();
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace carvex::testing
