// A drag source for the X11 tests: a small window that, when pressed, drags the file named on
// its command line (as a file manager does), so a test can drop it on the program with xdotool.
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget {
  public:
    explicit DragSource(QString file) : m_file(std::move(file)) {
        setWindowTitle(QStringLiteral("carvex drag source"));
        resize(160, 120);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* dragged = new QMimeData;
        dragged->setUrls({QUrl::fromLocalFile(QFileInfo(m_file).absoluteFilePath())});
        auto* drag = new QDrag(this);
        drag->setMimeData(dragged);
        drag->exec(Qt::CopyAction);
    }

  private:
    QString m_file;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    DragSource source(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    source.show();
    return QApplication::exec();
}
