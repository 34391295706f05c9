#include "report_outputs/StampaRap.h"

#include "platform/Controls.h"
#include "platform/Pictures.h"

TfrmStampaRap* frmStampaRap = nullptr;

TfrmStampaRap::TfrmStampaRap(QWidget* owner)
    : RapportoSheetDialog(owner,
                          Texts{QStringLiteral("frmStampaRap"),
                                QStringLiteral(" Stampa rapporto di prova"),
                                QColor(0x42, 0x7A, 0xA8),
                                QStringLiteral("Stampa rapporto di prova"),
                                16,
                                32,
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
void TfrmStampaRap::FormCreate() {}

// Printed or cancelled in the print dialog: the dialog closes alike.
ReportOutput::Outcome TfrmStampaRap::Output(const QString& title, const Report::Pages& pages)
{
    return ReportOutput::Print(title, pages, this);
}

void ApriStampaRap(QWidget* owner)
{
    auto* dlg = new TfrmStampaRap(owner);
    dlg->ShowModal();
    delete dlg;
}
