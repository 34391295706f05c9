#pragma once

#include <QString>

// The folder of the executable, where every file the program names lives.
namespace ProgramFolder {

// Ends with '/'.
QString Path();
QString File(const QString& name);
// Tests point it at a temporary folder.
void SetPath(const QString& folder);

} // namespace ProgramFolder
