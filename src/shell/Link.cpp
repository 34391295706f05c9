/*
 * Applies the shared link look to a picture control. Recolouring changes only the WindowText entry
 * of a copy of its palette, so its other palette roles are kept.
 */
#include "shell/Link.h"

#include "platform/Controls.h"

namespace Link {

void Style(TPicture* link)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(14);
    f.setUnderline(true);
    link->setFont(f);
    link->setCursor(Qt::PointingHandCursor);
    SetColour(link, Normal());
}

void SetColour(TPicture* link, const QColor& colour)
{
    QPalette p = link->palette();
    p.setColor(QPalette::WindowText, colour);
    link->setPalette(p);
}

} // namespace Link
