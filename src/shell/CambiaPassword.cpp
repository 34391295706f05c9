/*
 * Builds the password change window and runs its check-and-store sequence. Typing in any of the
 * three fields decides whether OK may be pressed. OK reads the enciphered stored password from a
 * key-value file in the program folder and deciphers it. It then checks the old password, the
 * confirmation and the new password's characters, in that order, and writes the new one back
 * enciphered under the same section and key. The hidden lblMemory label carries each intermediate
 * value, and closing the window returns to the login window.
 */
#include "shell/CambiaPassword.h"

#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/core/KeyValueFile.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Text.h"
#include "shell/Password.h"
#include "shell/PasswordWidgets.h"
#include "shell/core/Crypt.h"

TfrmCambiaPassword* frmCambiaPassword = nullptr;

using namespace PasswordWidgets;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* owner)
    : TForm(owner, Frame::FixedScreen, QSize(440, 450))
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));

    QWidget* titolo = whiteArea(this, QStringLiteral("panTitolo"), QRect(0, 0, 440, 120));
    imgLogo = new TPicture(titolo, QStringLiteral("imgLogo"),
                           Pictures::Svg(QStringLiteral("prodotto"), QSize(64, 64)));
    imgLogo->move(14, 14);
    imgTitolo = new TPicture(titolo, QStringLiteral("imgTitolo"),
                             Pictures::Banner(QStringLiteral("Modifica password"), QSize(330, 40), Qt::white,
                                              QColor(0x1F, 0x3F, 0x7F), 26, true, false));
    imgTitolo->move(90, 12);
    label(titolo, QStringLiteral("lblTitolo1"), QStringLiteral("Per cambiare la password, compilare i campi"),
          QRect(94, 60, 340, 20));
    label(titolo, QStringLiteral("lblTitolo2"), QStringLiteral("sottostanti e premere il pulsante OK."),
          QRect(94, 80, 340, 20));

    label(this, QStringLiteral("lblPasswordOld"), QStringLiteral("Vecchia PW:"), QRect(40, 136, 250, 20),
          QColor(Qt::black), true);
    txtPasswordOld = passwordField(this, QStringLiteral("txtPasswordOld"), QStringLiteral("effPasswordOld"),
                                   QRect(40, 158, 250, 34), &effPasswordOld);
    label(this, QStringLiteral("lblPasswordNew"), QStringLiteral("Nuova PW:"), QRect(40, 208, 250, 20),
          QColor(Qt::black), true);
    txtPasswordNew = passwordField(this, QStringLiteral("txtPasswordNew"), QStringLiteral("effPasswordNew"),
                                   QRect(40, 230, 250, 34), &effPasswordNew);
    label(this, QStringLiteral("lblConferma"), QStringLiteral("Conferma nuova PW:"), QRect(40, 280, 250, 20),
          QColor(Qt::black), true);
    txtConferma = passwordField(this, QStringLiteral("txtConferma"), QStringLiteral("effConferma"),
                                QRect(40, 302, 250, 34), &effConferma);
    imgChiave = new TPicture(this, QStringLiteral("imgChiave"), Pictures::Svg(QStringLiteral("chiave"), QSize(96, 96)));
    imgChiave->move(318, 190);

    cmdEsci = button(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), QRect(20, 400, 110, 32));
    cmdOK = button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(310, 400, 110, 32));
    // OK starts disabled; fieldChange enables it only once all three fields hold more than blanks.
    cmdOK->setEnabled(false);
    lblMemory = scratchLabel(this);

    setTabOrder(txtPasswordOld, txtPasswordNew);
    setTabOrder(txtPasswordNew, txtConferma);
    setTabOrder(txtConferma, cmdEsci);
    setTabOrder(cmdEsci, cmdOK);

    // Each pair is a field and the field Return moves to: old, then new, then confirmation, then
    // back to old.
    const std::pair<TEdit*, TEdit*> chain[] = {
        {txtPasswordOld, txtPasswordNew}, {txtPasswordNew, txtConferma}, {txtConferma, txtPasswordOld}};
    for (const auto& [field, next] : chain) {
        field->OnChange = [this] { fieldChange(); };
        field->OnKeyUp = [this](int) { fieldChange(); };
        // A C++17 lambda cannot capture a structured binding, so next is copied into the closure
        // by an init-capture.
        field->OnKeyDown = [this, next = next](int& key, QString&) { fieldKeyDown(next, key); };
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
}

