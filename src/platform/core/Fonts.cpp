/*
 * Maps a design's font family to the family this system serves it with, then sets size, weight and
 * slant; any family not in the table passes through unchanged.
 */
#include "platform/core/Fonts.h"

namespace Fonts {

QFont Of(const QString& family, double pointSize, bool bold, bool italic)
{
    struct Twin {
        const char* design;
        const char* system;
        QFont::StyleHint hint;
    };
    static const Twin twins[] = {
        {"Arial", "Liberation Sans", QFont::SansSerif},
        {"Courier New", "Liberation Mono", QFont::TypeWriter},
        {"Verdana", "DejaVu Sans", QFont::SansSerif},
        {"Tahoma", "DejaVu Sans", QFont::SansSerif},
    };
    QFont f(family);
    for (const Twin& t : twins) {
        // Matching ignores case, so "arial" finds its twin; the style hint guides Qt's fallback
        // should the twin be absent too.
        if (family.compare(QLatin1String(t.design), Qt::CaseInsensitive) == 0) {
            f.setFamily(QString::fromLatin1(t.system));
            f.setStyleHint(t.hint);
            break;
        }
    }
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace Fonts
