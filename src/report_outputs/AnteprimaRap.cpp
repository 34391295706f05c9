#include "report_outputs/AnteprimaRap.h"

#include "platform/Controls.h"
#include "platform/Pictures.h"

TfrmAnteprimaRap* frmAnteprimaRap = nullptr;

TfrmAnteprimaRap::TfrmAnteprimaRap(QWidget* owner)
    : RapportoSheetDialog(owner,
                          Texts{QStringLiteral("frmAnteprimaRap"),
                                QStringLiteral(" Anteprima di stampa"),
                                QColor(0x5F, 0x9E, 0xA0),
                                QStringLiteral("Anteprima di stampa"),
                                18,
                                26,
                                {QStringLiteral("Questa operazione consente di"),
                                 QStringLiteral("visualizzare in anteprima i dati che"),
                                 QStringLiteral("appariranno in stampa.")},
                                {QStringLiteral("Fare clic su Mostra anteprima"),
                                 QStringLiteral("per visualizzare il documento"),
                                 QStringLiteral("sullo schermo prima di eseguire"),
                                 QStringLiteral("la stampa su carta.")},
                                QStringLiteral("Mostra anteprima")})
{
    imgLogo02 = new TPicture(this, QStringLiteral("imgLogo02"), Pictures::Svg(QStringLiteral("stampante_anteprima"), QSize(66, 69)));
    imgLogo02->setGeometry(30, 140, 66, 69);
    FormCreate();
}

// Dates and decimals are set process-wide at start-up; nothing else to prepare.
void TfrmAnteprimaRap::FormCreate() {}

ReportOutput::Outcome TfrmAnteprimaRap::Output(const QString& title, const Report::Pages& pages)
{
    return ReportOutput::Preview(title, pages, this);
}

void ApriAnteprimaRap(QWidget* owner)
{
    auto* dlg = new TfrmAnteprimaRap(owner);
    dlg->ShowModal();
    delete dlg;
}
