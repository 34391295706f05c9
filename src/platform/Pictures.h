#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

// Pictures drawn by the program itself (icons, tiles, title strips).
namespace Pictures {

// A picture kept as ":/pictures/<name>.svg", rendered at the given size (and the
// screen's pixel ratio). A missing file gives an empty transparent picture.
QPixmap Svg(const QString& name, const QSize& size);

// A rounded tile with a short glyph or word centred on it (toolbar and small icons).
QPixmap Icon(const QString& glyph, const QSize& size, const QColor& background,
             const QColor& foreground = QColor(Qt::white));
// A strip or title with text, left-aligned or centred, on a plain or gradient ground.
QPixmap Banner(const QString& text, const QSize& size, const QColor& background,
               const QColor& foreground, int pointSize, bool bold = true, bool centred = true);

// Fills a window's background with a vertical gradient, top colour to bottom colour.
void FillGradient(QWidget* window, const QColor& top, const QColor& bottom);

// Small symbols of the launcher and the dialogs.
enum class Symbol {
    Info,      // a letter i in a blue disc
    Help,      // a question mark in a blue disc
    Copyright, // a circled letter C
    Exit,      // a red cross
    Pdf,       // a page with a PDF band
    Envelope,  // a letter
    Web,       // a globe
};
QPixmap SymbolPicture(Symbol symbol, const QSize& size);

// The product's icon: a folder with a laboratory flask.
QPixmap ProductIcon(const QSize& size);
// The product's name set as a title.
QPixmap Title(const QString& text, const QSize& size);
// A thin strip with one line of white text on a steel blue gradient.
QPixmap Strip(const QString& text, const QSize& size);
// A rounded button face with its words.
QPixmap ButtonFace(const QString& text, const QSize& size);
// A block of text set as large as fits, wrapped, on a transparent ground.
QPixmap TextBlock(const QString& text, const QSize& size, const QColor& colour = QColor(0x33, 0x33, 0x33));
// A dialog header: a symbol beside its words.
QPixmap Header(Symbol symbol, const QString& text, const QSize& size);

// The launcher's tile illustrations.
QPixmap BusinessPeople(const QSize& size);
QPixmap MolecularModel(const QSize& size);
QPixmap Technician(const QSize& size);

// The credits picture: the product, its maker and the maker's web address.
QPixmap Credits(const QSize& size, const QString& product, const QString& maker, const QString& web);

// A closed padlock (login window).
QPixmap Padlock(const QSize& size);
// A key lying across the picture (password change window).
QPixmap Key(const QSize& size);

} // namespace Pictures
