// A program whose application object is static, as a tool or a test may have it: it draws
// pictures and ends. Run by test_pictures, which judges how it ends.
#include "platform/Pictures.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    static QApplication app(argc, argv);
    const QPixmap lock = Pictures::Svg(QStringLiteral("lucchetto"), QSize(32, 32));
    const QPixmap button = Pictures::ButtonFace(QStringLiteral("ESCI"), QSize(120, 30));
    return lock.isNull() || button.isNull() ? 1 : 0;
}
