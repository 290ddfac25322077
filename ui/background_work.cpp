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
#include <thread>

namespace carvex {
namespace {

// The dialog's bar counts in thousandths, so totals past the range of int still show.
constexpr int kBarSteps = 1000;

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

    std::unique_ptr<QProgressDialog> dialog;
    auto* mainWindow = qobject_cast<QMainWindow*>(m_window);
    QWidget* pages = mainWindow != nullptr ? mainWindow->centralWidget() : nullptr;
    QPointer<QWidget> focused;
    bool cursorSet = false;
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.setInterval(std::clamp(m_showAfter, 10, 100));
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (finished) {
            return;
        }
        if (!dialog && clock.elapsed() >= m_showAfter) {
            QApplication::setOverrideCursor(Qt::BusyCursor);
            cursorSet = true;
            dialog = std::make_unique<QProgressDialog>(m_window);
            dialog->setWindowTitle(QStringLiteral("Carvex 3"));
            dialog->setCancelButtonText(tr("Cancel"));
            dialog->setRange(0, kBarSteps);
            dialog->setAutoClose(false);
            dialog->setAutoReset(false);
            dialog->setMinimumDuration(0);
            QObject::connect(dialog.get(), &QProgressDialog::canceled, &loop, [this] { cancel(); });
            if (pages != nullptr) {
                focused = QApplication::focusWidget();
                pages->setEnabled(false);  // the inputs of the running work stay as they are
            }
            dialog->show();
        }
        if (dialog) {
            const std::uint64_t all = total;
            const std::uint64_t now = done;
            dialog->setValue(all == 0 ? 0 : static_cast<int>(now * kBarSteps / all));
            dialog->setLabelText(m_cancel ? tr("Cancelling...") : describe(now, all));
        }
    });
    tick.start();
    if (!finished) {
        loop.exec();
    }
    worker.join();
    tick.stop();
    if (dialog) {
        dialog->hide();
    }
    if (pages != nullptr) {
        pages->setEnabled(true);
        if (focused) {
            focused->setFocus();
        }
    }
    if (cursorSet) {
        QApplication::restoreOverrideCursor();
    }
    m_busy = false;
    Q_EMIT this->finished();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace carvex
