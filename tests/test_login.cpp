/*
 * Drives the login window and the password-change window with simulated keys and clicks, then
 * checks their texts, focus order, messages and the password file on disk. Before each test, init
 * builds a fresh TestEnv holding a file with the default password and builds new forms; cleanup
 * tears them down. Helpers type text one character at a time, fill the three change fields and
 * wait for a window to become active before any focus check. Shown messages and termination
 * requests are read back from env. The guards FileSizeLimit, FailingSync and NoNewFiles each wrap
 * a single click to make the change's write or sync fail in a controlled way.
 */
#include <QtTest>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/core/KeyValueFile.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "shell/core/Crypt.h"
#include "support/FailingSync.h"
#include "support/FileSizeLimit.h"
#include "support/NoNewFiles.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <memory>

namespace {

// Name of the password file inside env's folder; the login reads it and the change rewrites it.
const QString PasswordFile = QStringLiteral("unins000.dll");
// The UTF-8 byte order mark starts every file the tests build; the "lower-case digits, no BOM" row
// shows that the reader also accepts a file without it.
const QByteArray Bom("\xEF\xBB\xBF");

// Callers pass upper case because the change stores letters upper-cased (see
// changeReplacesPassword), so expected contents are built from the stored form; the result is
// taken as Latin-1 bytes so it can be spliced into a QByteArray.
QByteArray enciphered(const char* upperCasePassword)
{
    return TCrypt::Encripta(QString::fromUtf8(upperCasePassword)).toLatin1();
}

// Builds the file byte for byte as the change writes it, which lets
// changeDoneThoughTheFoldersSyncFails compare a rewritten file with passwordFile("NUOVA") exactly.
// With "PERGOLATOVIBUS" it is 50 bytes: 3 for the BOM, 17 for "[Accesso]\nValore=", 28 enciphered
// digits and 2 newlines.
QByteArray passwordFile(const char* upperCasePassword)
{
    return Bom + "[Accesso]\nValore=" + enciphered(upperCasePassword) + "\n\n";
}

// Tests compare these exactly with the texts the forms report through env; whether a message is a
// Warning or a Notice is checked separately.
const QString WrongPassword = QStringLiteral("Attenzione: password errata.");
const QString ReadError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                         "della password. Si consiglia di reinstallare il software.");
const QString WrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString NotConfirmed = QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                            "E' necessario reinserire entrambi i valori.");
const QString NotAllowed = QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi. "
                                          "E' necessario reinserire entrambi i valori.");
const QString ChangeError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                           "della password. Si consiglia di reinstallare il software.");
const QString Changed = QStringLiteral("Modifica della password completata con successo.");

// ASCII through keyClicks, anything else one key event per character.
void type(QWidget* w, const QString& text)
{
    // QTest::keyClicks maps each character to a key code, which works for ASCII. Any other
    // character, such as è or €, is sent as a click of Qt::Key_unknown that carries the character
    // as its text, so the field still receives it.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClicks(w, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Collects the text of every QLabel under the window at any depth, so the text checks hold however
// the labels are named or laid out.
QStringList labelTexts(QWidget* window)
{
    QStringList texts;
    for (QLabel* l : window->findChildren<QLabel*>())
        texts << l->text();
    return texts;
}

} // namespace

// QtTest runs the private slots in declaration order, each between init and cleanup. The helpers
// work on the global forms frmPassword, frmCambiaPassword and frmAvvio, and env holds the test
// folder, the recorded messages and the termination count.
class TestLogin : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;

    // Focus checks need an active window, so this shows the form and waits until it is activated;
    // it returns false on timeout, and callers wrap it in QVERIFY.
    bool showLogin()
    {
        frmPassword->Show();
        return QTest::qWaitForWindowActive(frmPassword);
    }
    bool showChange()
    {
        frmCambiaPassword->Show();
        return QTest::qWaitForWindowActive(frmCambiaPassword);
    }
    // Clears the field first so a retry does not append to the previous attempt, then submits with
    // a mouse click on OK.
    void login(const QString& text)
    {
        frmPassword->txtPassword->clear();
        type(frmPassword->txtPassword, text);
        QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
    }
    // Does not clear the fields, so the text is appended to whatever they already hold.
    void fillChange(const QString& oldPassword, const QString& newPassword, const QString& confirmation)
    {
        type(frmCambiaPassword->txtPasswordOld, oldPassword);
        type(frmCambiaPassword->txtPasswordNew, newPassword);
        type(frmCambiaPassword->txtConferma, confirmation);
    }
    // Handles pending events first, so any focus move queued by a click or key has happened before
    // the focus widget is read.
    static QWidget* focused()
    {
        QCoreApplication::processEvents();
        return QApplication::focusWidget();
    }

