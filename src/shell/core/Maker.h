#pragma once

#include <QString>

// Who makes the program and how to reach them: the launcher, the about box, the
// credits window and the printed guide all show these.
namespace Maker {

inline QString Name() { return QStringLiteral("Labrivo Software"); }
inline QString WebAddress() { return QStringLiteral("https://www.labrivo.it"); }
// The web address as printed, without the scheme.
inline QString WebShown() { return QStringLiteral("www.labrivo.it"); }
inline QString Contact() { return QStringLiteral("info@labrivo.it"); }

} // namespace Maker
