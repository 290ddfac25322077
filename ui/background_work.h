#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

#include "core/text/work_control.h"

class QWidget;

namespace carvex {

// Runs long work (a search, a batch) on a worker thread while the window stays live: it
// repaints and its menus open. After a moment a progress dialog shows how far the work is, with
// Cancel, and the pointer shows that the program is busy. One piece of work at a time.
class BackgroundWork : public QObject {
    Q_OBJECT
  public:
    explicit BackgroundWork(QWidget* window);
    ~BackgroundWork() override;

    bool busy() const { return m_busy; }

    // Runs work(control) on a worker thread and returns when it has finished, the window's
    // events being handled meanwhile. `describe` turns progress (done, total) into the dialog's
    // text. Must not be called while busy().
    void run(const std::function<void(const WorkControl&)>& work,
             const std::function<QString(std::uint64_t done, std::uint64_t total)>& describe);

    // Asks the running work to stop at its next step.
    void cancel();

    // How long work runs before the progress dialog and the busy pointer show.
    static constexpr int kShowAfterMilliseconds = 400;
    // Tests on fast machines shorten the moment, so the dialog shows before the work ends.
    void setShowAfter(int milliseconds) { m_showAfter = milliseconds; }

  Q_SIGNALS:
    void finished();

  private:
    QWidget* m_window;
    bool m_busy = false;
    int m_showAfter = kShowAfterMilliseconds;
    std::atomic<bool> m_cancel = false;
};

}  // namespace carvex
