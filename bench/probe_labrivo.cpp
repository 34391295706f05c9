// The program's own start-up (the same calls as src/main.cpp), ending as soon as the
// login window is on screen. Argument: the program folder to use.
#include "ProbeExit.h"

#include "platform/Application.h"
#include "platform/core/ProgramFolder.h"
#include "shell/Forms.h"
#include "shell/Password.h"

#include <QApplication>

namespace {

// Every registered window exists, the login window is the one shown, and only it.
QString wrongStart(QWidget* shown)
{
    if (shown != frmPassword || shown->windowTitle() != QLatin1String(" Labrivo - Accesso"))
        return QStringLiteral("not the login window: \"%1\"").arg(shown->windowTitle());
    QStringList created;
    int visible = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        created << QString::fromLatin1(w->metaObject()->className());
        visible += w->isVisible();
    }
    for (const QString& name : Application::RegisteredClasses())
        if (!created.contains(name))
            return QStringLiteral("%1 was not created").arg(name);
    if (Application::RegisteredClasses().size() != 31 || visible != 1)
        return QStringLiteral("%1 windows registered, %2 shown").arg(Application::RegisteredClasses().size()).arg(visible);
    return QString();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc > 1)
        ProgramFolder::SetPath(QString::fromLocal8Bit(argv[1]));
    Application::Initialize();
    RegisterForms();
    Probe::ExitWhenShown([] { return static_cast<QWidget*>(frmPassword); }, wrongStart);
    return Application::Run();
}
