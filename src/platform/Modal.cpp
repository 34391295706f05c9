/*
 * Runs a dialog with exec, or, when a handler is set, shows it modally and lets the handler drive
 * it.
 */
#include "platform/Modal.h"

#include <QDialog>

namespace {
Modal::Handler g_handler;
}

namespace Modal {

int Run(QDialog* dialog)
{
    if (!g_handler)
        return dialog->exec();
    Handler handler = g_handler; // a nested dialog may replace it
    dialog->setModal(true);
    dialog->show();
    handler(dialog);
    // A dialog the handler left open is hidden, and whatever result code it holds is returned.
    if (dialog->isVisible())
        dialog->hide();
    return dialog->result();
}

void SetHandler(Handler handler) { g_handler = std::move(handler); }

} // namespace Modal
