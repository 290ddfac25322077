// The window's tests, on the offscreen platform: no display, no person at the keyboard.
#include <QApplication>

namespace carvex::testing {
int RunStartupTests(int argc, char** argv);
int RunPageTests(int argc, char** argv);
int RunMainWindowTests(int argc, char** argv);
int RunAboutTests(int argc, char** argv);
int RunTableEditorTests(int argc, char** argv);
}  // namespace carvex::testing

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    int failures = 0;
    failures += carvex::testing::RunStartupTests(argc, argv);
    failures += carvex::testing::RunPageTests(argc, argv);
    failures += carvex::testing::RunMainWindowTests(argc, argv);
    failures += carvex::testing::RunAboutTests(argc, argv);
    failures += carvex::testing::RunTableEditorTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
