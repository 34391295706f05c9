#pragma once

#include "platform/core/Report.h"

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// Where prepared pages go: the preview window, the printer (through the print
// dialog) or a PDF file. Tests answer through the seam instead of a person.
namespace ReportOutput {

enum class Action { Preview, Print, Pdf };
// Done: shown, printed or written. Cancelled: the print dialog was dismissed.
// Failed: the engine could not produce the output (callers then stop where they are).
enum class Outcome { Done, Cancelled, Failed };

// What a PDF file says about itself (Qt's writer carries a title and a creator only).
struct PdfInfo {
    QString title;
    QString creator;
};

struct Job {
    Action action;
    QString title; // the report's name: window title of the preview, document name, PDF title
    Report::Pages pages;
    QString path; // PDF only
    PdfInfo info; // PDF only
};

// Preview: modal, maximised, 100 % zoom; the user may print from it.
Outcome Preview(const QString& title, const Report::Pages& pages, QWidget* owner);
// The print dialog, then the chosen printer.
Outcome Print(const QString& title, const Report::Pages& pages, QWidget* owner);
// Writes (overwrites) a PDF file.
Outcome ExportPdf(const QString& path, const Report::Pages& pages, const PdfInfo& info);

// The writers themselves, without the seam (the doubles use them to produce real files).
bool WritePdf(const QString& path, const Report::Pages& pages, const PdfInfo& info);
bool RenderPages(QPagedPaintDevice& device, const Report::Pages& pages);

// Seam: a handler that answers instead of the preview, the print dialog and the PDF
// writer. An empty handler restores them.
using Handler = std::function<Outcome(const Job&)>;
void SetHandler(Handler handler);

} // namespace ReportOutput
