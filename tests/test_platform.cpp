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
    void textHelpers()
    {
        QVERIFY(Text::IsStrANumber(""));
        QVERIFY(Text::IsStrANumber("0123456789"));
        QVERIFY(!Text::IsStrANumber("12a"));
        QVERIFY(!Text::IsStrANumber(" 1"));
        QVERIFY(!Text::IsStrANumber(QString::fromUtf8("\u0661"))); // a digit, but not 0-9
        QCOMPARE(Text::LeftStr("abc", 2), QString("ab"));
        QCOMPARE(Text::LeftStr("abc", 9), QString("abc"));
        QCOMPARE(Text::LeftStr("abc", -1), QString());
        QCOMPARE(Text::MidStr("abcdef", 2, 3), QString("bcd"));
        QCOMPARE(Text::MidStr("abcdef", 5, 9), QString("ef"));
        QCOMPARE(Text::MidStr("abcdef", 7, 1), QString());
        // Extreme arguments neither overflow nor read outside the text.
        QCOMPARE(Text::MidStr("abcdef", INT_MIN, INT_MAX), QString());
        QCOMPARE(Text::MidStr("abcdef", -1, 4), QString("ab"));
        QCOMPARE(Text::MidStr("abcdef", 2, INT_MAX), QString("bcdef"));
        QCOMPARE(Text::MidStr("abcdef", INT_MAX, INT_MAX), QString());
        QVERIFY(Text::SameTextAZ("Roma", "rOMA"));
        QVERIFY(!Text::SameTextAZ(QString::fromUtf8("CITTÀ"), QString::fromUtf8("città")));
    }
    void cp1252RoundTrip()
    {
        const QString s = QString::fromUtf8("€ Sì Ÿ");
        QCOMPARE(Cp1252::Encode(s), QByteArray("\x80 S\xEC \x9F"));
        QCOMPARE(Cp1252::Decode(Cp1252::Encode(s)), s);
    }
    // The bytes shown as a blank are exactly those that decode to a control character:
    // below 32, 127 and the five codes the page leaves undefined; the quick test of a
    // whole text lets each of them through.
    void controlBytes()
    {
        QByteArray controls;
        for (int b = 0; b < 32; ++b)
            controls.append(char(b));
        controls.append("\x7F\x81\x8D\x8F\x90\x9D");
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const bool control = controls.contains(byte);
            QCOMPARE(Cp1252::ShownByte[size_t(b)], control ? ' ' : byte);
            QCOMPARE(Cp1252::IsControlByte(static_cast<unsigned char>(b)), control);
            QCOMPARE(Text::IsControl(Cp1252::Decode(&byte, 1).at(0).unicode()), control);
            if (control) {
                // Alone, and among plain letters at every place of a long text.
                QVERIFY(Cp1252::MayHoldControls(&byte, 1));
                for (int at : {0, 17, 63}) {
                    QByteArray text(64, 'a');
                    text[at] = byte;
                    QVERIFY(Cp1252::MayHoldControls(text.constData(), text.size()));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "test_platform.moc"
