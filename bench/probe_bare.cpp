// The floor for start-up: a bare Qt Widgets window of the login window's size, ending
// as soon as it is on screen.
#include "ProbeExit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(440, 430);
    Probe::ExitWhenShown([&window] { return &window; });
    window.show();
    return QApplication::exec();
}
