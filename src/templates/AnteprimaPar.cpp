#include "templates/AnteprimaPar.h"

#include "platform/Controls.h"
#include "platform/Pictures.h"

TfrmAnteprimaPar* frmAnteprimaPar = nullptr;

TfrmAnteprimaPar::TfrmAnteprimaPar(QWidget* owner)
    : ParametriSheetDialog(owner,
                           Texts{QStringLiteral("frmAnteprimaPar"),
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
void TfrmAnteprimaPar::FormCreate() {}

ReportOutput::Outcome TfrmAnteprimaPar::Output(const QString& title, const Report::Pages& pages)
{
    return ReportOutput::Preview(title, pages, this);
}

void ApriAnteprimaPar(QWidget* owner)
{
    auto* dlg = new TfrmAnteprimaPar(owner);
    dlg->ShowModal();
    delete dlg;
}