// Every showing starts blank, the scratch label included, so nothing typed or deciphered in an
// earlier visit remains.
void TfrmCambiaPassword::FormShow()
{
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::fieldChange()
{
    // Blanks alone do not count: a field holding only spaces trims to empty and keeps OK disabled.
    cmdOK->setEnabled(!Text::Trim(txtPasswordOld->text()).isEmpty() && !Text::Trim(txtPasswordNew->text()).isEmpty()
                      && !Text::Trim(txtConferma->text()).isEmpty());
}

// Return walks the three fields in a ring; it never confirms.
void TfrmCambiaPassword::fieldKeyDown(TEdit* next, int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        next->setFocus();
}

bool TfrmCambiaPassword::newPasswordStorable()
{
    // The cipher keeps one byte per character: a wider character would be stored as a
    // different password and lock the user out.
    for (const QChar c : Text::Trim(txtPasswordNew->text())) {
        // For example 'è' (U+00E8) passes while '€' (U+20AC) is rejected; only the new and
        // confirmation fields are cleared, and the old password stays.
        if (c.unicode() > 255) {
            Msg::Notice(QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi. "
                                       "E' necessario reinserire entrambi i valori."));
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus();
            return false;
        }
    }
    return true;
}

void TfrmCambiaPassword::cmdOKClick()
{
    KeyValueFile ini;
    // Every failure on this path falls through to the reinstall message at the end and leaves the
    // window open: the file not loaded, the stored value not deciphered, or the file not saved.
    if (ini.load(ProgramFolder::File(QStringLiteral("unins000.dll")))) {
        lblMemory->setText(ini.readString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString()));
        if (const std::optional<QString> stored = TCrypt::Desencripta(lblMemory->text())) {
            lblMemory->setText(*stored);
            // The deciphered value is compared with the typed old password after Text::UpperAZ,
            // both trimmed; a mismatch clears only the old field.
            if (Text::Trim(lblMemory->text()) != Text::Trim(Text::UpperAZ(txtPasswordOld->text()))) {
                Msg::Notice(QStringLiteral("Attenzione: vecchia password errata."));
                txtPasswordOld->clear();
                txtPasswordOld->setFocus();
                return;
            }
            // The confirmation is compared as typed, before the Text::UpperAZ applied when
            // storing, so a difference in letter case counts as a mismatch.
            if (Text::Trim(txtPasswordNew->text()) != Text::Trim(txtConferma->text())) {
                Msg::Notice(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                           "E' necessario reinserire entrambi i valori."));
                txtPasswordNew->clear();
                txtConferma->clear();
                txtPasswordNew->setFocus();
                return;
            }
            if (!newPasswordStorable())
                return;
            // The order is trim, then Text::UpperAZ, then encipher; the enciphered text is trimmed
            // again as it is written under the section and key it was read from.
            lblMemory->setText(Text::UpperAZ(Text::Trim(txtPasswordNew->text())));
            lblMemory->setText(TCrypt::Encripta(lblMemory->text()));
            ini.writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"), Text::Trim(lblMemory->text()));
            // Success is reported only after the file is saved; a failed save reaches the generic
            // error message below.
            if (ini.save()) {
                Msg::Notice(QStringLiteral("Modifica della password completata con successo."));
                Close();
                return;
            }
        }
    }
    Msg::Notice(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                               "password. Si consiglia di reinstallare il software."));
}

void TfrmCambiaPassword::cmdEsciClick() { Close(); }

// Runs after both a successful change and Chiudi. The login window comes back with its password
// field and scratch label cleared, and its field focused.
void TfrmCambiaPassword::FormClose()
{
    frmPassword->txtPassword->clear();
    frmPassword->lblMemory->clear();
    frmPassword->Show();
    frmPassword->txtPassword->setFocus();
}
