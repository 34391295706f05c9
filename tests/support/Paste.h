#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

// Pastes text into a field as a user does: the text on the clipboard, then Ctrl+V.
inline void PasteWithKeys(QWidget* field, const QString& text)
{
    field->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}
