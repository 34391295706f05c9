#include "platform/FilePicker.h"

#include <QComboBox>
#include <QFileDialog>
#include <QRegularExpression>

namespace {

FilePicker::Handler g_handler;

// "*.*" means every file to our callers; Qt's dialog would take it literally and hide
// the files without an extension, so the dialog matches "*" instead.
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
    QFileDialog dialog(parent, title);
    // Qt's own dialog, so that its filter list can read as our callers wrote it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!filter.isEmpty()) {
        const QStringList shown = filter.split(QStringLiteral(";;"));
        dialog.setNameFilters(dialogFilter(filter).split(QStringLiteral(";;")));
        // The dialog matches with its own list of filters; the list the user sees shows
        // the captions as written, "*.*" included.
        if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count() && i < shown.size(); ++i)
                types->setItemText(i, shown.at(i));
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

void SetHandler(Handler handler) { g_handler = std::move(handler); }

} // namespace FilePicker
