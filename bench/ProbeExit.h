#pragma once

// Shared by the start-up probes: the process ends as soon as its first window is on
// screen, and prints two moments on the monotonic clock, so that the benchmark can time
// exec to window mapped and exec to window painted:
//   mapped  - the window system says the window is mapped (its first expose arrives);
//   painted - that expose has been painted and the window system has taken the picture
//             (a round trip after the paint).
// Before printing, the probe checks what it shows (the caller's check): a wrong window,
// or a window that never comes, ends the probe with an error instead of a time.

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <functional>

namespace Probe {

inline long long NowNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Returns what is wrong with the window shown, or an empty text.
using Check = std::function<QString(QWidget* window)>;

class ExitWhenExposed : public QObject {
public:
    ExitWhenExposed(std::function<QWidget*()> target, Check check, QObject* parent)
        : QObject(parent)
        , m_target(std::move(target))
        , m_check(std::move(check))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_done || event->type() != QEvent::Expose)
            return false;
        QWidget* widget = m_target();
        QWindow* window = widget ? widget->windowHandle() : nullptr;
        if (!window || watched != window || !window->isExposed())
            return false;
        m_done = true;
        const long long mapped = NowNs();
        // Queued: runs once the expose (and the paint it brings) has been handled.
        QTimer::singleShot(0, qApp, [this, widget, window, mapped] {
            QGuiApplication::sync();
            const long long painted = NowNs();
            QString wrong = window->isExposed() ? QString() : QStringLiteral("window not exposed");
            if (wrong.isEmpty() && m_check)
                wrong = m_check(widget);
            if (!wrong.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(wrong));
                QCoreApplication::exit(2);
                return;
            }
            std::printf("%lld %lld\n", mapped, painted);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return false;
    }

private:
    std::function<QWidget*()> m_target;
    Check m_check;
    bool m_done = false;
};

inline void ExitWhenShown(std::function<QWidget*()> target, Check check = Check())
{
    qApp->installEventFilter(new ExitWhenExposed(std::move(target), std::move(check), qApp));
    QTimer::singleShot(15000, qApp, [] {
        std::fprintf(stderr, "window never shown\n");
        QCoreApplication::exit(3);
    });
}

} // namespace Probe
