/*
 * Builds the template sheet for both template sheet dialogs by reading each named field from the
 * template window, then stamping the footer with the current time.
 */
#include "templates/ParametriSheetDialog.h"

#include "platform/core/Clock.h"
#include "templates/Parametri.h"

Report::Document ParametriSheetDialog::repDocumento() const
{
    // The molecule stored with the sheet (251 x 219 pixels).
    static const QImage molecola = SheetPicture(QStringLiteral("ill_molecola"), QSize(251, 219));
    return ParametriSheet::Build([](const QString& name) { return ControlText(frmParametri, name); }, Clock::Now(),
                                 molecola);
}
