#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextLayout;

// Our own small report layer: a page model of texts, pictures, lines and rectangles
// placed in millimetres, prepared into pages and drawn by one renderer on any painter.
// Texts are always printed as they stand; nothing in them is ever evaluated.
namespace Report {

enum class Kind { Text, Picture, Line, Rect };

// Where a picture scaled into its frame (proportions kept) is placed.
enum class Placement { TopLeft, Centre };

struct Object {
    Kind kind = Kind::Text;
    QString name;
    // Millimetres from the top-left corner of the printable area (or of the band).
    // A line runs from the top-left to the bottom-right corner of its rectangle.
    QRectF rect;

    // Texts.
    QString text;
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 10; // points
    bool bold = false;
    bool italic = false;
    QColor color = QColor(Qt::black);
    QColor fill; // invalid: no fill (texts and rectangles)
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    // Distance between lines in mm; 0 takes the font's own line spacing.
    double lineHeight = 0;
    // The one substitution the layer knows: "[DATE]" becomes the date of preparing.
    bool substituteDate = false;

    // Pictures.
    QImage picture;
    Placement placement = Placement::TopLeft;

    // Lines and rectangles (thin black unless told otherwise).
    QColor outline = QColor(Qt::black);
    double penWidth = 0.2; // mm
};

// A band of a report with bands: its height and the objects lying in it.
struct Band {
    double height = 0; // mm
    std::vector<Object> objects;
    bool isEmpty() const { return objects.empty() && height <= 0; }
};

struct PageSetup {
    QPageSize size = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(10, 10, 10, 10); // mm

    QSizeF paperMm() const; // oriented
    QRectF printableMm() const; // from the paper's top-left corner
};

// One prepared page: objects at their final places, texts final.
struct PreparedPage {
    PageSetup setup;
    std::vector<Object> objects;

    const Object* find(const QString& name) const;
};

using Pages = std::vector<PreparedPage>;

// A report: a page with objects lying directly on it (a one-page sheet), or, for
// reports with bands, a title band (top of the first page), a data band printed once
// whose texts may run over several pages line by line, and a footer band printed once
// after it.
class Document {
public:
    QString name;
    PageSetup page;
    std::vector<Object> objects;
    Band title;
    Band data;
    Band footer;

    // Texts and pictures by name, wherever they lie; nullptr for anything else.
    Object* FindObject(const QString& objectName);
    Object* FindText(const QString& objectName);
    Object* FindPicture(const QString& objectName);

    Object& addText(const QString& objectName, const QRectF& rectMm, double fontSize,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, const QString& text = QString());
    Object& addPicture(const QString& objectName, const QRectF& rectMm, Placement placement);
    Object& addLine(const QString& objectName, const QPointF& fromMm, const QPointF& toMm);
    Object& addRect(const QString& objectName, const QRectF& rectMm, const QColor& fill = QColor());

    Pages Prepare(const QDate& today) const;
    Pages Prepare() const; // today from the program's clock

private:
    Object& add(Kind kind, const QString& objectName, const QRectF& rectMm);
};

// The font a sheet's family stands for on this system (metric twins, with hints).
QFont ResolveFont(const QString& family, double pointSize, bool bold = false, bool italic = false);

// One paragraph laid out in lines of the given width (device units), wrapped at words
// (or anywhere in a word longer than the width) or not at all.
std::unique_ptr<QTextLayout> LayOutParagraph(const QString& paragraph, const QFont& font, QPaintDevice* device,
                                             qreal width, bool wrap);

// A text line as the renderer draws it: the visible characters, where their
// baseline starts and the clip it is drawn in (device units).
struct DrawnLine {
    QString text;
    QPointF origin;
};
// Lays a text object out on a device: only characters that begin inside the object
// and lines with a fifth of their height or more inside it are kept (the rest would
// lie beyond its edges). A line too wide starts at the left edge, several lines too
// tall at the top edge, whatever the alignment, so that both are cut at the right and
// bottom; a single line keeps its vertical alignment.
std::vector<DrawnLine> LayOutText(const Object& text, QPaintDevice* device, const QRectF& rectDevice);

// Draws one prepared page. The painter's origin is the paper's top-left corner and its
// units are the device's own (the device's resolution says how many make a millimetre).
void Render(QPainter& painter, const PreparedPage& page);

} // namespace Report
