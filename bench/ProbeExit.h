#pragma once

// Shared by the start-up probes: the process ends as soon as its first window is on
// screen (exposed and painted), and says when that was on the monotonic clock, so
// that the benchmark can time exec to window mapped. A window that never comes ends
// the probe with an error instead of leaving it hanging.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <functional>

namespace Probe {

class ExitWhenExposed : public QObject {
public:
    ExitWhenExposed(std::function<QWidget*()> target, QObject* parent)
        : QObject(parent)
        , m_target(std::move(target))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_done || event->type() != QEvent::Expose)
            return false;
        QWidget* widget = m_target();
        QWindow* window = widget ? widget->windowHandle() : nullptr;
        if (!window || watched != window)
            return false;
        m_done = true;
        // Queued: runs once the expose (and the paint it brings) has been handled.
        QTimer::singleShot(0, qApp, [window] {
            if (!window->isExposed()) {
                std::fprintf(stderr, "window not exposed\n");
                QCoreApplication::exit(2);
                return;
            }
            timespec now {};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return false;
    }

private:
    std::function<QWidget*()> m_target;
    bool m_done = false;
};

inline void ExitWhenShown(std::function<QWidget*()> target)
{
    qApp->installEventFilter(new ExitWhenExposed(std::move(target), qApp));
    QTimer::singleShot(15000, qApp, [] {
        std::fprintf(stderr, "window never shown\n");
        QCoreApplication::exit(3);
    });
}

} // namespace Probe
