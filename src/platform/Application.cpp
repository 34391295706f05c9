#include "platform/Application.h"

#include "platform/Form.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <vector>

namespace {

struct Registration {
    QString className;
    std::function<QWidget*()> create;
};

std::vector<Registration>& registrations()
{
    static std::vector<Registration> list;
    return list;
}

bool g_terminated = false;
std::function<void()> g_terminateHandler;

// The desktop's Quit would close every window and run their close handlers.
class QuitFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == qApp && e->type() == QEvent::Quit) {
            Application::Terminate();
            return true;
        }
        return false;
    }
};

// A focused button shows a clear frame, so the Return chain can be followed by eye.
class FocusFrameStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(QPen(QColor(0x1E, 0x5A, 0xA8), 2, Qt::SolidLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(option->rect).adjusted(2, 2, -2, -2));
            painter->restore();
        }
    }
};

} // namespace

namespace Application {

void Initialize()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new FocusFrameStyle);
    QApplication::setApplicationName(QStringLiteral("Labrivo"));
    static QTranslator qtbase;
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qtbase.load(QStringLiteral("qtbase_it"), dir)
        || qtbase.load(QStringLiteral("qtbase_it"), QStringLiteral("/usr/share/qt6/translations")))
        QApplication::installTranslator(&qtbase);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    qApp->installEventFilter(new QuitFilter(qApp));
}

void Register(const char* className, std::function<QWidget*()> create)
{
    registrations().push_back({QString::fromLatin1(className), std::move(create)});
}

QList<QWidget*> CreateForms()
{
    QList<QWidget*> forms;
    for (const Registration& r : registrations())
        forms.append(r.create());
    // Every new widget asks to be polished at the first turn of the event loop, shown or
    // not; a window polishes itself and its controls when it is first shown, so the
    // windows nobody has shown yet stay unpolished (their pictures undrawn) till then.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    return forms;
}

QStringList RegisteredClasses()
{
    QStringList names;
    for (const Registration& r : registrations())
        names.append(r.className);
    return names;
}

int Run()
{
    const QList<QWidget*> forms = CreateForms();
    if (forms.isEmpty())
        return 1;
    if (auto* main = qobject_cast<TForm*>(forms.first()))
        main->Show();
    else
        forms.first()->show();
    return QApplication::exec();
}

void Terminate()
{
    g_terminated = true;
    if (g_terminateHandler) {
        g_terminateHandler();
        return;
    }
    // exit() leaves every running event loop, nested modal ones included, without
    // closing any window.
    QCoreApplication::exit(0);
}

bool Terminated() { return g_terminated; }

void SetTerminateHandler(std::function<void()> handler)
{
    g_terminateHandler = std::move(handler);
    g_terminated = false;
}

void Reset()
{
    registrations().clear();
    g_terminated = false;
}

} // namespace Application
