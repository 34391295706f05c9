/*
 * Builds the fiscal code checker on the shared checker layout, with up to 16 typed characters.
 * Return moves focus to Controlla. Controlla either warns about the length and stays open, or
 * gives the CheckCF verdict and closes.
 */
#include "shell/CodFisc.h"

#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/core/Text.h"
#include "shell/Checkers.h"
#include "shell/core/Checkers.h"

#include <QKeyEvent>
#include <QPushButton>

TfrmCodFisc* frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget* owner)
    : TForm(owner, Frame::FixedScreen, QSize(480, 260))
{
    setObjectName(QStringLiteral("frmCodFisc"));
    setWindowTitle(QStringLiteral(" Controllo codice fiscale"));
    const CheckerLayout::Controls c = CheckerLayout::Build(
        this, QStringLiteral("checker_codfisc"),
        QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."), QStringLiteral("txtCodFisc"));
    imgLogo = c.imgLogo;
    lblTitolo = c.lblTitolo;
    txtCodFisc = c.input;
    btnControlla = c.btnControlla;
    btnChiudi = c.btnChiudi;

    txtCodFisc->OnKeyDown = [this](int& key, QString& keyChar) { txtCodFiscKeyDown(key, keyChar); };
    UpperCaseAtKeyUp(txtCodFisc);
    connect(btnControlla, &QPushButton::clicked, this, [this] { btnControllaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    FormCreate();
}

// Dates and decimals are set process-wide at start-up.
void TfrmCodFisc::FormCreate() { txtCodFisc->setTypedLimit(16); }

void TfrmCodFisc::FormShow() { txtCodFisc->setFocus(); }

void TfrmCodFisc::txtCodFiscKeyDown(int& key, QString& keyChar)
{
    // Return only moves focus; the check runs when Controlla is then pressed.
    if (IsReturn(key)) {
        btnControlla->setFocus();
        SwallowKey(key, keyChar);
    }
}

void TfrmCodFisc::btnControllaClick()
{
    // The length test runs on the untrimmed text after Text::UpperAZ. A pre-filled text longer
    // than the 16-character typed limit, say 17 characters, gets the length warning and never
    // reaches CheckCF.
    const QString code = Text::UpperAZ(txtCodFisc->text());
    if (code.size() != 16) {
        Msg::Warning(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        txtCodFisc->setFocus();
        return;
    }
    // CheckCF only receives a 16-character code; a valid verdict and a wrong one both close the
    // window.
    if (CheckCF(code))
        Msg::Information(QString::fromUtf8("Il codice fiscale digitato è VALIDO."));
    else
        Msg::Warning(QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO."));
    Close();
}

void TfrmCodFisc::btnChiudiClick() { Close(); }
