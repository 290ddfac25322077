// Carvex 3: elemental analysis calculator for chemists.
#include <QApplication>
#include <QIcon>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/about_text.h"
#include "app/carvex_program.h"
#include "app/single_instance.h"
#include "app/window_arguments.h"
#include "ui/dialog_service.h"
#include "ui/window_language.h"

namespace {

// The window's language from the environment, saying on standard error what could not be had.
carvex::WindowLanguage ChosenLanguage() {
    const carvex::LanguageChoice language =
        carvex::ChooseWindowLanguage(carvex::ReadLanguageEnvironment());
    if (!language.refusedOverride.empty()) {
        std::cerr << "carvex: CARVEX_LANGUAGE=" << language.refusedOverride
                  << " is neither ja nor en; the desktop's language is used\n";
    }
    return language.language;
}

// Runs the window until it closes, with the files named run as batches once it is up; another
// copy that runs already takes them instead and comes to the front.
int RunWindow(const std::vector<std::string>& named) {
    QStringList files;
    for (const std::string& file : named) {
        files << QString::fromStdString(file);
    }
    const QString folder = carvex::SingleInstance::DefaultDirectory();
    if (folder.isEmpty()) {
        std::cerr << "carvex: no private folder for the lock (XDG_RUNTIME_DIR is not set and "
                     "the temporary folder's carvex folder is not this user's own): this window "
                     "runs as a copy of its own\n";
    }
    // Without a private folder there is no lock nor socket another user could have planted.
    std::optional<carvex::SingleInstance> instance;
    if (!folder.isEmpty()) {
        instance.emplace(folder);
    }
    if (instance && !instance->acquire()) {
        if (!instance->handOver(files)) {
            std::cerr << "carvex: another Carvex 3 window runs but does not answer\n";
        }
        return 0;
    }
    carvex::QtDialogService dialogs;
    carvex::CarvexProgram program(QCoreApplication::applicationDirPath().toStdString(), dialogs);
    if (!program.start()) {
        return 0;
    }
    program.window()->runFiles(files);
    if (instance) {
        instance->listen([&program](const QStringList& handedOver) {
            carvex::MainWindow& window = *program.window();
            window.comeToTheFront();
            window.runFiles(handedOver);
        });
    }
    const int code = QApplication::exec();
    program.shutDown();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version answer without a display.
    std::vector<std::string> raw(argv + std::min(argc, 1), argv + argc);
    const carvex::WindowArguments early = carvex::ReadWindowArguments(raw);
    if (early.help || early.version) {
        std::cout << (early.help ? std::string(carvex::kWindowUsage)
                                 : std::string("carvex ") + carvex::kProgramVersion + "\n");
        return 0;
    }
    QApplication application(argc, argv);
    // The toolkit has taken its own options (-platform, ...); the rest is ours.
    std::vector<std::string> rest;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        rest.push_back(argument.toStdString());
    }
    const carvex::WindowArguments arguments = carvex::ReadWindowArguments(rest);
    if (!arguments.status.ok()) {
        std::cerr << "carvex: " << arguments.status.message() << "\n" << carvex::kWindowUsage;
        return 2;
    }
    const carvex::WindowTranslation translation(ChosenLanguage());
    if (!translation.complete()) {
        std::cerr << "carvex: the Japanese texts could not be loaded; the window is in English\n";
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/carvex.png")));
    return RunWindow(arguments.files);
}
