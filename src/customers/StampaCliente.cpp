/*
 * Turns the current customer card into a printable sheet and sends it to preview, the printer or a
 * PDF file. Each command rebuilds the sheet through repScheda from the window's control texts and
 * the current time, so it shows what is typed at that moment, saved or not.
 */
#include "customers/StampaCliente.h"

#include "common/SheetDialog.h"
#include "customers/core/ClienteSheet.h"
#include "platform/Messages.h"
#include "platform/Misc.h"
#include "platform/ReportOutput.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/WholeFile.h"
#include "shell/core/Maker.h"

namespace StampaCliente {

Report::Document repScheda(const QWidget* window)
{
    // The folder stored with the sheet (82 x 68 pixels).
    static const QImage cartella = SheetDialog::SheetPicture(QStringLiteral("scheda_cartella"), QSize(82, 68));
    return ClienteSheet::Build([window](const QString& name) { return SheetDialog::ControlText(window, name); },
                               Clock::Now(), cartella);
}

void Anteprima(QWidget* window)
{
    const Report::Document sheet = repScheda(window);
    ReportOutput::Preview(sheet.name, sheet.Prepare(), window);
}

void Stampa(QWidget* window)
{
    const Report::Document sheet = repScheda(window);
    ReportOutput::Print(sheet.name, sheet.Prepare(), window);
}

void Pdf(QWidget* window)
{
    const QString path = ProgramFolder::File(ClienteSheet::NomePdf());
    const Report::Document sheet = repScheda(window);
    const ReportOutput::PdfInfo info{ClienteSheet::Nome(), Maker::Name()};
    const ReportOutput::Outcome written = ReportOutput::ExportPdf(path, sheet.Prepare(), info);
    // A failed write reports an error; any other outcome that is not Done ends silently, with no
    // offer to open the file.
    if (written == ReportOutput::Outcome::Failed)
        Msg::Error(WholeFile::ErroreScrittura(ClienteSheet::NomePdf()));
    if (written != ReportOutput::Outcome::Done)
        return;
    if (!Msg::Question(ClienteSheet::DomandaApri()))
        return;
    // Quotes keep a folder path containing spaces as one argument.
    TMisc::Open(QLatin1Char('"') + ProgramFolder::Path() + ClienteSheet::NomePdf() + QLatin1Char('"'));
}

} // namespace StampaCliente
