#include "platform/FilePicker.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace {

FilePicker::Handler g_handler;

// "*.*" means every file to our callers; Qt's dialog would take it literally and hide
// the files without an extension, so it is given "*" instead.
QString dialogFilter(const QString& filter)
{
    static const QRegularExpression everyFile(QStringLiteral("(^|[ (;])\\*\\.\\*(?=[ );]|$)"));
    QString f = filter;
    return f.replace(everyFile, QStringLiteral("\\1*"));
}

} // namespace

namespace FilePicker {

std::optional<QString> Open(QWidget* parent, const QString& title, const QString& filter)
{
    if (g_handler)
        return g_handler(title, filter);
    const QString path = QFileDialog::getOpenFileName(parent, title, QString(), dialogFilter(filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void SetHandler(Handler handler) { g_handler = std::move(handler); }

} // namespace FilePicker