private slots:
    // Writes the file with the default password first, then builds the three global forms, so
    // every test starts from the same state.
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->write(PasswordFile, passwordFile("PERGOLATOVIBUS"));
        frmPassword = new TfrmPassword(nullptr);
        frmAvvio = new TfrmAvvio(nullptr);
        frmCambiaPassword = new TfrmCambiaPassword(nullptr);
    }
    // Deletes the forms and nulls the globals so no test sees a window left by the one before; the
    // environment is dropped last, after the forms are gone.
    void cleanup()
    {
        delete frmCambiaPassword;
        delete frmAvvio;
        delete frmPassword;
        frmCambiaPassword = nullptr;
        frmAvvio = nullptr;
        frmPassword = nullptr;
        env.reset();
    }

    // Needs no window on screen: titles, label texts, button captions and field settings are read
    // straight from the built forms.
    void windowsShowTheirTexts()
    {
        QCOMPARE(frmPassword->windowTitle(), QStringLiteral(" Labrivo - Accesso"));
        QCOMPARE(frmCambiaPassword->windowTitle(), QStringLiteral(" Modifica Password"));
        const QStringList login = labelTexts(frmPassword);
        for (const char* line : {"E' possibile proteggere l'accesso al programma", "con una password di propria scelta.",
                                 "Per il primo accesso dopo ogni installazione del software,",
                                 "usare la password \"pergolatovibus\" (senza le virgolette).",
                                 "Immettere la password e premere OK."})
            QVERIFY2(login.contains(QString::fromUtf8(line)), line);
        const QStringList change = labelTexts(frmCambiaPassword);
        for (const char* line : {"Per cambiare la password, compilare i campi", "sottostanti e premere il pulsante OK.",
                                 "Vecchia PW:", "Nuova PW:", "Conferma nuova PW:"})
            QVERIFY2(change.contains(QString::fromUtf8(line)), line);
        QCOMPARE(frmPassword->cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(frmPassword->cmdEsci->text(), QStringLiteral("Esci"));
        QCOMPARE(frmPassword->btnCambiaPassword->text(), QStringLiteral("Cambia Password"));
        QCOMPARE(frmCambiaPassword->cmdEsci->text(), QStringLiteral("Chiudi"));
        QCOMPARE(frmCambiaPassword->cmdOK->text(), QStringLiteral("OK"));
        // Both OK buttons start disabled because every field is still empty.
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());

        for (TForm* w : {static_cast<TForm*>(frmPassword), static_cast<TForm*>(frmCambiaPassword)}) {
            QCOMPARE(w->frame(), Frame::FixedScreen);
            // Neither window has a close, minimise or maximise button, so the user can leave only
            // through the forms' own buttons.
            QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
            QVERIFY(w->findChild<QLabel*>(QStringLiteral("lblMemory"))->isHidden());
        }
        for (TEdit* e : {frmPassword->txtPassword, frmCambiaPassword->txtPasswordOld, frmCambiaPassword->txtPasswordNew,
                         frmCambiaPassword->txtConferma}) {
            QCOMPARE(e->echoMode(), QLineEdit::Password);
            QVERIFY(e->font().bold());
            QCOMPARE(e->font().pointSize(), 14);
            // 32767 is the QLineEdit default for this property.
            QCOMPARE(e->maxLength(), 32767); // no limit of our own
        }
    }

    // Tab walks the controls in order; each yellow rectangle shows only while its field has the focus.
    void tabOrderAndHighlights()
    {
        QVERIFY(showLogin());
        QCOMPARE(focused(), frmPassword->txtPassword);
        QVERIFY(frmPassword->effPassword->isVisible());
        // Text in the field enables OK, and Qt gives no focus to a disabled button, so without
        // this the Tab walk would skip cmdOK.
        type(frmPassword->txtPassword, QStringLiteral("x"));
        const QList<QWidget*> loginOrder = {frmPassword->cmdOK, frmPassword->cmdEsci, frmPassword->btnCambiaPassword,
                                            frmPassword->txtPassword};
        for (QWidget* expected : loginOrder) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), expected);
            // effPassword must be visible exactly when the focus is back on the field, and this is
            // checked at every step of the ring.
            QCOMPARE(frmPassword->effPassword->isVisible(), expected == frmPassword->txtPassword);
        }

        QVERIFY(showChange());
        TfrmCambiaPassword* c = frmCambiaPassword;
        QCOMPARE(focused(), c->txtPasswordOld);
        // All three fields get text so cmdOK is enabled and joins the ring; here cmdEsci comes
        // before cmdOK, the reverse of the login window.
        fillChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        const QList<QWidget*> changeOrder = {c->txtPasswordNew, c->txtConferma, c->cmdEsci, c->cmdOK,
                                             c->txtPasswordOld};
        for (QWidget* expected : changeOrder) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), expected);
            QCOMPARE(c->effPasswordOld->isVisible(), expected == c->txtPasswordOld);
            QCOMPARE(c->effPasswordNew->isVisible(), expected == c->txtPasswordNew);
            QCOMPARE(c->effConferma->isVisible(), expected == c->txtConferma);
        }
    }

    // The rows show that the check ignores case and surrounding blanks, and that Return in the
    // field submits just like a click on OK.
    void correctPasswordOpensLauncher_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("lower case, OK") << QStringLiteral("pergolatovibus") << false;
        QTest::newRow("upper case, Return") << QStringLiteral("PERGOLATOVIBUS") << true;
        QTest::newRow("mixed case and blanks, Return") << QStringLiteral("  PergolatoVibus  ") << true;
    }
    void correctPasswordOpensLauncher()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byReturn);
        QVERIFY(showLogin());
        // Kept to prove that a successful login leaves the file unchanged.
        const QByteArray before = env->read(PasswordFile);
        type(frmPassword->txtPassword, typed);
        QVERIFY(frmPassword->cmdOK->isEnabled());
        if (byReturn)
            QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        else
            QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
        QVERIFY(env->messages.isEmpty());
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmPassword->isVisible());
        // On success the field keeps the text exactly as typed, blanks and case included.
        QCOMPARE(frmPassword->txtPassword->text(), typed);
        QCOMPARE(env->read(PasswordFile), before); // the login never writes
    }

    void blankPasswordKeepsOkDisabled()
    {
        QVERIFY(showLogin());
        // Blanks and a tab count as empty, so OK stays off and Return in the field does nothing:
        // no message and no launcher.
        type(frmPassword->txtPassword, QStringLiteral("  \t "));
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
        QVERIFY(env->messages.isEmpty());
        QVERIFY(frmPassword->isVisible());
        QVERIFY(!frmAvvio->isVisible());

        type(frmPassword->txtPassword, QStringLiteral("a"));
        QVERIFY(frmPassword->cmdOK->isEnabled());
        // Deleting the last character turns OK off again, so the button follows every edit, not
        // just the first one.
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Backspace);
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        frmPassword->txtPassword->setText(QStringLiteral("x")); // changes by the program count too
        QVERIFY(frmPassword->cmdOK->isEnabled());
    }

    void wrongPasswordEmptiesField()
    {
        QVERIFY(showLogin());
        login(QStringLiteral("pergolato"));
        // Exactly one message, of Warning kind. The field is emptied, which turns OK off, and the
        // focus goes back to the field for the next attempt.
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->last().kind, Msg::Kind::Warning);
        QCOMPARE(env->last().text, WrongPassword);
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QCOMPARE(focused(), frmPassword->txtPassword);
        QVERIFY(frmPassword->isVisible());
        QVERIFY(!frmAvvio->isVisible());
    }

    // What the login and the change make of a password file that is missing, empty or spoilt.
    void storedPassword_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<missing>" / "<folder>" for no file / a folder in its place
        QTest::addColumn<QString>("loginMessage"); // empty: the login is accepted
        QTest::addColumn<QString>("changeMessage");
        // The enciphered default password, spliced into the rows below to build broken or altered
        // files.
        const QByteArray ok = enciphered("PERGOLATOVIBUS");
        QTest::newRow("missing file") << QByteArray("<missing>") << WrongPassword << WrongOld;
        QTest::newRow("folder in its place") << QByteArray("<folder>") << ReadError << ChangeError;
        QTest::newRow("empty file") << QByteArray() << WrongPassword << WrongOld;
        // The right value under another section counts as no password at all and gives the same
        // messages as a missing file.
        QTest::newRow("no section") << Bom + "[Altro]\nValore=" + ok + "\n" << WrongPassword << WrongOld;
        QTest::newRow("empty value") << Bom + "[Accesso]\nValore=\n" << WrongPassword << WrongOld;
        QTest::newRow("another password") << passwordFile("ALTRA") << WrongPassword << WrongOld;
        // ok.left(4) keeps the first two digit pairs, "G1" replaces the third and ok.mid(6) adds
        // the rest. The value keeps its length but holds a non-hex pair, which counts as a reading
        // error rather than a wrong password.
        QTest::newRow("non-hex pair") << Bom + "[Accesso]\nValore=" + ok.left(4) + "G1" + ok.mid(6) + "\n"
                                      << ReadError << ChangeError;
        // A trailing unpaired digit is ignored: the login is accepted and the change succeeds.
        QTest::newRow("odd last digit") << Bom + "[Accesso]\nValore=" + ok + "7\n" << QString() << Changed;
        // Section names, key names and hex digits match whatever their case, and the BOM may be
        // absent.
        QTest::newRow("lower-case digits, no BOM") << "[accesso]\nvalore=" + ok.toLower() + "\n" << QString() << Changed;
    }
    void storedPassword()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, loginMessage);
        QFETCH(QString, changeMessage);
        // init already wrote the default file, so it is removed before each row sets up its own
        // content.
        QFile::remove(env->file(PasswordFile));
        if (content == "<folder>")
            QVERIFY(QDir(env->folder()).mkdir(PasswordFile));
        else if (content != "<missing>")
            env->write(PasswordFile, content);
        // Both content and existence are recorded, so the test can show that neither the login nor
        // a refused change creates, removes or edits the file.
        const QByteArray before = env->read(PasswordFile);
        const bool existed = env->exists(PasswordFile);

        QVERIFY(showLogin());
        type(frmPassword->txtPassword, QStringLiteral("pergolatovibus"));
        QTest::mouseClick(frmPassword->cmdOK, Qt::LeftButton);
        if (loginMessage.isEmpty()) {
            QVERIFY(env->messages.isEmpty());
            QVERIFY(frmAvvio->isVisible());
        } else {
            QCOMPARE(env->messages.size(), 1);
            QCOMPARE(env->last().text, loginMessage);
            // Only the wrong-password message is a Warning; a reading error comes as a Notice.
            QCOMPARE(env->last().kind, loginMessage == WrongPassword ? Msg::Kind::Warning : Msg::Kind::Notice);
            QVERIFY(frmPassword->isVisible());
            // A reading error leaves the field as typed.
            QCOMPARE(frmPassword->txtPassword->text().isEmpty(), loginMessage == WrongPassword);
        }
        QCOMPARE(env->read(PasswordFile), before);
        QCOMPARE(env->exists(PasswordFile), existed);

        // Messages from the login are dropped so the count below covers the change alone.
        env->clearMessages();
        QVERIFY(showChange());
        fillChange(QStringLiteral("pergolatovibus"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->last().kind, Msg::Kind::Notice);
        QCOMPARE(env->last().text, changeMessage);
        // On success the value is read back through KeyValueFile and deciphered, which checks the
        // stored password without depending on the rest of the file's bytes; the new password
        // comes back upper-cased as NUOVA.
        if (changeMessage == Changed) {
            QVERIFY(!frmCambiaPassword->isVisible());
            KeyValueFile ini;
            QVERIFY(ini.load(env->file(PasswordFile)));
            QCOMPARE(TCrypt::Desencripta(ini.readString(QStringLiteral("Accesso"), QStringLiteral("Valore"))),
                     std::optional<QString>(QStringLiteral("NUOVA")));
        } else {
            QVERIFY(frmCambiaPassword->isVisible());
            QCOMPARE(env->read(PasswordFile), before);
            QCOMPARE(env->exists(PasswordFile), existed);
            QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QStringLiteral("nuova"));
            QCOMPARE(frmCambiaPassword->txtConferma->text(), QStringLiteral("nuova"));
            // Only a wrong old password empties the old field; after a reading error or a failed
            // change, all three fields keep their text.
            QCOMPARE(frmCambiaPassword->txtPasswordOld->text().isEmpty(), changeMessage == WrongOld);
        }
    }

    void changeRefused_data()
    {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        // Short helper so the rows can hold non-ASCII characters written as UTF-8.
        const auto s = [](const char* utf8) { return QString::fromUtf8(utf8); };
        QTest::newRow("wrong old password") << s("pergolatovibu") << s("nuova") << s("nuova") << WrongOld;
        // The old password typed in upper case is accepted, but new password and confirmation are
        // compared with their case kept, so nuova and Nuova differ.
        QTest::newRow("confirmation in another case") << s("PERGOLATOVIBUS") << s("nuova") << s("Nuova") << NotConfirmed;
        QTest::newRow("character above 255") << s("pergolatovibus") << s("nuova\u20AC") << s("nuova\u20AC")
                                             << NotAllowed;
        QTest::newRow("character above 255, blanks around") << s("pergolatovibus") << s("\u0141 ") << s(" \u0141")
                                                            << NotAllowed;
    }
    void changeRefused()
    {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        const QByteArray before = env->read(PasswordFile);
        QVERIFY(showChange());
        fillChange(oldPassword, newPassword, confirmation);
        // All three fields are filled, so OK is enabled before the click.
        QVERIFY(frmCambiaPassword->cmdOK->isEnabled());
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->last().kind, Msg::Kind::Notice);
        QCOMPARE(env->last().text, message);
        QCOMPARE(env->read(PasswordFile), before);
        QVERIFY(frmCambiaPassword->isVisible());
        QVERIFY(!frmPassword->isVisible());
        // Each refusal here empties at least one field, so OK goes off; which fields are emptied
        // depends on the message.
        QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());
        // After a wrong old password, only the old field is cleared and focused and the new values
        // stay. After the other refusals, both new fields are cleared, the focus moves to the new
        // one and the old one stays.
        if (message == WrongOld) {
            QVERIFY(frmCambiaPassword->txtPasswordOld->text().isEmpty());
            QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), newPassword);
            QCOMPARE(frmCambiaPassword->txtConferma->text(), confirmation);
            QCOMPARE(focused(), frmCambiaPassword->txtPasswordOld);
        } else {
            QCOMPARE(frmCambiaPassword->txtPasswordOld->text(), oldPassword);
            QVERIFY(frmCambiaPassword->txtPasswordNew->text().isEmpty());
            QVERIFY(frmCambiaPassword->txtConferma->text().isEmpty());
            QCOMPARE(focused(), frmCambiaPassword->txtPasswordNew);
        }
    }

    // The whole road: login window, change, back to the login, which takes only the new password.
    void changeReplacesPassword()
    {
        // Whatever else the file holds stays where it is.
        const QByteArray head = Bom + "[Altro]\nChiave=uno\n\n[Accesso]\nNota=x\nValore=";
        // Other keys before and after Valore, in both sections, must come back unchanged around
        // the new value.
        const QByteArray tail = "\nDopo=y\n\n";
        env->write(PasswordFile, head + enciphered("PERGOLATOVIBUS") + tail);

        QVERIFY(showLogin());
        type(frmPassword->txtPassword, QStringLiteral("prova"));
        // btnCambiaPassword swaps the windows, opening the change and hiding the login, whatever
        // was typed in the login.
        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        QVERIFY(frmCambiaPassword->isVisible());
        QVERIFY(!frmPassword->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
        QCOMPARE(focused(), frmCambiaPassword->txtPasswordOld);

        // In a QStringLiteral, \xE8 is the single code unit U+00E8, è. The old password, with a
        // blank and mixed case, is still accepted, and the new one matches its confirmation once
        // the blanks around it are dropped.
        fillChange(QStringLiteral(" PergolatoVibus"), QStringLiteral("  Nuova-1\xE8 "), QStringLiteral("Nuova-1\xE8"));
        QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->last().kind, Msg::Kind::Notice);
        QCOMPARE(env->last().text, Changed);
        // Letters a-z upper-cased, the accented one kept.
        QCOMPARE(env->read(PasswordFile), head + enciphered("NUOVA-1\xC3\xA8") + tail);
        QVERIFY(!frmCambiaPassword->isVisible());
        QVERIFY(frmPassword->isVisible());
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        // QTRY_COMPARE retries while events run, because the focus comes back to the field only
        // after the window switch has been processed.
        QTRY_COMPARE(QApplication::focusWidget(), frmPassword->txtPassword);

        env->clearMessages();
        // The old password is now refused and the field emptied. The new one, typed in lower case,
        // opens the launcher, and the count stays at the single warning from the refusal.
        login(QStringLiteral("pergolatovibus"));
        QCOMPARE(env->last().text, WrongPassword);
        login(QString::fromUtf8("nuova-1\xC3\xA8"));
        QCOMPARE(env->messages.size(), 1);
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmPassword->isVisible());
    }

    // A file that cannot be written: the old one stays as it was and the window stays open.
    void changeWriteFails()
    {
        // Kept to show that the failed write leaves the old file unchanged.
        const QByteArray before = env->read(PasswordFile);
        QVERIFY(showChange());
        fillChange(QStringLiteral("pergolatovibus"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        {
            // A limit of 0 leaves no room for the new file's bytes, so the change must report
            // ChangeError; the block limits the guard to the click, so the reads below run without
            // it.
            const FileSizeLimit noRoom(0);
            QVERIFY(noRoom.active());
            QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
        }
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->last().kind, Msg::Kind::Notice);
        QCOMPARE(env->last().text, ChangeError);
        QCOMPARE(env->read(PasswordFile), before);
        // Hidden files are listed too, so a temporary file left behind by the failed write would
        // show up here.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files | QDir::Hidden), QStringList{PasswordFile});
        QVERIFY(frmCambiaPassword->isVisible());
        // All three fields keep their text so the user can try again.
        QCOMPARE(frmCambiaPassword->txtPasswordOld->text(), QStringLiteral("pergolatovibus"));
        QCOMPARE(frmCambiaPassword->txtPasswordNew->text(), QStringLiteral("nuova"));
        QCOMPARE(frmCambiaPassword->txtConferma->text(), QStringLiteral("nuova"));
    }

    // The new password file is synced and renamed into place; only the folder's sync
    // fails. The new password is what opens the program from now on, so the change is
    // done and told as done, never as an error.
    void changeDoneThoughTheFoldersSyncFails()
    {
        QVERIFY(showChange());
        fillChange(QStringLiteral("pergolatovibus"), QStringLiteral("nuova"), QStringLiteral("nuova"));
        {
            FailingSync folder(2);
            QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
            // The recorded sequence must match exactly, so a sync added to or dropped from the
            // change path shows up here.
            QCOMPARE(folder.synced(), QByteArray("fd"));
        }
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->last().kind, Msg::Kind::Notice);
        QCOMPARE(env->last().text, Changed);
        // The rewritten file matches passwordFile("NUOVA") byte for byte, and no leftover file
        // sits beside it.
        QCOMPARE(env->read(PasswordFile), passwordFile("NUOVA"));
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files | QDir::Hidden), QStringList{PasswordFile});
        QVERIFY(!frmCambiaPassword->isVisible());
        QVERIFY(frmPassword->isVisible());
        // The new password, in lower case, is accepted, and the count stays at the one Notice from
        // the change.
        login(QStringLiteral("nuova"));
        QCOMPARE(env->messages.size(), 1);
        QVERIFY(frmAvvio->isVisible());
    }

    // A locked-down installation (the folder takes no new file, the password file takes
    // writes) on a disk that fills up part way: the change is refused as above, the file
    // stays byte for byte and the old password still opens the program.
    void changeFailsInLockedFolder_data()
    {
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<int>("room");
        QTest::newRow("shorter, full while overwriting") << QStringLiteral("nuova") << 20;
        QTest::newRow("longer, full past the old end") << QStringLiteral("unapasswordmoltolunga") << 55;
    }
    void changeFailsInLockedFolder()
    {
        QFETCH(QString, newPassword);
        QFETCH(int, room);
        // Skipped unless the test runs as root, for the reason the skip message gives.
        if (geteuid() != 0)
            QSKIP("taking an unprivileged user's role needs root");
        const QByteArray before = env->read(PasswordFile);
        // 50 bytes: 3 for the BOM, 17 for "[Accesso]\nValore=", 28 digits for the 14 letters and 2
        // newlines, so two digits per letter. Read as bytes, room 20 ends just after the header,
        // inside the 32-byte file that "nuova" would give. Room 55 lets the 64-byte file for the
        // 21-letter password run 5 bytes past the old end before it fills.
        QCOMPARE(before.size(), 50);
        QVERIFY(showChange());
        fillChange(QStringLiteral("pergolatovibus"), newPassword, newPassword);
        {
            NoNewFiles locked(env->folder(), {PasswordFile});
            QVERIFY(locked.active());
            const FileSizeLimit full(room);
            QVERIFY(full.active());
            QTest::mouseClick(frmCambiaPassword->cmdOK, Qt::LeftButton);
        }
        QCOMPARE(env->messages.size(), 1);
        QCOMPARE(env->last().text, ChangeError);
        QCOMPARE(env->read(PasswordFile), before);
        // No other file appears, so nothing was left behind in the locked folder.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files | QDir::Hidden), QStringList{PasswordFile});

        // Closing the change window and logging in with the old password shows that it still works
        // end to end.
        QTest::mouseClick(frmCambiaPassword->cmdEsci, Qt::LeftButton);
        QVERIFY(frmPassword->isVisible());
        login(QStringLiteral("pergolatovibus"));
        QCOMPARE(env->messages.size(), 1);
        QVERIFY(frmAvvio->isVisible());
    }

    // Return walks old -> new -> confirmation -> old and never confirms; OK needs all three fields.
    void changeReturnRing()
    {
        const QByteArray before = env->read(PasswordFile);
        QVERIFY(showChange());
        TfrmCambiaPassword* c = frmCambiaPassword;
        type(c->txtPasswordOld, QStringLiteral("pergolatovibus"));
        // Return moves the focus to the next field instead of submitting, even once all three
        // fields are filled.
        QTest::keyClick(c->txtPasswordOld, Qt::Key_Return);
        QCOMPARE(focused(), c->txtPasswordNew);
        type(c->txtPasswordNew, QStringLiteral("nuova"));
        QVERIFY(!c->cmdOK->isEnabled());
        QTest::keyClick(c->txtPasswordNew, Qt::Key_Return);
        QCOMPARE(focused(), c->txtConferma);
        // A blank confirmation counts as empty, so OK stays off; typing "nuova" after it gives "
        // nuova", which enables OK.
        type(c->txtConferma, QStringLiteral(" "));
        QVERIFY(!c->cmdOK->isEnabled());
        type(c->txtConferma, QStringLiteral("nuova"));
        QVERIFY(c->cmdOK->isEnabled());
        QTest::keyClick(c->txtConferma, Qt::Key_Return);
        QCOMPARE(focused(), c->txtPasswordOld);
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(env->read(PasswordFile), before);
        // Clearing any one field turns OK off again.
        c->txtPasswordNew->clear();
        QVERIFY(!c->cmdOK->isEnabled());
    }

    // "Chiudi" returns to a clean login window; opening the change again starts empty.
    void chiudiReturnsToLogin()
    {
        const QByteArray before = env->read(PasswordFile);
        QVERIFY(showLogin());
        login(QStringLiteral("sbagliata"));
        // lblMemory is filled after the failed attempt, and returning from the change window must
        // empty it again.
        QCOMPARE(frmPassword->lblMemory->text(), QStringLiteral("PERGOLATOVIBUS"));
        type(frmPassword->txtPassword, QStringLiteral("ancora"));
        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
        // Every change field gets text, so reopening the window below proves the fields were
        // emptied.
        fillChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));

        QTest::mouseClick(frmCambiaPassword->cmdEsci, Qt::LeftButton);
        QVERIFY(!frmCambiaPassword->isVisible());
        QVERIFY(frmPassword->isVisible());
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        QVERIFY(frmPassword->lblMemory->text().isEmpty());
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), frmPassword->txtPassword);
        QCOMPARE(env->read(PasswordFile), before);

        QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(frmCambiaPassword));
        QVERIFY(frmCambiaPassword->txtPasswordOld->text().isEmpty());
        QVERIFY(frmCambiaPassword->txtPasswordNew->text().isEmpty());
        QVERIFY(frmCambiaPassword->txtConferma->text().isEmpty());
        QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());
        QCOMPARE(focused(), frmCambiaPassword->txtPasswordOld);
        // The single message is the warning from the wrong attempt; closing and reopening add
        // none.
        QCOMPARE(env->messages.size(), 1);
    }

    void esciTerminates()
    {
        QVERIFY(showLogin());
        type(frmPassword->txtPassword, QStringLiteral("pergolatovibus"));
        QTest::mouseClick(frmPassword->cmdEsci, Qt::LeftButton);
        // The exit button asks once for termination, counted in env, and shows no message even
        // with the right password typed.
        QCOMPARE(env->terminations, 1);
        QVERIFY(!frmPassword->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QVERIFY(env->messages.isEmpty());
    }

    // The build writes the password file beside the program once and never over a changed one.
    void deliveredPasswordFile()
    {
        // The build folder comes from LABRIVO_BUILD_DIR, and the test is skipped without it.
        const QString build = qEnvironmentVariable("LABRIVO_BUILD_DIR");
        if (build.isEmpty())
            QSKIP("LABRIVO_BUILD_DIR is not set");
        QFile delivered(build + QStringLiteral("/unins000.dll"));
        QVERIFY(delivered.open(QIODevice::ReadOnly));
        const QByteArray bytes = delivered.readAll();
        // The delivered file must begin like the files built here and must open the program with
        // the default password.
        QVERIFY(bytes.startsWith(Bom + "[Accesso]\nValore="));
        env->write(PasswordFile, bytes);
        QVERIFY(showLogin());
        login(QStringLiteral("pergolatovibus"));
        QVERIFY(env->messages.isEmpty());
        QVERIFY(frmAvvio->isVisible());

        const QString tool = build + QStringLiteral("/tools/make_password_file");
        QFile::remove(env->file(PasswordFile));
        // Where no file exists, the tool writes the default one and exits with 0.
        QCOMPARE(QProcess::execute(tool, {env->file(PasswordFile)}), 0);
        QCOMPARE(env->read(PasswordFile), passwordFile("PERGOLATOVIBUS"));
        env->write(PasswordFile, passwordFile("CAMBIATA"));
        // Run over a changed file, the tool leaves it as it is.
        QCOMPARE(QProcess::execute(tool, {env->file(PasswordFile)}), 0);
        QCOMPARE(env->read(PasswordFile), passwordFile("CAMBIATA"));
    }
};

// QTEST_MAIN creates the QApplication the widgets need, and the .moc include supplies the
// meta-object code for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(TestLogin)
#include "test_login.moc"
