// Writes the password file with the initial password, enciphered by the program's own
// cipher, unless the file is already there.

#include "platform/core/KeyValueFile.h"
#include "platform/core/Text.h"
#include "shell/core/Crypt.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_password_file <path of unins000.dll>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return 0;
    KeyValueFile ini;
    if (!ini.load(path)) {
        std::fprintf(stderr, "make_password_file: cannot read %s\n", argv[1]);
        return 1;
    }
    ini.writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                    TCrypt::Encripta(Text::UpperAZ(QStringLiteral("pergolatovibus"))));
    if (!ini.save()) {
        std::fprintf(stderr, "make_password_file: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
