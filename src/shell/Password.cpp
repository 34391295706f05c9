/*
 * Builds and runs the login window. The constructor lays out a white title area, a red notice, a
 * masked password field on a focus highlight, and three buttons. OK stays disabled while the field
 * holds only blanks. A check reads the stored value from a key-value file in the program folder,
 * deciphers it with TCrypt and compares it with the entry. A match shows the start window and
 * hides this one.
 */
#include "shell/Password.h"

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/core/KeyValueFile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Text.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/PasswordWidgets.h"
#include "shell/core/Crypt.h"

TfrmPassword* frmPassword = nullptr;

using namespace PasswordWidgets;

TfrmPassword::TfrmPassword(QWidget* owner)
    : TForm(owner, Frame::FixedScreen, QSize(440, 430))
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Labrivo - Accesso"));

    QWidget* titolo = whiteArea(this, QStringLiteral("panTitolo"), QRect(0, 0, 440, 120));
    imgLogo = new TPicture(titolo, QStringLiteral("imgLogo"),
                           Pictures::Svg(QStringLiteral("prodotto"), QSize(64, 64)));
    imgLogo->move(14, 14);
    imgTitolo = new TPicture(titolo, QStringLiteral("imgTitolo"),
                             Pictures::Banner(QStringLiteral("Inserimento password"), QSize(330, 40), Qt::white,
                                              QColor(0x1F, 0x3F, 0x7F), 26, true, false));
    imgTitolo->move(90, 12);
    label(titolo, QStringLiteral("lblTitolo1"), QStringLiteral("E' possibile proteggere l'accesso al programma"),
          QRect(94, 60, 340, 20));
    label(titolo, QStringLiteral("lblTitolo2"), QStringLiteral("con una password di propria scelta."),
          QRect(94, 80, 340, 20));

    // The two notice lines use crimson so that they stand apart from the black instructions.
    const QColor crimson(0xDC, 0x14, 0x3C);
    QWidget* avviso = whiteArea(this, QStringLiteral("panAvviso"), QRect(0, 128, 440, 56));
    label(avviso, QStringLiteral("lblAvviso1"),
          QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), QRect(14, 8, 420, 20),
          crimson);
    label(avviso, QStringLiteral("lblAvviso2"),
          QStringLiteral("usare la password \"pergolatovibus\" (senza le virgolette)."), QRect(14, 28, 420, 20),
          crimson);

    imgLucchetto = new TPicture(this, QStringLiteral("imgLucchetto"), Pictures::Svg(QStringLiteral("lucchetto"), QSize(48, 48)));
    imgLucchetto->move(20, 196);
    label(this, QStringLiteral("lblIstruzioni"), QStringLiteral("Immettere la password e premere OK."),
          QRect(80, 210, 340, 20), QColor(Qt::black), true);

    // passwordField also creates the highlight widget behind the field and stores it, through the
    // pointer, in effPassword.
    txtPassword = passwordField(this, QStringLiteral("txtPassword"), QStringLiteral("effPassword"),
                                QRect(40, 262, 270, 34), &effPassword);
    cmdOK = button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(330, 262, 80, 34));
    // Starts disabled because the field is empty until txtPasswordChange first runs.
    cmdOK->setEnabled(false);
    cmdEsci = button(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), QRect(20, 380, 110, 32));
    btnCambiaPassword = button(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia Password"),
                               QRect(290, 380, 130, 32));
    lblMemory = scratchLabel(this);

    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    setTabOrder(cmdEsci, btnCambiaPassword);

    txtPassword->OnChange = [this] { txtPasswordChange(); };
    // Key-up runs the same enable test as OnChange and ignores the key code.
    txtPassword->OnKeyUp = [this](int) { txtPasswordChange(); };
    txtPassword->OnKeyDown = [this](int& key, QString& keyChar) { txtPasswordKeyDown(key, keyChar); };
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
    connect(btnCambiaPassword, &QPushButton::clicked, this, [this] { btnCambiaPasswordClick(); });
}

void TfrmPassword::FormShow() { txtPassword->setFocus(); }

// Text made only of blanks counts as empty: "   " leaves OK disabled, while " a " enables it.
void TfrmPassword::txtPasswordChange() { cmdOK->setEnabled(!Text::Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::txtPasswordKeyDown(int& key, QString&)
{
    // The key is not swallowed: the window ignores Return anyway.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !Text::Trim(txtPassword->text()).isEmpty())
        cmdOKClick();
}

void TfrmPassword::cmdOKClick()
{
    KeyValueFile ini;
    // A file that cannot be loaded falls through to the reinstall notice at the end.
    if (ini.load(ProgramFolder::File(QStringLiteral("unins000.dll")))) {
        // The stored value is held in lblMemory, and the next step replaces it with its deciphered
        // form.
        lblMemory->setText(ini.readString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString()));
        // Nothing comes back when a pair of characters is not hexadecimal, which also leads to the
        // reinstall notice.
        if (const std::optional<QString> stored = TCrypt::Desencripta(lblMemory->text())) {
            lblMemory->setText(*stored);
            // Both sides are trimmed, and the entry is upper-cased while the stored value is not.
            // So "abc" and "ABC" are treated alike, and a stored value with lower-case letters a-z
            // can never match.
            if (Text::Trim(lblMemory->text()) == Text::Trim(Text::UpperAZ(txtPassword->text()))) {
                // frmAvvio must already exist. This window is hidden, not closed.
                frmAvvio->Show();
                Hide();
            } else {
                // A wrong entry clears the field and returns focus for another try; the window
                // stays shown.
                Msg::Warning(QStringLiteral("Attenzione: password errata."));
                txtPassword->clear();
                txtPassword->setFocus();
            }
            return;
        }
    }
    // Reached when the file cannot be loaded or its stored value does not decipher.
    Msg::Notice(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                               "password. Si consiglia di reinstallare il software."));
}

void TfrmPassword::btnCambiaPasswordClick()
{
    // Hands over to the change-password window, which must already exist, and hides this one
    // rather than closing it.
    frmCambiaPassword->Show();
    Hide();
}

void TfrmPassword::cmdEsciClick()
{
    Close();
    // Ending the application follows the close, so the program stops here rather than depending on
    // this window alone.
    Application::Terminate();
}
