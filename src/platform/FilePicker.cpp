#include "platform/FilePicker.h"

#include <QFileDialog>

namespace {
FilePicker::Handler g_handler;
}

namespace FilePicker {

std::optional<QString> Open(QWidget* parent, const QString& title, const QString& filter)
{
    if (g_handler)
        return g_handler(title, filter);
    const QString path = QFileDialog::getOpenFileName(parent, title, QString(), filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void SetHandler(Handler handler) { g_handler = std::move(handler); }

} // namespace FilePicker
