#pragma once

#include <functional>

class QDialog;

// The modal run of a dialog: QDialog::exec() in the program; in tests a handler
// receives the shown dialog and drives it instead of a nested event loop.
namespace Modal {

int Run(QDialog* dialog);

using Handler = std::function<void(QDialog*)>;
// With a handler set, Run shows the dialog, calls the handler, then hides the dialog
// if it is still shown. An empty handler restores exec().
void SetHandler(Handler handler);

} // namespace Modal
