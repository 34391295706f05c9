/*
 * Sends prepared report pages to a print preview, the print dialog with its chosen printer, or a
 * PDF file. Each public entry first checks a shared handler; when one is set, it receives a Job
 * describing the request, and its Outcome is returned with no dialog or file involved. Otherwise
 * RenderPages gives every page its own paper size and orientation before Report::Render draws it,
 * and WritePdf runs the same loop on a QPdfWriter. Preview fixes the zoom, trims the toolbar and
 * renders each time the preview asks for pages.
 */
#include "platform/ReportOutput.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Modal.h"
#include "platform/core/WholeFile.h"

#include <QAction>
#include <QActionGroup>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <map>

namespace {

// Empty until SetHandler is called; Preview, Print and ExportPdf all consult it first.
ReportOutput::Handler g_handler;

// The renderer places everything from the paper's corner: no margins on a PDF; a
// printer, which may refuse margins below its own, prints the full page.
void applyLayout(QPagedPaintDevice& device, const Report::PreparedPage& page)
{
    device.setPageSize(page.setup.size);
    device.setPageOrientation(page.setup.orientation);
    // Zero margins in millimetres on every device, so page coordinates start at the paper's
    // corner.
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setFullPage(true);
}

void preparePrinter(QPrinter& printer, const QString& title, const Report::Pages& pages)
{
    printer.setDocName(title);
    // The printer starts with the first page's layout; RenderPages sets each page's own layout
    // again as it goes.
    if (!pages.empty())
        applyLayout(printer, pages.front());
}

// The preview shows the sheet as it is: no orientation switch and no page setup,
// which would only change the paper under a fixed layout.
void trimPreviewToolbar(QPrintPreviewDialog& dialog)
{
    // With no toolbar found, the preview is left as it is.
    QToolBar* bar = dialog.findChild<QToolBar*>();
    if (!bar)
        return;
    // Actions are grouped by their action group, and the last action that is not a separator is
    // remembered.
    std::map<QActionGroup*, QList<QAction*>> groups;
    QAction* last = nullptr;
    for (QAction* a : bar->actions()) {
        if (a->actionGroup())
            groups[a->actionGroup()].append(a);
        if (!a->isSeparator())
            last = a;
    }
    for (auto& [group, actions] : groups) {
        // A group of exactly two checkable actions with no object names is taken as the
        // orientation pair and hidden.
        const bool orientation = actions.size() == 2 && actions[0]->isCheckable()
            && actions[0]->objectName().isEmpty() && actions[1]->objectName().isEmpty();
        if (orientation) {
            for (QAction* a : actions)
                a->setVisible(false);
        }
    }
    // The print group holds page setup, then print (the last action).
    if (last && last->actionGroup()) {
        for (QAction* a : groups[last->actionGroup()]) {
            if (a != last)
                a->setVisible(false);
        }
    }

    // No two separators side by side where a group was hidden.
    bool afterSeparator = true;
    for (QAction* a : bar->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            if (afterSeparator)
                a->setVisible(false);
            afterSeparator = true;
        } else {
            afterSeparator = false;
        }
    }

    // Two added actions: a checkable one that switches between full screen and maximised, and one
    // that accepts the dialog to close it.
    bar->addSeparator();
    QAction* full = bar->addAction(dialog.style()->standardIcon(QStyle::SP_TitleBarMaxButton),
                                   QStringLiteral("Schermo intero"));
    full->setCheckable(true);
    QObject::connect(full, &QAction::toggled, &dialog, [&dialog](bool on) {
        if (on)
            dialog.showFullScreen();
        else
            dialog.showMaximized();
    });
    QAction* close = bar->addAction(dialog.style()->standardIcon(QStyle::SP_DialogCloseButton),
                                    QStringLiteral("Chiudi"));
    QObject::connect(close, &QAction::triggered, &dialog, &QDialog::accept);
}

} // namespace

namespace ReportOutput {

void SetHandler(Handler handler) { g_handler = std::move(handler); }

bool RenderPages(QPagedPaintDevice& device, const Report::Pages& pages)
{
    // With no pages, nothing is laid out or painted.
    if (pages.empty())
        return false;
    // The first page's layout must be set before begin(); every later one is set before newPage()
    // so the new page takes its size and orientation.
    applyLayout(device, pages.front());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            applyLayout(device, pages[i]);
            // If a page cannot be added, the painter is ended before returning false.
            if (!device.newPage()) {
                painter.end();
                return false;
            }
        }
        Report::Render(painter, pages[i]);
    }
    // The result of ending the painter is the final result.
    return painter.end();
}

bool WritePdf(const QString& path, const Report::Pages& pages, const PdfInfo& info)
{
    return WholeFile::Write(path, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        // 1200 dots per inch for the writer's device coordinates.
        writer.setResolution(1200);
        // The lambda returns whatever RenderPages reports.
        return RenderPages(writer, pages);
    });
}

Outcome Preview(const QString& title, const Report::Pages& pages, QWidget* owner)
{
    // The handler receives an empty path and default PdfInfo, since these apply only to PDF jobs.
    if (g_handler)
        return g_handler(Job{Action::Preview, title, pages, QString(), PdfInfo()});
    if (pages.empty())
        return Outcome::Failed;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, title, pages);
    QPrintPreviewDialog dialog(&printer, owner);
    // Fill the screen also where no window manager honours the maximised state.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    // Zoom is fixed at 100 %.
    if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) {
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(1.0);
    }
    // Neither fitting mode is on at a fixed zoom (as the preview does after a zoom step).
    for (const char* name : {"fitWidthAction", "fitPageAction"}) {
        if (QAction* fit = dialog.findChild<QAction*>(QLatin1String(name))) {
            if (fit->actionGroup())
                fit->actionGroup()->setExclusive(false);
            fit->setChecked(false);
        }
    }
    trimPreviewToolbar(dialog);
    bool rendered = true;
    // The preview may request pages more than once, and one failed render keeps rendered false for
    // good.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* target) { rendered = RenderPages(*target, pages) && rendered; });
    // How the preview was closed is not checked; only rendering decides between Done and Failed.
    Modal::Run(&dialog);
    return rendered ? Outcome::Done : Outcome::Failed;
}

Outcome Print(const QString& title, const Report::Pages& pages, QWidget* owner)
{
    if (g_handler)
        return g_handler(Job{Action::Print, title, pages, QString(), PdfInfo()});
    if (pages.empty())
        return Outcome::Failed;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, title, pages);
    QPrintDialog dialog(&printer, owner);
    // Any result other than Accepted counts as Cancelled, and nothing is rendered.
    if (Modal::Run(&dialog) != QDialog::Accepted)
        return Outcome::Cancelled;
    return RenderPages(printer, pages) ? Outcome::Done : Outcome::Failed;
}

Outcome ExportPdf(const QString& path, const Report::Pages& pages, const PdfInfo& info)
{
    // The job's title is taken from the PDF info.
    if (g_handler)
        return g_handler(Job{Action::Pdf, info.title, pages, path, info});
    return WritePdf(path, pages, info) ? Outcome::Done : Outcome::Failed;
}

} // namespace ReportOutput
