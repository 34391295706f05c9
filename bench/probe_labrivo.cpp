// The program's own start-up (the same calls as src/main.cpp), ending as soon as the
// login window is on screen. Argument: the program folder to use.
#include "ProbeExit.h"

#include "platform/Application.h"
#include "platform/core/ProgramFolder.h"
#include "shell/Forms.h"
#include "shell/Password.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc > 1)
        ProgramFolder::SetPath(QString::fromLocal8Bit(argv[1]));
    Application::Initialize();
    RegisterForms();
    Probe::ExitWhenShown([] { return static_cast<QWidget*>(frmPassword); });
    return Application::Run();
}
