#include <QtTest>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/Modal.h"
#include "customers/core/SchedaCliente.h"
#include "platform/core/Clock.h"
#include "reports/MenuRapporti.h"
#include "reports/Numerazione.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "shell/Avvio.h"
#include "shell/Calendario.h"
#include "shell/Forms.h"
#include "shell/Password.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// The real paths that the other tests replace with doubles: the message boxes as the
// user meets them, and the program's own start and ending (Application::Run and
// Application::Terminate with no handler). Everything runs offscreen; timers play
// the user.

namespace {

QString plain(QString buttonText) { return buttonText.remove(QLatin1Char('&')); }

// Watches for the next message box, notes what it shows and clicks the button with
// the given caption. Runs inside the box's own event loop.
class BoxAnswerer : public QObject {
public:
    QString answer;
    bool seen = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;

    explicit BoxAnswerer(const QString& answerWith)
        : answer(answerWith)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { look(); });
        m_poll.start(10);
    }

private:
    void look()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            m_poll.stop();
            seen = true;
            text = box->text();
            icon = box->icon();
            QAbstractButton* target = nullptr;
            // Left to right as shown.
            QList<QAbstractButton*> shown = box->buttons();
            std::sort(shown.begin(), shown.end(), [](QAbstractButton* a, QAbstractButton* b) {
                return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
            });
            for (QAbstractButton* b : shown) {
                buttons << plain(b->text());
                if (plain(b->text()) == answer)
                    target = b;
            }
            // A caption not found still ends the box, or the test would hang in it.
            if (!target)
                target = shown.isEmpty() ? nullptr : shown.first();
            if (target)
                QTest::mouseClick(target, Qt::LeftButton);
            else
                box->done(0);
            return;
        }
    }
    QTimer m_poll;
};

// Ends a run stuck because a step below failed, so that the test reports instead of hanging.
struct Watchdog {
    QTimer timer;
    explicit Watchdog(int exitCode)
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [exitCode] { QCoreApplication::exit(exitCode); });
        timer.start(20000);
    }
};

} // namespace

class TestRealPaths : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // As main() does: the Italian standard buttons come from Qt's own translation.
        Application::Initialize();
    }

    // Warnings, information and errors show OK and Cancel and their answer is ignored;
    // a question shows Yes and No and only No cancels; a notice shows OK alone.
    void messageBoxes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("answer"); // questions only
        using K = Msg::Kind;
        const QStringList okCancel = {"OK", "Annulla"};
        QTest::newRow("warning, OK") << int(K::Warning) << "OK" << okCancel << int(QMessageBox::Warning) << true;
        QTest::newRow("warning, Annulla") << int(K::Warning) << "Annulla" << okCancel << int(QMessageBox::Warning) << true;
        QTest::newRow("information, OK") << int(K::Information) << "OK" << okCancel << int(QMessageBox::Information) << true;
        QTest::newRow("information, Annulla") << int(K::Information) << "Annulla" << okCancel
                                              << int(QMessageBox::Information) << true;
        QTest::newRow("error, OK") << int(K::Error) << "OK" << okCancel << int(QMessageBox::Critical) << true;
        QTest::newRow("error, Annulla") << int(K::Error) << "Annulla" << okCancel << int(QMessageBox::Critical) << true;
        const QStringList yesNo = {QString::fromUtf8("Sì"), "No"};
        QTest::newRow("question, Sì") << int(K::Question) << QString::fromUtf8("Sì") << yesNo
                                      << int(QMessageBox::Question) << true;
        QTest::newRow("question, No") << int(K::Question) << "No" << yesNo << int(QMessageBox::Question) << false;
        QTest::newRow("notice, OK") << int(K::Notice) << "OK" << QStringList{"OK"} << int(QMessageBox::NoIcon) << true;
    }
    void messageBoxes()
    {
        QFETCH(int, kind);
        QFETCH(QString, click);
        QFETCH(QStringList, buttons);
        QFETCH(int, icon);
        QFETCH(bool, answer);
        Msg::SetHandler({}); // the real boxes
        const QString text = QString::fromUtf8("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                               "Accertarsi di possedere i privilegi di scrittura.");
        BoxAnswerer user(click);
        Watchdog watchdog(99);
        bool result = true;
        switch (Msg::Kind(kind)) {
        case Msg::Kind::Warning:
            Msg::Warning(text);
            break;
        case Msg::Kind::Information:
            Msg::Information(text);
            break;
        case Msg::Kind::Error:
            Msg::Error(text);
            break;
        case Msg::Kind::Question:
            result = Msg::Question(text);
            break;
        case Msg::Kind::Notice:
            Msg::Notice(text);
            break;
        }
        QVERIFY(user.seen);
        QCOMPARE(user.text, text);
        QCOMPARE(user.buttons, buttons);
        QCOMPARE(int(user.icon), icon);
        QCOMPARE(result, answer);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // The program as main() runs it: the windows are created, each creation handler
    // once; only the login window is shown; the program ends through Terminate, from
    // inside a dialog, without closing any window or running a close handler.
    void realStartAndEnd()
    {
        TestEnv env; // program folder and clock; its doubles are taken off below
        Application::SetTerminateHandler({});
        Modal::SetHandler({});
        Application::Reset();
        RegisterForms();
        const QStringList classes = Application::RegisteredClasses();

        int closeEvents = 0;
        struct CloseCounter : QObject {
            int* count;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Close && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
                    ++*count;
                return false;
            }
        } counter;
        counter.count = &closeEvents;

        QByteArray iniBefore;
        bool atStart = false;
        bool dialogShown = false;
        bool dialogReturned = false;

        QTimer::singleShot(0, [&] {
            // Only the login window is on screen.
            QWidgetList visible;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible())
                    visible << w;
            }
            QCOMPARE(visible, QWidgetList{frmPassword});
            QCOMPARE(frmPassword->focusWidget(), frmPassword->txtPassword);

            // One window of every registered class, so each creation handler ran once.
            QHash<QString, int> instances;
            for (QWidget* w : QApplication::topLevelWidgets())
                ++instances[QString::fromLatin1(w->metaObject()->className())];
            for (const QString& c : classes)
                QVERIFY2(instances.value(c) == 1, qPrintable(QStringLiteral("%1: %2 windows").arg(c).arg(instances.value(c))));
            checkCreationHandlers(classes);
            atStart = true;

            // The user is in the test report window, with a change not yet stored, and
            // opens the numbering dialog; the program ends from inside it.
            frmRapporti->lblFile->setText(env.file(QStringLiteral("2026.rap")));
            frmRapporti->Show();
            frmPassword->Hide();
            frmRapporti->txtLaboratorio->setText(QStringLiteral("Non salvato"));
            iniBefore = env.read(QStringLiteral("Labrivo.ini"));
            qApp->installEventFilter(&counter);
            QTimer::singleShot(50, [&] {
                dialogShown = qobject_cast<TfrmNumerazione*>(QApplication::activeModalWidget()) != nullptr;
                Application::Terminate();
            });
            ApriNumerazione(frmRapporti);
            dialogReturned = true;
        });

        Watchdog watchdog(99);
        const int rc = Application::Run();
        qApp->removeEventFilter(&counter);

        QCOMPARE(rc, 0);
        QVERIFY(atStart);
        QVERIFY(dialogShown);
        QVERIFY(dialogReturned); // the dialog's own loop ended too
        QCOMPARE(closeEvents, 0);
        QVERIFY(frmRapporti->isVisible()); // never closed...
        QVERIFY(!frmAvvio->isVisible()); // ...so its close handler never showed the launcher
        QCOMPARE(env.read(QStringLiteral("Labrivo.ini")), iniBefore); // nor wrote the laboratory data
        QVERIFY(iniBefore.startsWith("\xEF\xBB\xBF"));
        QVERIFY(env.messages.isEmpty());
        QVERIFY(Application::Terminated());
    }

