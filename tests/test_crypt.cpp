/*
 * Checks TCrypt from the outside. Encripta turns a text into upper-case hex, two digits per
 * character. Desencripta turns such hex back into an optional text, which is disengaged when the
 * hex is refused. The round-trip rows cover an empty text, a password and every code from 0 to 255
 * in both directions. knownValue pins one output, and the decipher rows show which malformed input
 * is tolerated and which fails as a whole.
 */
#include <QtTest>

#include "shell/core/Crypt.h"

#include <optional>

// Registered so std::optional<QString> can be a QTest data column and be compared by QCOMPARE.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestCrypt : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        // Holds each of the 256 codes 0..255 once, one QChar each, so every value a one-byte
        // character can take goes through the cipher.
        QString allCodes;
        for (int c = 0; c < 256; ++c)
            allCodes += QChar(char16_t(c));
        QTest::newRow("empty") << QString();
        QTest::newRow("password") << QStringLiteral("PERGOLATOVIBUS");
        QTest::newRow("all 256 codes") << allCodes;
        // Builds 512 characters: i runs from 511 down to 0, and i % 256 picks the codes 255..0
        // twice over.
        QTest::newRow("all codes backwards, twice") << [&] {
            QString r;
            for (int i = 511; i >= 0; --i)
                r += allCodes.at(i % 256);
            return r;
        }();
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        const QString hex = TCrypt::Encripta(text);
        // Two digits per character: the 14-letter password gives the 28 digits of knownValue.
        QCOMPARE(hex.size(), 2 * text.size());
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(hex).hasMatch());
        QCOMPARE(TCrypt::Desencripta(hex), std::optional<QString>(text));
    }

    // Installed password files were written with this value: the cipher must keep it.
    void knownValue()
    {
        QCOMPARE(TCrypt::Encripta(QStringLiteral("PERGOLATOVIBUS")), QStringLiteral("1C3D0AFEDB80DF04CD8DCA0BA052"));
    }

    void decipher_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<std::optional<QString>>("expected");
        const QString ab = TCrypt::Encripta(QStringLiteral("AB"));
        QTest::newRow("empty") << QString() << std::optional<QString>(QString());
        // An unpaired digit yields an engaged empty text, not a failure.
        QTest::newRow("single digit ignored") << QStringLiteral("7") << std::optional<QString>(QString());
        QTest::newRow("odd last digit ignored") << ab + QLatin1Char('7') << std::optional<QString>(QStringLiteral("AB"));
        QTest::newRow("odd last non-digit ignored") << ab + QLatin1Char('Z') << std::optional<QString>(QStringLiteral("AB"));
        QTest::newRow("lower-case digits") << ab.toLower() << std::optional<QString>(QStringLiteral("AB"));
        // Any bad pair disengages the whole result; the next row shows that a valid first pair is
        // not returned on its own.
        QTest::newRow("non-hex pair") << QStringLiteral("4G") << std::optional<QString>();
        QTest::newRow("non-hex second pair") << ab.left(2) + QStringLiteral("Z1") << std::optional<QString>();
        // Only two hex digits form a pair, so a blank, a sign or a 0x prefix that a number parser
        // might accept is refused.
        QTest::newRow("blank in a pair") << QStringLiteral(" 1") << std::optional<QString>();
        QTest::newRow("sign in a pair") << QStringLiteral("+1") << std::optional<QString>();
        QTest::newRow("prefix in a pair") << ab + QStringLiteral("0x") << std::optional<QString>();
        QTest::newRow("wide digit") << QString::fromUtf8("\xEF\xBC\x91" "1") << std::optional<QString>();
    }
    void decipher()
    {
        QFETCH(QString, hex);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(TCrypt::Desencripta(hex), expected);
    }
};

QTEST_GUILESS_MAIN(TestCrypt)
#include "test_crypt.moc"
