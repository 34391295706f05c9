#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures drawn by the program itself (icons, tiles, title strips).
namespace Pictures {

// A rounded tile with a short glyph or word centred on it (toolbar and small icons).
QPixmap Icon(const QString& glyph, const QSize& size, const QColor& background,
             const QColor& foreground = QColor(Qt::white));
// A strip or title with text, left-aligned or centred, on a plain or gradient ground.
QPixmap Banner(const QString& text, const QSize& size, const QColor& background,
               const QColor& foreground, int pointSize, bool bold = true, bool centred = true);

} // namespace Pictures
