/*
 * Builds the payment card checker on the shared checker layout and reports its verdict in a
 * message. The input takes up to 30 typed digits, and Return moves focus to Controlla. Controlla
 * rejects a blank entry and keeps the window open. Otherwise it shows either the valid message
 * with the card type or the error message, and then closes.
 */
#include "shell/Carta.h"

#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/core/Text.h"
#include "shell/Checkers.h"
#include "shell/core/Checkers.h"

#include <QPushButton>

TfrmCarta* frmCarta = nullptr;

TfrmCarta::TfrmCarta(QWidget* owner)
    : TForm(owner, Frame::FixedScreen, QSize(480, 260))
{
    setObjectName(QStringLiteral("frmCarta"));
    setWindowTitle(QStringLiteral(" Controllo carta di credito"));
    const CheckerLayout::Controls c = CheckerLayout::Build(
        this, QStringLiteral("checker_carta"),
        QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
        QStringLiteral("txtNumero"));
    imgLogo = c.imgLogo;
    lblTitolo = c.lblTitolo;
    txtNumero = c.input;
    btnControlla = c.btnControlla;
    btnChiudi = c.btnChiudi;

    txtNumero->OnKeyDown = [this](int& key, QString& keyChar) { txtNumeroKeyDown(key, keyChar); };
    UpperCaseAtKeyUp(txtNumero);
    connect(btnControlla, &QPushButton::clicked, this, [this] { btnControllaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    FormCreate();
}

// Dates and decimals are set process-wide at start-up.
void TfrmCarta::FormCreate()
{
    txtNumero->setTypedLimit(30);
    txtNumero->setDigitsOnly(true);
}

void TfrmCarta::FormShow() { txtNumero->setFocus(); }

void TfrmCarta::txtNumeroKeyDown(int& key, QString& keyChar)
{
    // Return only moves focus to Controlla and is consumed by SwallowKey; the check runs when
    // Controlla is pressed.
    if (IsReturn(key)) {
        btnControlla->setFocus();
        SwallowKey(key, keyChar);
    }
}

void TfrmCarta::btnControllaClick()
{
    const QString numero = Text::Trim(txtNumero->text());
    if (numero.isEmpty()) {
        Msg::Warning(QStringLiteral(
            "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));
        txtNumero->setFocus();
        return;
    }
    // Vc is given the untrimmed text. The type is looked up only when r is 1 to 4, so r = 0 or r =
    // 5 leaves tipo empty and gives the error message.
    const int r = Vc(txtNumero->text());
    const QString tipo = r >= 1 && r <= 4 ? TipoCarta(r, numero) : QString();
    // An empty name from TipoCarta for an r in range is also reported as a wrong number.
    if (!tipo.isEmpty()) {
        Msg::Information(QStringLiteral("Il numero di carta di credito ") + numero
                         + QString::fromUtf8(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + tipo
                         + QLatin1Char('.'));
    } else {
        Msg::Warning(QString::fromUtf8("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                       "Non è quindi possibile fornire informazioni relative al tipo di carta "
                                       "di credito."));
    }
    // Both verdicts close the checker; only the blank-entry warning keeps it open.
    Close();
}

void TfrmCarta::btnChiudiClick() { Close(); }
