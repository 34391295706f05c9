/*
 * Sets up Qt, registers the windows and runs the event loop.
 */
#include <QApplication>

#include "platform/Application.h"
#include "shell/Forms.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Application::Initialize();
    RegisterForms();
    return Application::Run();
}
