/*
 * Builds the IBAN checker on the shared checker layout, with up to 27 typed characters. Pasted
 * text loses its blanks, and Return moves focus to Controlla. Controlla trims the text and warns
 * and stays open unless exactly 27 characters remain; otherwise it reports the CheckIBAN verdict
 * and closes.
 */
#include "shell/Iban.h"

#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/core/Text.h"
#include "shell/Checkers.h"
#include "shell/core/Checkers.h"

#include <QPushButton>

TfrmIban* frmIban = nullptr;

TfrmIban::TfrmIban(QWidget* owner)
    : TForm(owner, Frame::FixedScreen, QSize(480, 260))
{
    setObjectName(QStringLiteral("frmIban"));
    setWindowTitle(QStringLiteral(" Controllo IBAN"));
    const CheckerLayout::Controls c = CheckerLayout::Build(
        this, QStringLiteral("checker_iban"), QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
        QStringLiteral("txtIban"));
    imgLogo = c.imgLogo;
    lblTitolo = c.lblTitolo;
    txtIban = c.input;
    btnControlla = c.btnControlla;
    btnChiudi = c.btnChiudi;

    txtIban->OnKeyDown = [this](int& key, QString& keyChar) { txtIbanKeyDown(key, keyChar); };
    UpperCaseAtKeyUp(txtIban);
    // Pasting drops blanks, so an IBAN copied in groups can still fit the length test.
    txtIban->setPasteWithoutBlanks(true);
    connect(btnControlla, &QPushButton::clicked, this, [this] { btnControllaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    FormCreate();
}

// Dates and decimals are set process-wide at start-up.
void TfrmIban::FormCreate() { txtIban->setTypedLimit(27); }

void TfrmIban::FormShow() { txtIban->setFocus(); }

void TfrmIban::txtIbanKeyDown(int& key, QString& keyChar)
{
    if (IsReturn(key)) {
        btnControlla->setFocus();
        SwallowKey(key, keyChar);
    }
}

void TfrmIban::btnControllaClick()
{
    // Only the ends are trimmed; 27 characters written in groups of four with six inner blanks
    // make 33 and get the length warning.
    const QString s = Text::Trim(txtIban->text());
    // Inner blanks count: an IBAN written in groups is longer than the field.
    if (s.size() != 27) {
        Msg::Warning(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        txtIban->setFocus();
        return;
    }
    // CheckIBAN receives the trimmed text as it stands, with no upper-casing applied in this
    // method.
    if (CheckIBAN(s))
        Msg::Information(QString::fromUtf8("L'IBAN digitato è VALIDO."));
    else
        Msg::Warning(QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!"));
    Close();
}

void TfrmIban::btnChiudiClick() { Close(); }
