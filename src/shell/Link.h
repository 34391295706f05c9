#pragma once

#include <QColor>

class TPicture;

// The clickable texts of the help, about and credits windows: dark blue, underlined,
// orange while the mouse button is held down on them.
namespace Link {

inline QColor Normal() { return QColor(0x00, 0x00, 0x8B); }
inline QColor Pressed() { return QColor(0xFF, 0xA5, 0x00); }

// 14-point DejaVu Sans, underlined, hand cursor, dark blue.
void Style(TPicture* link);
void SetColour(TPicture* link, const QColor& colour);

} // namespace Link
