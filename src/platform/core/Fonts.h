#pragma once

#include <QFont>
#include <QString>

namespace Fonts {

// The font a design's family stands for on this system: Arial and Courier New are
// served by their metric twins from fonts-liberation, Verdana and Tahoma by DejaVu Sans.
QFont Of(const QString& family, double pointSize, bool bold = false, bool italic = false);

} // namespace Fonts
