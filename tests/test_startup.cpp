#include <QtTest>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/core/Text.h"
#include "shell/Forms.h"
#include "support/TestEnv.h"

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
        // No window writes anything while the program starts.
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), QStringList());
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
