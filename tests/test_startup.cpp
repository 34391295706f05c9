#include <QtTest>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/core/Text.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Forms.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest/qtestspontaneevent.h>
#include <functional>

Q_DECLARE_METATYPE(std::function<TForm*()>)

// The creation order of every window of the program, login first.
static const QStringList kOrder = {
    "TfrmPassword", "TfrmAvvio", "TfrmCambiaPassword", "TfrmGuida", "TfrmInfo", "TfrmSplash",
    "TfrmParametri", "TfrmAllegaCartella", "TfrmTrovaParametri", "TfrmExpParametri",
    "TfrmAnteprimaPar", "TfrmStampaPar", "TfrmClienti", "TfrmCodFisc", "TfrmPartitaIva",
    "TfrmCarta", "TfrmIban", "TfrmRicontatta", "TfrmTrovaClienti", "TfrmExpClienti",
    "TfrmMenuRapporti", "TfrmRapporti", "TfrmNumerazione", "TfrmCalendario",
    "TfrmImportaParametri", "TfrmExpRapporti", "TfrmNonConsegnati", "TfrmTrovaRapporti",
    "TfrmLogo", "TfrmAnteprimaRap", "TfrmStampaRap",
};

class TestStartup : public QObject {
    Q_OBJECT
private:
    QList<QWidget*> m_forms;

    QWidget* form(const QString& className) const
    {
        for (QWidget* w : m_forms) {
            if (QString::fromLatin1(w->metaObject()->className()) == className)
                return w;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        Application::Initialize();
        RegisterForms();
    }

    void registeredInOrder()
    {
        const QStringList registered = Application::RegisteredClasses();
        QVERIFY(!registered.isEmpty());
        QCOMPARE(registered.first(), QStringLiteral("TfrmPassword"));
        int last = -1;
        for (const QString& name : registered) {
            const int at = kOrder.indexOf(name);
            QVERIFY2(at > last, qPrintable(name + " out of order or unknown"));
            last = at;
        }
    }

    void onlyLoginShownAtStart()
    {
        TestEnv env;
        m_forms = Application::CreateForms();
        QCOMPARE(m_forms.size(), Application::RegisteredClasses().size());
        auto* login = qobject_cast<TForm*>(m_forms.first());
        QVERIFY(login);
        login->Show();
        QVERIFY(QTest::qWaitForWindowExposed(login));
        QWidgetList shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                shown.append(w);
        }
        QCOMPARE(shown, QWidgetList{login});
        // While the program starts, only the template lists' fill writes anything: it
        // opens the template archive, creating it empty when it is missing.
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), QStringList{QStringLiteral("Parametri_Chimici.pro")});
        QCOMPARE(env.read(QStringLiteral("Parametri_Chimici.pro")), QByteArray());
    }

    // Every window is created at start, but only the login window is polished and draws
    // its pictures; another window does both when it is first shown.
    void hiddenWindowsWaitForTheirFirstShow()
    {
        QVERIFY(!m_forms.isEmpty());
        QCoreApplication::processEvents();
        auto drawn = [](QWidget* window) {
            int pictures = 0, undrawn = 0;
            for (TPicture* p : window->findChildren<TPicture*>()) {
                ++pictures;
                undrawn += static_cast<QLabel*>(p)->pixmap().isNull();
            }
            return std::make_pair(pictures, undrawn);
        };
        QWidget* login = m_forms.first();
        QVERIFY(login->testAttribute(Qt::WA_WState_Polished));
        QCOMPARE(drawn(login).second, 0);
        for (QWidget* w : m_forms.mid(1)) {
            QVERIFY2(!w->testAttribute(Qt::WA_WState_Polished), w->metaObject()->className());
            QCOMPARE(drawn(w).second, drawn(w).first);
        }
        auto* launcher = qobject_cast<TForm*>(form("TfrmAvvio"));
        QVERIFY(launcher && drawn(launcher).first >= 15);
        launcher->Show();
        QVERIFY(QTest::qWaitForWindowExposed(launcher));
        QCOMPARE(drawn(launcher).second, 0);
        launcher->Hide();
    }

    // Escape, Return and a close asked by the desktop leave a fixed window open; only its
    // own button closes it. The launcher, with its title-bar buttons, does close and ends
    // the program.
    void closingOnlyThroughOwnButtons_data()
    {
        using Make = std::function<TForm*()>;
        QTest::addColumn<Make>("make");
        QTest::addColumn<QString>("button"); // the window's own closing button, if any
        QTest::newRow("login") << Make([] { return new TfrmPassword(nullptr); }) << QString();
        QTest::newRow("password change") << Make([] { return new TfrmCambiaPassword(nullptr); }) << "cmdEsci";
        QTest::newRow("help") << Make([] { return new TfrmGuida(nullptr); }) << "btnChiudi";
        QTest::newRow("about") << Make([] { return new TfrmInfo(nullptr); }) << "btnChiudi";
        QTest::newRow("credits") << Make([] { return new TfrmSplash(nullptr); }) << "btnChiudi";
        QTest::newRow("launcher") << Make([] { return new TfrmAvvio(nullptr); }) << QString();
    }
    void closingOnlyThroughOwnButtons()
    {
        using Make = std::function<TForm*()>;
        QFETCH(Make, make);
        QFETCH(QString, button);
        TestEnv env;
        // The change window shows the login window again when it closes.
        TfrmPassword* const started = frmPassword;
        frmPassword = new TfrmPassword(nullptr);
        std::unique_ptr<TForm> w(make());
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const bool fixed = w->frame() != Frame::Maximised;
        // Return on a focused button presses it; elsewhere these keys close nothing.
        QWidget* focused = QApplication::focusWidget();
        const bool onButton = qobject_cast<QPushButton*>(focused);
        for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            if (focused && !(onButton && key != Qt::Key_Escape))
                QTest::keyClick(focused, Qt::Key(key));
            QTest::keyClick(w.get(), Qt::Key(key));
        }
        QVERIFY(w->isVisible());
        // What the window manager sends for a close asked outside the program.
        QCloseEvent desktopClose;
        QSpontaneKeyEvent::setSpontaneous(&desktopClose);
        qApp->notify(w.get(), &desktopClose);
        QCOMPARE(desktopClose.isAccepted(), !fixed);
        QCOMPARE(w->isVisible(), fixed);
        QCOMPARE(env.terminations, fixed ? 0 : 1);
        QVERIFY(!frmPassword->isVisible());
        if (!button.isEmpty()) {
            QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
            QVERIFY(!w->isVisible());
        }
        delete frmPassword;
        frmPassword = started;
    }

    // The desktop's Quit ends the program without running any close handler.
    void desktopQuitRunsNoCloseHandler()
    {
        TestEnv env;
        QWidget* shownArea = form("TfrmRapporti");
        if (auto* area = qobject_cast<TForm*>(shownArea)) {
            area->Show();
            QCoreApplication::processEvents();
        }
        const QStringList before = QDir(env.folder()).entryList(QDir::Files);
        const QByteArray ini = env.read("Labrivo.ini");
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        QCOMPARE(env.terminations, 1);
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), before);
        QCOMPARE(env.read("Labrivo.ini"), ini);
        if (shownArea)
            QVERIFY(shownArea->isVisible());
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
