#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

// Pictures of the program. Every icon and illustration is an SVG file of our own kept as
// ":/pictures/<name>.svg"; code draws only what is computed: gradients and strips of text.
namespace Pictures {

// A picture described by what it shows and its size, drawn only when first asked for:
// a window builds its pictures when it is created but draws them when it is first shown.
// Drawn pictures are kept for the process, so the same picture (same key, same size, same
// screen ratio) asked for by several windows is drawn once.
class Picture {
public:
    Picture() = default;
    // key names what the picture shows (everything draw depends on but the size and the
    // ratio). draw paints size device-independent pixels at the screen pixel ratio given.
    Picture(QString key, QSize size, std::function<QPixmap(qreal ratio)> draw);
    // A picture drawn the same whatever the ratio (an image of its own resolution).
    Picture(QString key, QSize size, std::function<QPixmap()> draw);

    bool isNull() const { return !m_draw; }
    // The size the picture takes on screen, known without drawing it.
    QSize size() const { return m_size; }
    // Drawn for the application's screens, or for the pixel ratio given.
    QPixmap pixmap() const;
    QPixmap pixmap(qreal ratio) const;
    operator QPixmap() const { return pixmap(); }

private:
    QString m_key;
    QSize m_size;
    std::function<QPixmap(qreal)> m_draw;
};

// A picture kept as ":/pictures/<name>.svg", rendered at the given size (and the screen's
// pixel ratio), its proportions kept and centred. A missing file gives an empty transparent
// picture. Each file is read and parsed once.
Picture Svg(const QString& name, const QSize& size);

// A strip or title with text, left-aligned or centred, on a plain or transparent ground.
Picture Banner(const QString& text, const QSize& size, const QColor& background,
               const QColor& foreground, int pointSize, bool bold = true, bool centred = true);

// Fills a window's background with a vertical gradient, top colour to bottom colour.
void FillGradient(QWidget* window, const QColor& top, const QColor& bottom);
// Fills a widget's background with one colour.
void FillColour(QWidget* widget, const QColor& colour);
// Sets the colour of a widget's words, as a style sheet's "color" does (its children's
// too), through the palette: unlike a style sheet, it costs nothing until the widget is
// painted.
void TextColour(QWidget* widget, const QColor& colour);
// Gives a widget its style sheet when its window is first shown (polished): parsing and
// applying a sheet is the dear part of a widget nobody has seen yet.
void StyleWhenShown(QWidget* widget, const QString& styleSheet);

// The product's name set as a title.
Picture Title(const QString& text, const QSize& size);
// A thin strip with one line of white text on a steel blue gradient.
Picture Strip(const QString& text, const QSize& size);
// A rounded button face with its words.
Picture ButtonFace(const QString& text, const QSize& size);
// A block of text set as large as fits, wrapped, on a transparent ground.
Picture TextBlock(const QString& text, const QSize& size, const QColor& colour = QColor(0x33, 0x33, 0x33));
// A dialog header: a picture (an SVG name) beside its words.
Picture Header(const QString& picture, const QString& text, const QSize& size);

// The credits picture: the product, its maker and the maker's web address on the credits card.
Picture Credits(const QSize& size, const QString& product, const QString& maker, const QString& web);

} // namespace Pictures
