#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

// Pictures of the program. Every icon and illustration is an SVG file of our own kept as
// ":/pictures/<name>.svg"; code draws only what is computed: gradients and strips of text.
namespace Pictures {

// A picture kept as ":/pictures/<name>.svg", rendered at the given size (and the screen's
// pixel ratio), its proportions kept and centred. A missing file gives an empty transparent
// picture.
QPixmap Svg(const QString& name, const QSize& size);

// A strip or title with text, left-aligned or centred, on a plain or transparent ground.
QPixmap Banner(const QString& text, const QSize& size, const QColor& background,
               const QColor& foreground, int pointSize, bool bold = true, bool centred = true);

// Fills a window's background with a vertical gradient, top colour to bottom colour.
void FillGradient(QWidget* window, const QColor& top, const QColor& bottom);

// The product's name set as a title.
QPixmap Title(const QString& text, const QSize& size);
// A thin strip with one line of white text on a steel blue gradient.
QPixmap Strip(const QString& text, const QSize& size);
// A rounded button face with its words.
QPixmap ButtonFace(const QString& text, const QSize& size);
// A block of text set as large as fits, wrapped, on a transparent ground.
QPixmap TextBlock(const QString& text, const QSize& size, const QColor& colour = QColor(0x33, 0x33, 0x33));
// A dialog header: a picture (an SVG name) beside its words.
QPixmap Header(const QString& picture, const QString& text, const QSize& size);

// The credits picture: the product, its maker and the maker's web address on the credits card.
QPixmap Credits(const QSize& size, const QString& product, const QString& maker, const QString& web);

} // namespace Pictures
