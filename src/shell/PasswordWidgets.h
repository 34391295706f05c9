/*
 * Inline helpers for the login and change-password windows. Each creates a child of the given
 * parent, sets its object name and geometry, and returns it, so the parent widget owns it. Fonts
 * are Liberation Sans with a sans-serif fallback hint.
 */
#pragma once

#include "platform/Controls.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

// The pieces the login and the password change windows are built from.
namespace PasswordWidgets {

inline QFont font(int pointSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"), pointSize);
    f.setStyleHint(QFont::SansSerif);
    f.setBold(bold);
    return f;
}

// Labels are 10-point. The colour goes into the WindowText palette role and is black unless given.
inline QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                     const QColor& colour = QColor(Qt::black), bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font(10, bold));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    l->setGeometry(geometry);
    return l;
}

inline QWidget* whiteArea(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* area = new QWidget(parent);
    area->setObjectName(name);
    // Without auto-fill, the palette's white Window colour would not be painted behind the
    // children.
    area->setAutoFillBackground(true);
    QPalette p = area->palette();
    p.setColor(QPalette::Window, Qt::white);
    area->setPalette(p);
    area->setGeometry(geometry);
    return area;
}

inline QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

// A masked field in bold 14-point type on its yellow focus rectangle.
inline TEdit* passwordField(QWidget* parent, const QString& name, const QString& highlightName,
                            const QRect& geometry, QWidget** highlight)
{
    // The highlight name is passed separately from the field's name, so each window can name both
    // of its widgets.
    auto* edit = new TEdit(parent, name);
    edit->setGeometry(geometry);
    edit->setEchoMode(QLineEdit::Password);
    edit->setFont(font(14, true));
    *highlight = Highlight::Behind(edit, highlightName);
    return edit;
}

inline QLabel* scratchLabel(QWidget* parent)
{
    // Created hidden, because it only holds text for code to read.
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("lblMemory"));
    l->hide();
    return l;
}

} // namespace PasswordWidgets
