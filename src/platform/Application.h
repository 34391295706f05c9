#pragma once

#include <QString>
#include <functional>

class QWidget;

// The application object: windows are registered in their creation order, created
// together before the first event, and the first one is shown as the main window.
namespace Application {

// Italian standard buttons, dd/MM/yyyy dates, "," decimals; the desktop's Quit is
// routed to Terminate.
void Initialize();

void Register(const char* className, std::function<QWidget*()> create);

template <class T>
void CreateForm(T*& instance)
{
    Register(T::staticMetaObject.className(), [&instance]() -> QWidget* {
        instance = new T(nullptr);
        return instance;
    });
}

// Creates every registered window in order; returns them in that order.
QList<QWidget*> CreateForms();
QStringList RegisteredClasses();
// Creates the windows, shows the first one, runs the event loop.
int Run();

// Ends the program at once: no window's close handler runs and nothing is written.
void Terminate();
bool Terminated();
// Seam for tests: called instead of leaving the event loop (setting it starts a new,
// not yet ended, run).
void SetTerminateHandler(std::function<void()> handler);
// Forgets the registrations and the terminated state (tests).
void Reset();

} // namespace Application
