#pragma once

#include <QString>

// Title and text of the help of the test report area (year prompt and report window).
namespace GuidaRapporti {

QString Titolo();
// Ten paragraphs separated by an empty line (CR LF CR LF).
QString Testo();

} // namespace GuidaRapporti
