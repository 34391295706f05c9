/*
 * Checks that TMisc::UrlFor turns each composed text into one QUrl and nothing else, with each
 * case given as a row of a _data table. A quoted local path becomes a file URL whose local path is
 * the text verbatim. A mailto text keeps its whole address as the decoded path, with no fragment
 * and no blank, quote or backtick in the encoded form. A bare or full web address gets its
 * expected encoding, and empty input gives an empty URL.
 */
#include <QtTest>

#include "platform/Misc.h"

// What the desktop receives for each text a caller composes: exactly one URL, never a
// command, whatever the path or address holds.
class TestOpener : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs the text as composed, usually wrapped in double quotes, with the local path
    // expected back. Shell quotes, $(...) and backticks must come back as literal characters of
    // the path.
    void localFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");

        QTest::newRow("quoted path with blanks") << "\"/home/lab/Il mio PC/Guida.pdf\""
                                                 << "/home/lab/Il mio PC/Guida.pdf";
        QTest::newRow("quote breaking out") << "\"/tmp/a\"; rm -rf ~; echo \"b.pdf\""
                                            << "/tmp/a\"; rm -rf ~; echo \"b.pdf";
        QTest::newRow("command substitution") << "\"/tmp/$(touch /tmp/owned).xls\""
                                              << "/tmp/$(touch /tmp/owned).xls";
        QTest::newRow("backticks") << "\"/tmp/`id`.doc\"" << "/tmp/`id`.doc";
        QTest::newRow("hash, query, percent") << "\"/tmp/n#1 ?x=%20.txt\"" << "/tmp/n#1 ?x=%20.txt";
        QTest::newRow("accented") << QString::fromUtf8("\"/home/lab/Città/Perché.pdf\"")
                                  << QString::fromUtf8("/home/lab/Città/Perché.pdf");
        // Only the outer pair of quotes is removed, so the inner pair stays part of the file name.
        QTest::newRow("only one pair of quotes stripped") << "\"\"/tmp/q.pdf\"\"" << "\"/tmp/q.pdf\"";
        // Text without quotes is taken as the path as it stands.
        QTest::newRow("unquoted path") << "/tmp/plain.pdf" << "/tmp/plain.pdf";
    }
    void localFiles()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        const QUrl url = TMisc::UrlFor(text);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("file"));
        // Comparing the local path proves no character of the text was interpreted, split or
        // dropped.
        QCOMPARE(url.toLocalFile(), path);
        // Reading the encoded form back gives the same single file.
        QCOMPARE(QUrl::fromEncoded(url.toEncoded()).toLocalFile(), path);
    }

    void mailAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        // A null encoded value means the exact wire form is not compared, only the general rules
        // checked in mailAddresses.
        QTest::addColumn<QByteArray>("encoded");

        QTest::newRow("customer") << "\"mailto:mario.rossi@example.com\"" << "mario.rossi@example.com"
                                  << QByteArray("mailto:mario.rossi@example.com");
        // An empty address gives the bare scheme and an empty path, still a valid URL.
        QTest::newRow("empty field") << "\"mailto:\"" << "" << QByteArray("mailto:");
        QTest::newRow("quote breaking out") << "\"mailto:a@b.it\"; touch /tmp/owned; \"\""
                                            << "a@b.it\"; touch /tmp/owned; \"" << QByteArray();
        QTest::newRow("command substitution") << "\"mailto:$(reboot)@b.it\"" << "$(reboot)@b.it" << QByteArray();
        QTest::newRow("backticks and semicolon") << "\"mailto:`id`;x@b.it\"" << "`id`;x@b.it" << QByteArray();
        // Left as is, '#' would start a fragment and cut the address; it must come out as %23 so
        // the whole address stays in the path.
        QTest::newRow("hash stays in the address") << "\"mailto:a#b@c.it\"" << "a#b@c.it"
                                                   << QByteArray("mailto:a%23b@c.it");
        // The query after '?' is not part of the address, and its blanks go out as %20.
        QTest::newRow("about box")
            << "\"mailto:info@labrivo.it?subject=Software Labrivo&body=Salve, desidererei avere le seguenti "
               "informazioni sul software in oggetto:\""
            << "info@labrivo.it"
            << QByteArray("mailto:info@labrivo.it?subject=Software%20Labrivo&body=Salve,%20desidererei%20avere"
                          "%20le%20seguenti%20informazioni%20sul%20software%20in%20oggetto:");
        // Without surrounding quotes the text is still read as mailto; the accented letter is sent
        // as its UTF-8 bytes, percent-encoded.
        QTest::newRow("accented body") << QString::fromUtf8("mailto:x@y.it?body=Perché & co") << "x@y.it"
                                       << QByteArray("mailto:x@y.it?body=Perch%C3%A9%20&%20co");
    }
    void mailAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        QFETCH(QByteArray, encoded);
        const QUrl url = TMisc::UrlFor(text);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(QUrl::FullyDecoded), address);
        QVERIFY(!url.hasFragment());
        // The encoded form is what reaches the desktop, so the checks below run on it and not on
        // the QUrl object.
        const QByteArray wire = url.toEncoded();
        // Nothing on the wire that a command line would split or interpret.
        for (char c : QByteArray(" \"`"))
            QVERIFY2(!wire.contains(c), wire.constData());
        // Decoding the wire form again must give back the same address.
        QCOMPARE(QUrl::fromEncoded(wire).path(QUrl::FullyDecoded), address);
        if (!encoded.isNull())
            QCOMPARE(wire, encoded);
    }

    void webAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("encoded");

        QTest::newRow("maker") << "https://www.labrivo.it" << QByteArray("https://www.labrivo.it");
        // An address with no scheme gets http.
        QTest::newRow("bare www") << "www.labrivo.it" << QByteArray("http://www.labrivo.it");
        QTest::newRow("blank in path") << "https://x.it/a b" << QByteArray("https://x.it/a%20b");
    }
    void webAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, encoded);
        QCOMPARE(TMisc::UrlFor(text).toEncoded(), encoded);
    }

    void nothingToOpen()
    {
        // Both no text and a pair of quotes with nothing inside give an empty URL, so nothing is
        // opened.
        QVERIFY(TMisc::UrlFor(QString()).isEmpty());
        QVERIFY(TMisc::UrlFor(QStringLiteral("\"\"")).isEmpty());
    }
};

// No widget is needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestOpener)
#include "test_opener.moc"
