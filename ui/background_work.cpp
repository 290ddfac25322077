#include "ui/background_work.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

namespace carvex {
namespace {

// The dialog's bar counts in thousandths, so totals past the range of int still show.
constexpr int kBarSteps = 1000;

// While work runs long: the progress dialog, the busy cursor, and the window's pages disabled
// (the inputs of the running work stay as they are). Gone with it, all is as before, the focus
// back where it was.
class ProgressShown {
  public:
    ProgressShown(QWidget* window, const QString& cancelText, const std::function<void()>& cancel)
        : m_dialog(window) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_dialog.setWindowTitle(QStringLiteral("Carvex 3"));
        m_dialog.setCancelButtonText(cancelText);
        m_dialog.setRange(0, kBarSteps);
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setMinimumDuration(0);
        QObject::connect(&m_dialog, &QProgressDialog::canceled, &m_dialog, cancel);
        auto* mainWindow = qobject_cast<QMainWindow*>(window);
        m_pages = mainWindow != nullptr ? mainWindow->centralWidget() : nullptr;
        if (m_pages != nullptr) {
            m_focused = QApplication::focusWidget();
            m_pages->setEnabled(false);
        }
        m_dialog.show();
    }
    ProgressShown(const ProgressShown&) = delete;
    ProgressShown& operator=(const ProgressShown&) = delete;

    ~ProgressShown() {
        m_dialog.hide();
        if (m_pages != nullptr) {
            m_pages->setEnabled(true);
            if (m_focused) {
                m_focused->setFocus();
            }
        }
        QApplication::restoreOverrideCursor();
    }

    void show(std::uint64_t done, std::uint64_t total, const QString& label) {
        m_dialog.setValue(total == 0 ? 0 : static_cast<int>(done * kBarSteps / total));
        m_dialog.setLabelText(label);
    }

  private:
    QProgressDialog m_dialog;
    QPointer<QWidget> m_pages;
    QPointer<QWidget> m_focused;
};

}  // namespace

BackgroundWork::BackgroundWork(QWidget* window) : QObject(window), m_window(window) {}

BackgroundWork::~BackgroundWork() = default;

void BackgroundWork::cancel() {
    m_cancel = true;
}

void BackgroundWork::run(
    const std::function<void(const WorkControl&)>& work,
    const std::function<QString(std::uint64_t done, std::uint64_t total)>& describe) {
    m_busy = true;
    m_cancel = false;
    std::atomic<std::uint64_t> done = 0;
    std::atomic<std::uint64_t> total = 0;
    std::atomic<bool> finished = false;
    std::exception_ptr failure;

    QEventLoop loop;
    std::thread worker([&] {
        WorkControl control{&m_cancel, [&](std::uint64_t d, std::uint64_t t) {
                                total = t;
                                done = d;
                            }};
        try {
            work(control);
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    std::optional<ProgressShown> progress;
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.setInterval(std::clamp(m_showAfter, 10, 100));
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (finished) {
            return;
        }
        if (!progress && clock.elapsed() >= m_showAfter) {
            progress.emplace(m_window, tr("Cancel"), [this] { cancel(); });
        }
        if (progress) {
            const std::uint64_t all = total;
            const std::uint64_t now = done;
            progress->show(now, all, m_cancel ? tr("Cancelling...") : describe(now, all));
        }
    });
    tick.start();
    if (!finished) {
        loop.exec();
    }
    worker.join();
    tick.stop();
    progress.reset();
    m_busy = false;
    Q_EMIT this->finished();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace carvex
