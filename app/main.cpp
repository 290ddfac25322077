// Carvex 3: elemental analysis calculator for chemists.
#include <QApplication>
#include <QIcon>

#include "app/carvex_program.h"
#include "app/single_instance.h"
#include "ui/dialog_service.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/carvex.png")));
    carvex::SingleInstance instance;
    if (!instance.acquire()) {
        return 0;  // another copy runs: end silently
    }
    carvex::QtDialogService dialogs;
    carvex::CarvexProgram program(QCoreApplication::applicationDirPath().toStdString(), dialogs);
    if (!program.start()) {
        return 0;
    }
    const int code = QApplication::exec();
    program.shutDown();
    return code;
}