private:
    // What each creation handler leaves behind on the window created at start-up, for
    // the windows registered so far; the launcher's and the two sheet dialogs' handlers
    // leave nothing to see.
    static void checkCreationHandlers(const QStringList& classes)
    {
        QHash<QString, QWidget*> window;
        for (QWidget* w : QApplication::topLevelWidgets())
            window.insert(QString::fromLatin1(w->metaObject()->className()), w);
        auto typedLimit = [&window](const char* cls, const char* edit) {
            auto* e = window.value(QLatin1String(cls))->findChild<TEdit*>(QLatin1String(edit));
            return e ? e->typedLimit() : -1;
        };
        // Card windows: every edit's length is its field's capacity, and it takes only
        // what the record can hold.
        const QList<QPair<QString, const RecordTable*>> cards = {
            {QStringLiteral("TfrmRapporti"), &SchedaRapporto::Table()},
            {QStringLiteral("TfrmClienti"), &SchedaCliente::Table()},
        };
        for (const auto& [cls, table] : cards) {
            if (!classes.contains(cls))
                continue;
            for (const FieldDef& f : table->fields()) {
                if (auto* e = window.value(cls)->findChild<TEdit*>(f.control))
                    QVERIFY2(e->typedLimit() == f.capacity && e->storedText(),
                             qPrintable(cls + QLatin1Char(' ') + f.control));
            }
        }
        // Single fields: the window, its edit, the length its handler sets.
        const struct {
            const char* cls;
            const char* edit;
            int limit;
        } fields[] = {
            {"TfrmNumerazione", "txtInizio", 5}, {"TfrmCodFisc", "txtCodFisc", 16},
            {"TfrmPartitaIva", "txtPartitaIva", 11}, {"TfrmCarta", "txtNumero", 30}, {"TfrmIban", "txtIban", 27},
        };
        for (const auto& f : fields) {
            if (classes.contains(QLatin1String(f.cls)))
                QVERIFY2(typedLimit(f.cls, f.edit) == f.limit, f.cls);
        }
        if (classes.contains(QStringLiteral("TfrmMenuRapporti"))) {
            QCOMPARE(frmMenuRapporti->txtAnnoPreventivi->typedLimit(), 4);
            QVERIFY(frmMenuRapporti->txtAnnoPreventivi->digitsOnly());
        }
        if (classes.contains(QStringLiteral("TfrmCalendario")))
            QCOMPARE(frmCalendario->calAppuntamenti->selectedDate(), Clock::Today());
    }
};

QTEST_MAIN(TestRealPaths)
#include "test_realpaths.moc"
