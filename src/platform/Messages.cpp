/*
 * Every Msg function goes through show, which passes the kind and text to the handler set by
 * SetHandler or else builds a modal box over the active window. showBox picks the icon, title and
 * buttons from the kind and blocks in exec. Only a question's answer is returned; the other kinds
 * discard it.
 */
#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

Msg::Handler g_handler;

bool showBox(Msg::Kind kind, const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    switch (kind) {
    case Msg::Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Attenzione"));
        break;
    case Msg::Kind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Informazione"));
        break;
    case Msg::Kind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Errore"));
        break;
    case Msg::Kind::Question:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Conferma"));
        break;
    case Msg::Kind::Notice:
        box.setWindowTitle(QStringLiteral("Labrivo"));
        break;
    }
    // A question returns early with its own buttons and default: only a clicked No gives false, so
    // any other way the box closes counts as Yes.
    if (kind == Msg::Kind::Question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.exec();
        return box.clickedButton() != box.button(QMessageBox::No);
    }
    if (kind == Msg::Kind::Notice)
        box.setStandardButtons(QMessageBox::Ok);
    else
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // Whether OK or Cancel was pressed is never read.
    return true;
}

bool show(Msg::Kind kind, const QString& text)
{
    // An empty std::function tests false, so setting an empty handler brings the boxes back.
    return g_handler ? g_handler(kind, text) : showBox(kind, text);
}

} // namespace

namespace Msg {

void Warning(const QString& text) { show(Kind::Warning, text); }
void Information(const QString& text) { show(Kind::Information, text); }
void Error(const QString& text) { show(Kind::Error, text); }
bool Question(const QString& text) { return show(Kind::Question, text); }
void Notice(const QString& text) { show(Kind::Notice, text); }
void SetHandler(Handler handler) { g_handler = std::move(handler); }

} // namespace Msg
