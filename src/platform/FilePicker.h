#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The file-open dialog. Returns the chosen path, or nothing when cancelled.
namespace FilePicker {

std::optional<QString> Open(QWidget* parent, const QString& title, const QString& filter = QString());

// Seam for tests: answers instead of the dialog.
using Handler = std::function<std::optional<QString>(const QString& title, const QString& filter)>;
void SetHandler(Handler handler);

} // namespace FilePicker
