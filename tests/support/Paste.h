#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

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
    const QPoint at = field->rect().center();
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QCoreApplication::sendEvent(field, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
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

// The selection clipboard pasted by a middle click; false where the platform has none.
inline bool PasteWithMiddleClick(QWidget* field, const QString& text, const QPoint& at)
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        return false;
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
    QTest::mouseClick(field, Qt::MiddleButton, {}, at);
    return true;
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
