#pragma once

#include <QString>
#include <functional>

// Modal message boxes. Warnings, information and errors show OK and Cancel and the
// answer is ignored; a question shows Yes and No and only an explicit No cancels;
// a notice shows the text alone with OK.
namespace Msg {

enum class Kind { Warning, Information, Error, Question, Notice };

void Warning(const QString& text);
void Information(const QString& text);
void Error(const QString& text);
// False only when the user explicitly answers No.
bool Question(const QString& text);
void Notice(const QString& text);

// Seam: a handler that answers instead of a box (tests). Returns the answer to a
// question (true = Yes); ignored for the other kinds. An empty handler restores the boxes.
using Handler = std::function<bool(Kind, const QString&)>;
void SetHandler(Handler handler);

} // namespace Msg
