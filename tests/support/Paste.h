#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QtTest>
#include <utility>

#include "platform/LineInput.h"

// Pastes text into a field as a user does: the text on the clipboard, then Ctrl+V.
inline void PasteWithKeys(QWidget* field, const QString& text)
{
    field->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Opens the field's context menu with the right button and clicks the command with
// this caption ("Incolla", "Annulla", "Rifai"); false when the menu has none enabled.
inline bool ClickMenuCommand(QWidget* field, const QString& caption)
{
    QCoreApplication::processEvents(); // what earlier menus left to the window system
    const QPoint at = field->rect().center();
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QCoreApplication::sendEvent(field, &open);
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QTest::qWait(20); // the menu shows, as it does before a user picks in it
    if (!menu)
        return false;
    for (QAction* action : menu->actions()) {
        if (action->isEnabled() && action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == caption) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            QCoreApplication::processEvents();
            return true;
        }
    }
    menu->close();
    return false;
}

// The context menu's "Incolla" with text on the clipboard.
inline bool PasteWithMenu(QWidget* field, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    return ClickMenuCommand(field, QStringLiteral("Incolla"));
}

// The selection clipboard pasted by a middle click: the text given where the edit takes
// the selection from, then a middle click at a point.
inline QString& MiddleClickText()
{
    static QString text;
    return text;
}
inline void PasteWithMiddleClick(QWidget* field, const QString& text, const QPoint& at)
{
    MiddleClickText() = text;
    LineInput::SetSelectionSource([] { return MiddleClickText(); });
    QTest::mouseClick(field, Qt::MiddleButton, {}, at);
    LineInput::SetSelectionSource(nullptr);
}

// What an input method (IBus, fcitx, an emoji panel, a dead key) sends when it commits
// text: put over the selection and over the replacement range, counted from the caret.
inline void CommitText(QWidget* field, const QString& text, int replaceFrom = 0, int replaceLength = 0)
{
    QInputMethodEvent commit;
    commit.setCommitString(text, replaceFrom, replaceLength);
    QCoreApplication::sendEvent(field, &commit);
}

// What an input method shows while it composes, not yet the field's text.
inline void Preedit(QWidget* field, const QString& text)
{
    QInputMethodEvent preedit(text, {});
    QCoreApplication::sendEvent(field, &preedit);
}

// Text dragged from another program and dropped on the field at a point.
inline void DropText(QWidget* field, const QString& text, const QPoint& at)
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &drop);
}
