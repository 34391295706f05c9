#include "templates/StampaPar.h"

#include "platform/Controls.h"
#include "platform/Pictures.h"

TfrmStampaPar* frmStampaPar = nullptr;

TfrmStampaPar::TfrmStampaPar(QWidget* owner)
    : ParametriSheetDialog(owner,
                           Texts{QStringLiteral("frmStampaPar"),
                                 QStringLiteral(" Stampa modello analisi"),
                                 QColor(0x42, 0x7A, 0xA8),
                                 QStringLiteral("Stampa modello analisi"),
                                 18,
                                 26,
                                 {QString::fromUtf8("Questa operazione provvederà a"),
                                  QStringLiteral("stampare la scheda corrente su carta"),
                                  QStringLiteral("con i dati immessi dall'utente.")},
                                 {QStringLiteral("Premere il pulsante Stampa per"),
                                  QStringLiteral("dare avvio alla stampa oppure"),
                                  QStringLiteral("premere Annulla per annullare"),
                                  QStringLiteral("l'operazione.")},
                                 QStringLiteral("Stampa")})
{
    imgStampante = new TPicture(this, QStringLiteral("imgStampante"), Pictures::Svg(QStringLiteral("stampante"), QSize(72, 76)));
    imgStampante->setGeometry(30, 139, 72, 76);
    FormCreate();
}

// Dates and decimals are set process-wide at start-up; nothing else to prepare.
void TfrmStampaPar::FormCreate() {}

// Printed or cancelled in the print dialog: the dialog closes alike.
ReportOutput::Outcome TfrmStampaPar::Output(const QString& title, const Report::Pages& pages)
{
    return ReportOutput::Print(title, pages, this);
}

void ApriStampaPar(QWidget* owner)
{
    auto* dlg = new TfrmStampaPar(owner);
    dlg->ShowModal();
    delete dlg;
}
