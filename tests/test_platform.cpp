#include <QtTest>

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void trim()
    {
        QCOMPARE(Text::Trim(QString::fromUtf8("\t  àb c \x01\n")), QString::fromUtf8("àb c"));
        QCOMPARE(Text::UpperAZ(QString::fromUtf8("città")), QString::fromUtf8("CITTà"));
    }
    void cp1252RoundTrip()
    {
        const QString s = QString::fromUtf8("€ Sì Ÿ");
        QCOMPARE(Cp1252::Encode(s), QByteArray("\x80 S\xEC \x9F"));
        QCOMPARE(Cp1252::Decode(Cp1252::Encode(s)), s);
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "test_platform.moc"
