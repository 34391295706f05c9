/*
 * Implements the four checker openers and the layout their windows share. Each opener passes run a
 * pointer to its checker's input member, so one template creates the window, pre-fills that input,
 * shows it modally and frees it. The window itself gives the verdict. Build lays out the banner,
 * the instruction, the input and two buttons at fixed positions on a form 480 wide.
 */
#include "shell/Checkers.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Pictures.h"
#include "platform/core/Fonts.h"
#include "platform/core/Text.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Creates the checker, shows the trimmed field text whole (a text longer than the
// input's typed limit must get the length warning, not a verdict on its head), runs
// it modally and destroys it.
template <class Dialog>
void run(QWidget* owner, TEdit* Dialog::*input, const QString& fieldText)
{
    // Each call builds a new window owned by owner, apart from the globally registered instance of
    // the same class.
    auto* dlg = new Dialog(owner);
    (dlg->*input)->setValue(Text::Trim(fieldText));
    dlg->ShowModal();
    // The window is deleted as soon as its modal loop returns, so no pointer to it survives the
    // call.
    delete dlg;
}

} // namespace

void OpenFiscalCodeChecker(QWidget* owner, const QString& fieldText)
{
    // For example "01234567890" goes to the VAT checker, while an empty text or any text holding a
    // letter goes to the fiscal code checker. run trims again, which leaves s unchanged.
    const QString s = Text::Trim(fieldText);
    // A company's fiscal code is its VAT number.
    if (!s.isEmpty() && Text::IsStrANumber(s))
        run(owner, &TfrmPartitaIva::txtPartitaIva, s);
    else
        run(owner, &TfrmCodFisc::txtCodFisc, s);
}

void OpenVatChecker(QWidget* owner, const QString& fieldText) { run(owner, &TfrmPartitaIva::txtPartitaIva, fieldText); }

void OpenCardChecker(QWidget* owner, const QString& fieldText) { run(owner, &TfrmCarta::txtNumero, fieldText); }

void OpenIbanChecker(QWidget* owner, const QString& fieldText) { run(owner, &TfrmIban::txtIban, fieldText); }

namespace CheckerLayout {

Controls Build(TForm* form, const QString& banner, const QString& title, const QString& inputName)
{
    Controls c;
    // Automatic background fill is switched on first; without it the light window colour set below
    // would not be painted.
    form->setAutoFillBackground(true);
    QPalette ground = form->palette();
    ground.setColor(QPalette::Window, QColor(0xF4, 0xF7, 0xFB));
    form->setPalette(ground);

    c.imgLogo = new TPicture(form, QStringLiteral("imgLogo"), Pictures::Svg(banner, QSize(480, 90)));
    c.imgLogo->setGeometry(0, 0, 480, 90);

    c.lblTitolo = new QLabel(title, form);
    c.lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    c.lblTitolo->setFont(Fonts::Of(QStringLiteral("Arial"), 10));
    c.lblTitolo->setWordWrap(true);
    c.lblTitolo->setGeometry(20, 100, 440, 40);

    c.input = new TEdit(form, inputName);
    c.input->setFont(Fonts::Of(QStringLiteral("Courier New"), 18, true));
    c.input->setGeometry(20, 146, 440, 42);

    c.btnControlla = new QPushButton(QStringLiteral("Controlla"), form);
    c.btnControlla->setObjectName(QStringLiteral("btnControlla"));
    c.btnControlla->setGeometry(20, 208, 130, 34);
    c.btnChiudi = new QPushButton(QStringLiteral("Chiudi"), form);
    c.btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    c.btnChiudi->setGeometry(330, 208, 130, 34);
    for (QPushButton* b : {c.btnControlla, c.btnChiudi})
        b->setFont(Fonts::Of(QStringLiteral("Arial"), 10, true));

    form->setTabOrder(c.input, c.btnControlla);
    form->setTabOrder(c.btnControlla, c.btnChiudi);
    return c;
}

} // namespace CheckerLayout
