/*
 * Runs the VAT number check window. A shared checker builder makes the layout, and the field takes
 * at most 11 digits. Return moves focus to the check button. The check either warns about the
 * length and keeps the window open, or reports a wrong check digit or the issuing office and then
 * closes.
 */
#include "shell/PartitaIva.h"

#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/core/Text.h"
#include "shell/Checkers.h"
#include "shell/core/Checkers.h"

#include <QPushButton>

TfrmPartitaIva* frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner)
    : TForm(owner, Frame::FixedScreen, QSize(480, 260))
{
    setObjectName(QStringLiteral("frmPartitaIva"));
    setWindowTitle(QStringLiteral(" Controllo partita IVA"));
    // The shared builder creates the logo, title, input and both buttons; they are copied into the
    // public fields so the handlers below can reach them.
    const CheckerLayout::Controls c = CheckerLayout::Build(
        this, QStringLiteral("checker_partitaiva"),
        QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
        QStringLiteral("txtPartitaIva"));
    imgLogo = c.imgLogo;
    lblTitolo = c.lblTitolo;
    txtPartitaIva = c.input;
    btnControlla = c.btnControlla;
    btnChiudi = c.btnChiudi;

    txtPartitaIva->OnKeyDown = [this](int& key, QString& keyChar) { txtPartitaIvaKeyDown(key, keyChar); };
    connect(btnControlla, &QPushButton::clicked, this, [this] { btnControllaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
    FormCreate();
}

// Dates and decimals are set process-wide at start-up.
void TfrmPartitaIva::FormCreate()
{
    txtPartitaIva->setTypedLimit(11);
    txtPartitaIva->setDigitsOnly(true);
}

void TfrmPartitaIva::FormShow() { txtPartitaIva->setFocus(); }

void TfrmPartitaIva::txtPartitaIvaKeyDown(int& key, QString& keyChar)
{
    // Return does not press the check button. It only moves focus there, and the key is swallowed
    // so the field never receives it.
    if (IsReturn(key)) {
        btnControlla->setFocus();
        SwallowKey(key, keyChar);
    }
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString code = Text::UpperAZ(txtPartitaIva->text());
    // A wrong length is the only case that returns before Close: focus goes back to the field for
    // another try.
    if (code.size() != 11) {
        Msg::Warning(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        txtPartitaIva->setFocus();
        return;
    }
    if (!CheckPIVA(code)) {
        Msg::Warning(QString::fromUtf8("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                       "Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                                       "che lo ha rilasciato."));
    } else {
        // Reads the three-character office code starting at position 8. A code with no row in the
        // table gives an empty name, so the message then ends with no office after "Comune di".
        const QString ufficio = UfficioIVA(Text::MidStr(txtPartitaIva->text(), 8, 3));
        Msg::Information(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                        "E' stato rilasciato dall'Ufficio IVA del Comune di ")
                         + ufficio + QLatin1Char('.'));
    }
    // Both outcomes, valid or wrong, close the window.
    Close();
}

void TfrmPartitaIva::btnChiudiClick() { Close(); }
