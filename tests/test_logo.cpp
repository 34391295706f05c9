#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "platform/Controls.h"
#include "platform/core/PictureFile.h"
#include "platform/core/WholeFile.h"
#include "report_outputs/AnteprimaRap.h"
#include "report_outputs/RapportoSheetDialog.h"
#include "reports/Logo.h"
#include "reports/MenuRapporti.h"
#include "reports/Rapporti.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "support/FileSizeLimit.h"
#include "support/NoNewFiles.h"
#include "support/PrintDouble.h"
#include "support/TestEnv.h"

// The logo dialog as the laboratory uses it: opened from the report window's logo
// picture, driven through its buttons, judged by the bytes of "Logo.bmp".

namespace {

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

QImage solid(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A photograph-like picture: every pixel differs from its neighbours.
QImage photo(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    return image;
}

// The next widget that Tab reaches.
QWidget* nextTabStop(QWidget* from)
{
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(from->window()) && w->isEnabled())
            return w;
    }
    return nullptr;
}

// The first bytes of a 382 x 543 bitmap, as an interrupted download leaves it.
QByteArray cutBitmap(int bytes)
{
    QByteArray bmp;
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    solid(QSize(382, 543), Qt::darkCyan).save(&b, "BMP");
    return bmp.left(bytes);
}

// 30 bytes: a bitmap of the oldest kind (12-byte header) declaring 382 x 543 pixels at
// 24 bits, of which it holds 4 bytes.
QByteArray headerOnlyBitmap()
{
    QByteArray bytes(30, '\0');
    const auto put32 = [&](int at, quint32 v) { qToLittleEndian<quint32>(v, bytes.data() + at); };
    const auto put16 = [&](int at, quint16 v) { qToLittleEndian<quint16>(v, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 30);
    put32(10, 26);
    put32(14, 12);
    put16(18, 382);
    put16(20, 543);
    put16(22, 1);
    put16(24, 24);
    return bytes;
}

// Qt's encoding of a picture as a bitmap.
QByteArray qtBitmap(const QImage& picture)
{
    QByteArray bmp;
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    picture.save(&b, "BMP");
    return bmp;
}

// The same 24-bit pixels with rows stored top first (a negative height).
QByteArray topDownBitmap(const QImage& picture)
{
    const QByteArray bmp = qtBitmap(picture.convertToFormat(QImage::Format_RGB32));
    const int start = qFromLittleEndian<quint32>(bmp.constData() + 10);
    const int stride = (picture.width() * 3 + 3) / 4 * 4;
    QByteArray out = bmp.left(start);
    qToLittleEndian<qint32>(-picture.height(), out.data() + 22);
    for (int y = picture.height() - 1; y >= 0; --y)
        out += bmp.mid(start + y * stride, stride);
    return out;
}

// The same 24-bit pixels behind the oldest, 12-byte header.
QByteArray coreHeaderBitmap(const QImage& picture)
{
    const QByteArray bmp = qtBitmap(picture.convertToFormat(QImage::Format_RGB32));
    const int start = qFromLittleEndian<quint32>(bmp.constData() + 10);
    QByteArray out(26, '\0');
    out[0] = 'B';
    out[1] = 'M';
    qToLittleEndian<quint32>(26 + bmp.size() - start, out.data() + 2);
    qToLittleEndian<quint32>(26, out.data() + 10);
    qToLittleEndian<quint32>(12, out.data() + 14);
    qToLittleEndian<quint16>(picture.width(), out.data() + 18);
    qToLittleEndian<quint16>(picture.height(), out.data() + 20);
    qToLittleEndian<quint16>(1, out.data() + 22);
    qToLittleEndian<quint16>(24, out.data() + 24);
    return out + bmp.mid(start);
}

void put32(QByteArray& bytes, int at, quint32 v) { qToLittleEndian<quint32>(v, bytes.data() + at); }

// A bitmap's file header and info header of infoSize bytes, room for a colour table of
// tableBytes after them; the pixels' bytes are the caller's to append.
QByteArray bitmapHeader(int infoSize, const QSize& size, int bits, int tableBytes, int pixelBytes)
{
    const int start = 14 + infoSize + tableBytes;
    QByteArray bytes(start, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, start + pixelBytes);
    put32(bytes, 10, start);
    put32(bytes, 14, infoSize);
    put32(bytes, 18, size.width());
    put32(bytes, 22, size.height());
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(bits, bytes.data() + 28);
    put32(bytes, 34, pixelBytes);
    return bytes;
}

// A 32-bit bitmap with its alpha channel (Qt's own encoder drops the alpha when writing one).
QByteArray bitmapWithAlpha(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes = bitmapHeader(108, argb.size(), 32, 0, argb.width() * argb.height() * 4);
    put32(bytes, 30, 3); // bit fields
    put32(bytes, 54, 0x00FF0000);
    put32(bytes, 58, 0x0000FF00);
    put32(bytes, 62, 0x000000FF);
    put32(bytes, 66, 0xFF000000);
    for (int y = argb.height() - 1; y >= 0; --y) {
        for (int x = 0; x < argb.width(); ++x) {
            char px[4];
            qToLittleEndian<quint32>(argb.pixel(x, y), px);
            bytes.append(px, 4);
        }
    }
    return bytes;
}

// A palette bitmap: its colour table and its row of pixel indices (repeated), as a file
// may carry them (indices past the table included).
QByteArray paletteBitmap(int width, int bits, const QList<QRgb>& table, const QByteArray& row, int rows = 1)
{
    const int stride = (width * bits + 31) / 32 * 4;
    QByteArray bytes = bitmapHeader(40, QSize(width, rows), bits, 4 * int(table.size()), stride * rows);
    put32(bytes, 38, 2835);
    put32(bytes, 42, 2835);
    put32(bytes, 46, table.size());
    for (int i = 0; i < table.size(); ++i)
        put32(bytes, 54 + 4 * i, table[i] & 0x00FFFFFF); // blue, green, red, a reserved zero
    return bytes + row.leftJustified(stride, '\0').repeated(rows);
}

// A 7 x 5 bitmap of 1 bit, red and blue, whose header says its rows start at byte 54,
// where its colour table lies: a reader takes the table first and the rows after it,
// from byte 62 to byte 82. The first `bytes` of it.
const unsigned char TableRows[5] = {0xAA, 0x54, 0xFE, 0x02, 0x80}; // bottom row first
QByteArray rowsInsideTheTable(int bytes)
{
    QByteArray b = bitmapHeader(40, QSize(7, 5), 1, 0, 20);
    put32(b, 46, 2);
    b.append("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8);
    for (unsigned char row : TableRows)
        b.append(char(row)).append(3, '\0');
    return b.left(bytes);
}

QImage rowsInsideTheTablePicture()
{
    QImage image(QSize(7, 5), QImage::Format_RGB32);
    for (int r = 0; r < 5; ++r) {
        for (int x = 0; x < 7; ++x)
            image.setPixel(x, 4 - r, (TableRows[r] >> (7 - x)) & 1 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
    }
    return image;
}

bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

struct Session {
    TestEnv env;
    Session()
    {
        frmAvvio = new TfrmAvvio(nullptr);
        frmRapporti = new TfrmRapporti(nullptr);
    }
    ~Session()
    {
        delete frmRapporti;
        frmRapporti = nullptr;
        delete frmAvvio;
        frmAvvio = nullptr;
    }

    // Clicks the report window's logo picture; the driver works the dialog it opens.
    void logo(std::function<void(TfrmLogo*)> driver)
    {
        bool ran = false;
        env.dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<TfrmLogo*>(d);
            QVERIFY(dlg);
            ran = true;
            driver(dlg);
        });
        click(frmRapporti->btnLogo);
        QVERIFY(ran);
    }

    // What "Logo.bmp" holds, decoded; null when missing or not a bitmap.
    QImage stored() const
    {
        QImageReader reader(env.file(QStringLiteral("Logo.bmp")));
        if (reader.format() != "bmp")
            return QImage();
        return reader.read();
    }
};

} // namespace

class TestLogo : public QObject {
    Q_OBJECT
private slots:
    void dialogWindow();
    void shownAtOpening_data();
    void shownAtOpening();
    void unreadableLogoKept_data();
    void unreadableLogoKept();
    void everyBitmapKindLoads_data();
    void everyBitmapKindLoads();
    void commands_data();
    void commands();
    void largeJpegStoredWhole();
    void transparentPictureLaidOnWhite_data();
    void transparentPictureLaidOnWhite();
    void paletteIndexPastTable_data();
    void paletteIndexPastTable();
    void paletteIndexPastTableReadScaled();
    void rowsAfterTheColourTable_data();
    void rowsAfterTheColourTable();
    void photographOf64Megapixels();
    void allocationLimitRestored_data();
    void allocationLimitRestored();
    void cancelLeavesFileAsItWas_data();
    void cancelLeavesFileAsItWas();
    void failedSaveKeepsOldLogo();
    void failedSaveInLockedFolder_data();
    void failedSaveInLockedFolder();
    void lockedFolder_data();
    void lockedFolder();
    void nextPreviewPrintsNewLogo();
    void reportWindowPictures_data();
    void reportWindowPictures();
    void reportWindowHelp();
};

void TestLogo::dialogWindow()
{
    Session s;
    s.logo([](TfrmLogo* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral(" Impostazione Logo Ditta"));
        QCOMPARE(d->frame(), Frame::FixedOwner);
        QCOMPARE(d->size(), QSize(362, 371));
        QCOMPARE(d->imgLogo->size(), QSize(298, 186));
        QCOMPARE(d->lblRigo01->text(), QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"));
        QCOMPARE(d->lblRigo02->text(), QStringLiteral("con dimensioni uguali a 298x186 pixel."));
        QCOMPARE(d->btnAnnulla->text(), QStringLiteral("Annulla"));
        QCOMPARE(d->btnSfoglia->text(), QStringLiteral("Sfoglia..."));
        QCOMPARE(d->btnApplica->text(), QStringLiteral("Applica e chiudi"));
        // Left to right: Annulla, Sfoglia..., Applica e chiudi; Tab runs Applica, Annulla, Sfoglia.
        QVERIFY(d->btnAnnulla->x() < d->btnSfoglia->x() && d->btnSfoglia->x() < d->btnApplica->x());
        QTRY_COMPARE(QApplication::focusWidget(), d->btnApplica);
        QCOMPARE(nextTabStop(d->btnApplica), d->btnAnnulla);
        QCOMPARE(nextTabStop(d->btnAnnulla), d->btnSfoglia);
        // The badge lies over the bottom-left corner of the picture, the eraser over the bottom-right.
        const QRect area(d->imgLogo->mapTo(d, QPoint(0, 0)), d->imgLogo->size());
        const QRect badge(d->imgEuro->mapTo(d, QPoint(0, 0)), d->imgEuro->size());
        const QRect eraser(d->btnCancLogo->mapTo(d, QPoint(0, 0)), d->btnCancLogo->size());
        QVERIFY(area.contains(badge) && area.contains(eraser));
        QVERIFY(badge.center().x() < area.center().x() && badge.center().y() > area.center().y());
        QVERIFY(eraser.center().x() > area.center().x() && eraser.center().y() > area.center().y());
        // Escape and the desktop's close leave it open: only its own buttons close it.
        QTest::keyClick(d, Qt::Key_Escape);
        QCloseEvent desktopClose;
        QSpontaneKeyEvent::setSpontaneous(&desktopClose);
        qApp->notify(d, &desktopClose);
        QVERIFY(d->isVisible());
        QCOMPARE(d->imgTemp->Bitmap().size(), QSize(298, 186));
        QVERIFY(samePixels(d->imgBianco->Bitmap(), solid(QSize(2, 2), Qt::white)));
        click(d->btnAnnulla);
        QVERIFY(!d->isVisible());
    });
    QVERIFY(s.env.messages.isEmpty());
}

// What the dialog shows when it opens, by what "Logo.bmp" holds.
void TestLogo::shownAtOpening_data()
{
    QTest::addColumn<QByteArray>("file"); // "" for no file
    QTest::addColumn<bool>("builtIn");
    QByteArray bmp;
    {
        QBuffer b(&bmp);
        b.open(QIODevice::WriteOnly);
        solid(QSize(10, 5), Qt::red).save(&b, "BMP");
    }
    QTest::newRow("stored logo") << bmp << false;
    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("not a picture") << QByteArray("questo non e' un'immagine") << true;
    QTest::newRow("cut short") << bmp.left(40) << true;
    QTest::newRow("header only") << headerOnlyBitmap() << true;
    QTest::newRow("pixels cut") << cutBitmap(50000) << true;
}

void TestLogo::shownAtOpening()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, builtIn);
    Session s;
    if (!file.isEmpty())
        s.env.write(QStringLiteral("Logo.bmp"), file);
    s.logo([&](TfrmLogo* d) {
        const QImage expected = builtIn ? RapportoSheetDialog::DefaultLogo() : solid(QSize(10, 5), Qt::red);
        QVERIFY(samePixels(d->imgLogo->Bitmap(), expected));
        click(d->btnAnnulla);
    });
    QVERIFY(s.env.messages.isEmpty());
    // Looking changes nothing on disk.
    QCOMPARE(s.env.read(QStringLiteral("Logo.bmp")), file);
}

// A "Logo.bmp" the dialog cannot read shows the built-in picture, but "Applica e chiudi"
// writes that over the file only when the user takes it (or another picture) himself.
void TestLogo::unreadableLogoKept_data()
{
    QTest::addColumn<QStringList>("steps"); // cancel | eraser | badge
    QTest::addColumn<QString>("result"); // kept | builtin | white
    QTest::newRow("apply at once") << QStringList() << "kept";
    QTest::newRow("picker cancelled") << QStringList{"cancel"} << "kept";
    QTest::newRow("badge") << QStringList{"badge"} << "builtin";
    QTest::newRow("eraser") << QStringList{"eraser"} << "white";
}

void TestLogo::unreadableLogoKept()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    Session s;
    const QByteArray unreadable = cutBitmap(50000);
    s.env.write(QStringLiteral("Logo.bmp"), unreadable);
    s.logo([&](TfrmLogo* d) {
        QVERIFY(samePixels(d->imgLogo->Bitmap(), RapportoSheetDialog::DefaultLogo()));
        for (const QString& step : steps) {
            if (step == "cancel") {
                s.env.picks.push_back(TestEnv::Cancelled());
                click(d->btnSfoglia);
            } else if (step == "eraser") {
                click(d->btnCancLogo);
            } else if (step == "badge") {
                click(d->imgEuro);
            }
        }
        click(d->btnApplica);
        QVERIFY(!d->isVisible());
    });
    if (result == "kept")
        QCOMPARE(s.env.read(QStringLiteral("Logo.bmp")), unreadable);
    else
        QVERIFY(samePixels(s.stored(), result == "white" ? solid(QSize(2, 2), Qt::white) : RapportoSheetDialog::DefaultLogo()));
    QVERIFY(s.env.messages.isEmpty());
}

// Whole bitmaps of every kind pass the check on a bitmap's length and show as they are.
void TestLogo::everyBitmapKindLoads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QImage>("expected");
    const QImage colours = photo(QSize(37, 23)); // an odd width: rows end in padding
    QImage mono(QSize(37, 23), QImage::Format_Mono);
    mono.fill(0);
    for (int x = 0; x < 37; x += 3)
        mono.setPixel(x, x % 23, 1);
    QImage sixteen = colours.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    sixteen.setColorCount(16);
    for (int y = 0; y < sixteen.height(); ++y) {
        for (int x = 0; x < sixteen.width(); ++x)
            sixteen.setPixel(x, y, (x + y) % 16);
    }
    QImage palette(QSize(37, 23), QImage::Format_Indexed8);
    palette.setColorCount(256);
    for (int i = 0; i < 256; ++i)
        palette.setColor(i, qRgb(i, 255 - i, i / 2));
    for (int y = 0; y < palette.height(); ++y) {
        for (int x = 0; x < palette.width(); ++x)
            palette.setPixel(x, y, (x * 7 + y) % 256);
    }
    QTest::newRow("1 bit") << qtBitmap(mono) << mono;
    QTest::newRow("4 bits") << qtBitmap(sixteen) << sixteen;
    QTest::newRow("8 bits") << qtBitmap(palette) << palette;
    QTest::newRow("24 bits") << qtBitmap(colours) << colours;
    QTest::newRow("24 bits, rows top first") << topDownBitmap(colours) << colours;
    QTest::newRow("24 bits, oldest header") << coreHeaderBitmap(colours) << colours;
    QTest::newRow("32 bits with alpha, opaque") << bitmapWithAlpha(colours) << colours;
}

void TestLogo::everyBitmapKindLoads()
{
    QFETCH(QByteArray, file);
    QFETCH(QImage, expected);
    Session s;
    s.env.write(QStringLiteral("Logo.bmp"), file);
    s.logo([&](TfrmLogo* d) {
        QVERIFY(samePixels(d->imgLogo->Bitmap(), expected));
        click(d->btnAnnulla);
    });
}

// A sequence of commands, then "Applica e chiudi": what "Logo.bmp" becomes.
void TestLogo::commands_data()
{
    QTest::addColumn<QStringList>("steps"); // pick:<file> | cancel | eraser | badge
    QTest::addColumn<QString>("result"); // builtin | white | red | green | blue (the logo stored before)
    QTest::newRow("apply at once, no logo before") << QStringList{"nologo"} << "builtin";
    QTest::newRow("apply at once, a logo before") << QStringList() << "blue";
    QTest::newRow("jpeg chosen") << QStringList{"pick:verde.jpg"} << "green";
    QTest::newRow("bitmap chosen") << QStringList{"pick:rosso.bmp"} << "red";
    QTest::newRow("bitmap under another name") << QStringList{"pick:rosso_bmp.jpg"} << "red";
    QTest::newRow("not a picture") << QStringList{"pick:testo.jpg"} << "builtin";
    QTest::newRow("missing file") << QStringList{"pick:sparito.jpg"} << "builtin";
    QTest::newRow("bitmap cut after its header") << QStringList{"pick:tagliato.bmp"} << "builtin";
    QTest::newRow("bitmap cut in its pixels") << QStringList{"pick:dimezzato.bmp"} << "builtin";
    QTest::newRow("picker cancelled keeps the picture") << QStringList{"pick:rosso.bmp", "cancel"} << "red";
    QTest::newRow("eraser") << QStringList{"eraser"} << "white";
    QTest::newRow("eraser after a choice") << QStringList{"pick:verde.jpg", "eraser"} << "white";
    QTest::newRow("badge after a choice") << QStringList{"pick:rosso.bmp", "badge"} << "builtin";
    QTest::newRow("eraser, then badge") << QStringList{"eraser", "badge"} << "builtin";
    QTest::newRow("erasing twice leaves the white picture whole") << QStringList{"eraser", "eraser"} << "white";
}

void TestLogo::commands()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    Session s;
    QTemporaryDir pictures;
    const QString dir = pictures.path() + QLatin1Char('/');
    QVERIFY(solid(QSize(40, 30), QColor(0, 160, 0)).save(dir + "verde.jpg", "JPG", 100));
    QVERIFY(solid(QSize(12, 8), Qt::red).save(dir + "rosso.bmp", "BMP"));
    QVERIFY(solid(QSize(12, 8), Qt::red).save(dir + "rosso_bmp.jpg", "BMP"));
    const auto writeFile = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    writeFile("testo.jpg", "nessuna immagine qui");
    writeFile("tagliato.bmp", headerOnlyBitmap());
    writeFile("dimezzato.bmp", cutBitmap(50000));
    // Something stored before, so that every result is a real replacement.
    if (!steps.contains("nologo"))
        QVERIFY(solid(QSize(3, 3), Qt::blue).save(s.env.file("Logo.bmp"), "BMP"));

    s.logo([&](TfrmLogo* d) {
        for (const QString& step : steps) {
            if (step.startsWith("pick:")) {
                s.env.picks.push_back(TestEnv::Chosen(dir + step.mid(5)));
                click(d->btnSfoglia);
            } else if (step == "cancel") {
                s.env.picks.push_back(TestEnv::Cancelled());
                click(d->btnSfoglia);
            } else if (step == "eraser") {
                click(d->btnCancLogo);
            } else if (step == "badge") {
                click(d->imgEuro);
            }
        }
        click(d->btnApplica);
        QVERIFY(!d->isVisible());
    });

    QImage expected;
    if (result == "builtin")
        expected = RapportoSheetDialog::DefaultLogo();
    else if (result == "white")
        expected = solid(QSize(2, 2), Qt::white);
    else if (result == "red")
        expected = solid(QSize(12, 8), Qt::red);
    else if (result == "blue")
        expected = solid(QSize(3, 3), Qt::blue);
    const QImage stored = s.stored();
    QVERIFY2(!stored.isNull(), "Logo.bmp is not a bitmap");
    if (result == "green") {
        // A JPEG's colours come back within its rounding.
        QCOMPARE(stored.size(), QSize(40, 30));
        const QColor c = stored.pixelColor(20, 15);
        QVERIFY2(c.red() < 8 && qAbs(c.green() - 160) < 8 && c.blue() < 8, qPrintable(c.name()));
    } else {
        QVERIFY(samePixels(stored, expected));
    }
    for (const TestEnv::PickerShown& p : s.env.pickers) {
        QCOMPARE(p.title, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."));
        QCOMPARE(p.filter, QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    }
    QVERIFY(s.env.messages.isEmpty());
}

// A photograph larger than the logo frame is neither scaled nor cropped.
void TestLogo::largeJpegStoredWhole()
{
    Session s;
    QTemporaryDir pictures;
    const QString jpeg = pictures.path() + "/foto.jpeg";
    const QImage original = photo(QSize(1024, 768));
    QVERIFY(original.save(jpeg, "JPG", 95));
    const QImage decoded(jpeg);
    s.logo([&](TfrmLogo* d) {
        s.env.picks.push_back(TestEnv::Chosen(jpeg));
        click(d->btnSfoglia);
        QCOMPARE(d->imgLogo->Bitmap().size(), QSize(1024, 768));
        click(d->btnApplica);
    });
    const QByteArray bytes = s.env.read(QStringLiteral("Logo.bmp"));
    QVERIFY(bytes.startsWith("BM"));
    const QImage stored = s.stored();
    QCOMPARE(stored.size(), QSize(1024, 768));
    // The bitmap holds exactly the decoded photograph.
    QVERIFY(samePixels(stored, decoded));
}

// A picture with transparent parts is laid on white when it is taken: the dialog shows
// what the bitmap then stores, and no transparent part turns black.
void TestLogo::transparentPictureLaidOnWhite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("32-bit bitmap") << "trasparente.bmp" << QByteArray("BMP");
    QTest::newRow("PNG under a bitmap's name") << "trasparente_png.bmp" << QByteArray("PNG");
}

void TestLogo::transparentPictureLaidOnWhite()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    Session s;
    QTemporaryDir pictures;
    // Left third clear, middle third half-covering blue, right third opaque red.
    QImage picture(QSize(30, 10), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 20; ++x)
            picture.setPixel(x, y, qRgba(0, 0, 255, 128));
        for (int x = 20; x < 30; ++x)
            picture.setPixel(x, y, qRgba(255, 0, 0, 255));
    }
    const QString path = pictures.path() + QLatin1Char('/') + name;
    if (format == "BMP") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bitmapWithAlpha(picture));
    } else {
        QVERIFY(QImageWriter(path, format).write(picture));
    }
    QVERIFY(QImage(path).hasAlphaChannel()); // the file really carries its transparency
    QImage shown;
    s.logo([&](TfrmLogo* d) {
        s.env.picks.push_back(TestEnv::Chosen(path));
        click(d->btnSfoglia);
        shown = d->imgLogo->Bitmap();
        click(d->btnApplica);
    });
    QCOMPARE(shown.size(), QSize(30, 10));
    QVERIFY(!shown.hasAlphaChannel());
    QCOMPARE(shown.pixel(2, 5), qRgb(255, 255, 255));
    const QColor half = shown.pixelColor(15, 5);
    QVERIFY2(qAbs(half.red() - 127) <= 1 && qAbs(half.green() - 127) <= 1 && half.blue() == 255, qPrintable(half.name()));
    QCOMPARE(shown.pixel(25, 5), qRgb(255, 0, 0));
    QVERIFY(samePixels(s.stored(), shown));
    QVERIFY(s.env.messages.isEmpty());
}

// A palette bitmap whose pixels point past its colour table: those pixels are black,
// alike in the dialog, in the stored bitmap and on the printed sheet.
void TestLogo::paletteIndexPastTable_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QRgb>>("expected"); // the row, left to right
    const QByteArray fourBits = paletteBitmap(1, 4, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, QByteArray("\xF0", 1));
    QCOMPARE(fourBits.size(), 66);
    QTest::newRow("4 bits, 2 colours, index 15") << fourBits << QList<QRgb>{qRgb(0, 0, 0)};
    QTest::newRow("8 bits, 2 colours, indices 0 1 2 255")
        << paletteBitmap(4, 8, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, QByteArray("\x00\x01\x02\xFF", 4))
        << QList<QRgb>{qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 0), qRgb(0, 0, 0)};
}

void TestLogo::paletteIndexPastTable()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QRgb>, expected);
    const int n = int(expected.size());
    Session s;
    QTemporaryDir pictures;
    const QString path = pictures.path() + "/tavolozza.bmp";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    QImage held;
    QImage shown;
    QRect shownArea;
    s.logo([&](TfrmLogo* d) {
        s.env.picks.push_back(TestEnv::Chosen(path));
        click(d->btnSfoglia);
        held = d->imgLogo->Bitmap();
        shown = d->imgLogo->grab().toImage();
        // The picture as the dialog lays it: fitted to the frame, centred.
        const QRect frame = d->imgLogo->contentsRect();
        shownArea = QRect(QPoint(0, 0), QSize(n, 1).scaled(frame.size(), Qt::KeepAspectRatio));
        shownArea.moveCenter(frame.center());
        click(d->btnApplica);
    });
    QVERIFY(s.env.messages.isEmpty());
    const QImage stored = s.stored();
    QCOMPARE(held.size(), QSize(n, 1));
    QCOMPARE(stored.size(), QSize(n, 1));

    PrintDouble printer;
    s.env.dialogs.push_back([](QDialog* d) { click(d->findChild<QPushButton*>(QStringLiteral("btnStampa"))); });
    click(frmRapporti->cmdAnteprima);
    QCOMPARE(printer.jobs.size(), size_t(1));
    const Report::PreparedPage& page = printer.jobs.back().pages.front();
    // The sheet drawn at 10 dots a millimetre; its logo frame lies at 1, 1 (69 x 39 mm)
    // inside the 10 mm margins, the picture fitted at its top left.
    QImage sheet(QSize(2100, 2970), QImage::Format_RGB32);
    sheet.setDotsPerMeterX(10000);
    sheet.setDotsPerMeterY(10000);
    sheet.fill(Qt::white);
    {
        QPainter p(&sheet);
        Report::Render(p, page);
    }
    const double mm = qMin(69.0 / n, 39.0); // one pixel of the picture on the sheet
    // The dialog and the sheet scale the picture smoothly: their colours come within rounding.
    const auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAbs(qBlue(a) - qBlue(b)) <= 2;
    };

    for (int x = 0; x < n; ++x) {
        const QString at = QStringLiteral("pixel %1").arg(x);
        QCOMPARE(held.pixel(x, 0), expected[x]);
        QCOMPARE(stored.pixel(x, 0), expected[x]);
        const QPoint onScreen(shownArea.left() + int((x + 0.5) * shownArea.width() / n), shownArea.center().y());
        const QRgb seen = shown.pixel(onScreen);
        QVERIFY2(near(seen, expected[x]), qPrintable(at + " shown: " + QColor(seen).name()));
        const QRgb printed = sheet.pixel(qRound((11 + (x + 0.5) * mm) * 10), qRound((11 + mm / 2) * 10));
        QVERIFY2(near(printed, expected[x]), qPrintable(at + " on the sheet: " + QColor(printed).name()));
    }
}

// A photograph of 64 megapixels is above Qt's usual limit for a picture: it loads all
// the same, is stored whole, and the next report prints it (read at the sheet's size).
void TestLogo::photographOf64Megapixels()
{
    Session s;
    QTemporaryDir pictures;
    const QString jpeg = pictures.path() + "/foto.jpg";
    const QSize size(8192, 8192);
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(200, 30, 30));
        QImageWriter writer(jpeg, "jpeg");
        writer.setQuality(10);
        QVERIFY(writer.write(picture));
    }
    QVERIFY(solid(QSize(3, 3), Qt::blue).save(s.env.file("Logo.bmp"), "BMP"));
    s.logo([&](TfrmLogo* d) {
        s.env.picks.push_back(TestEnv::Chosen(jpeg));
        click(d->btnSfoglia);
        QCOMPARE(d->imgLogo->Bitmap().size(), size);
        click(d->btnApplica);
        QVERIFY(!d->isVisible());
    });
    QVERIFY(s.env.messages.isEmpty());
    // A 24-bit bitmap of the photograph's own size, judged by its header and a pixel.
    const QByteArray bytes = s.env.read(QStringLiteral("Logo.bmp"));
    QVERIFY(bytes.startsWith("BM"));
    const auto at = [&](int offset) { return qFromLittleEndian<qint32>(bytes.constData() + offset); };
    QCOMPARE(at(18), size.width());
    QCOMPARE(at(22), size.height());
    QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
    QCOMPARE(bytes.size(), at(10) + size.width() * 3 * size.height());
    const uchar* first = reinterpret_cast<const uchar*>(bytes.constData()) + at(10); // blue, green, red
    QVERIFY2(qAbs(first[2] - 200) < 12 && qAbs(first[1] - 30) < 12 && qAbs(first[0] - 30) < 12,
             qPrintable(QStringLiteral("%1 %2 %3").arg(first[2]).arg(first[1]).arg(first[0])));

    PrintDouble printer;
    s.env.dialogs.push_back([](QDialog* d) { click(d->findChild<QPushButton*>(QStringLiteral("btnStampa"))); });
    click(frmRapporti->cmdAnteprima);
    QCOMPARE(printer.jobs.size(), size_t(1));
    const Report::Object* logo = printer.jobs.back().pages.front().find(QStringLiteral("imgLogo"));
    QVERIFY(logo);
    QVERIFY(!samePixels(logo->picture, RapportoSheetDialog::DefaultLogo()));
    const QColor printed = logo->picture.pixelColor(logo->picture.width() / 2, logo->picture.height() / 2);
    QVERIFY2(qAbs(printed.red() - 200) < 8 && printed.green() < 40, qPrintable(printed.name()));
}

// Read smaller for the sheet, a palette picture's stray pixels are black all the same.
void TestLogo::paletteIndexPastTableReadScaled()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Logo.bmp"));
    {
        // 4800 x 2 pixels at one bit, one colour (red) in the table, every pixel index 1.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(paletteBitmap(4800, 1, {qRgb(255, 0, 0)}, QByteArray(600, '\xFF'), 2));
    }
    const QImage whole = PictureFile::Read(path);
    const QImage scaled = PictureFile::Read(path, QSize(2400, 2400));
    QCOMPARE(whole.size(), QSize(4800, 2));
    QCOMPARE(scaled.size(), QSize(2400, 1));
    for (const QPoint at : {QPoint(0, 0), QPoint(2399, 1), QPoint(4799, 1)})
        QCOMPARE(whole.pixel(at), qRgb(0, 0, 0));
    for (const QPoint at : {QPoint(0, 0), QPoint(1200, 0), QPoint(2399, 0)})
        QCOMPARE(scaled.pixel(at), qRgb(0, 0, 0));
}

// A bitmap whose rows would start inside its colour table: a file cut in its last row is
// refused as every cut bitmap is; the whole file shows its picture, the same at every reading.
void TestLogo::rowsAfterTheColourTable_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("taken");
    QTest::newRow("78 bytes, the last row cut") << 78 << false;
    QTest::newRow("82 bytes, whole") << 82 << true;
}

void TestLogo::rowsAfterTheColourTable()
{
    QFETCH(int, bytes);
    QFETCH(bool, taken);
    Session s;
    QTemporaryDir pictures;
    const QString path = pictures.filePath(QStringLiteral("tavolozza.bmp"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(rowsInsideTheTable(bytes)), qint64(bytes));
    }
    const QImage expected = taken ? rowsInsideTheTablePicture() : RapportoSheetDialog::DefaultLogo();
    for (int reading = 1; reading <= 2; ++reading) {
        s.logo([&](TfrmLogo* d) {
            s.env.picks.push_back(TestEnv::Chosen(path));
            click(d->btnSfoglia);
            QVERIFY2(samePixels(d->imgLogo->Bitmap(), expected), qPrintable(QStringLiteral("reading %1").arg(reading)));
            click(d->btnAnnulla);
        });
        const QImage read = PictureFile::Read(path);
        QCOMPARE(read.isNull(), !taken);
        if (taken)
            QVERIFY(samePixels(read, expected));
    }
    QVERIFY(s.env.messages.isEmpty());
}

// Qt's limit on a picture's size is the process's: raised for one reading of a logo, it is
// back as it was afterwards, whether the file was read or refused.
void TestLogo::allocationLimitRestored_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("read");
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        QVERIFY(photo(QSize(64, 48)).save(&b, "JPG", 90));
    }
    // The same photograph declaring 30000 x 30000 pixels in its frame header.
    QByteArray huge = jpeg;
    const int frame = int(huge.indexOf(QByteArray("\xFF\xC0", 2)));
    QVERIFY(frame > 0);
    qToBigEndian<quint16>(30000, huge.data() + frame + 5);
    qToBigEndian<quint16>(30000, huge.data() + frame + 7);
    QTest::newRow("whole bitmap") << qtBitmap(solid(QSize(10, 5), Qt::red)) << true;
    QTest::newRow("whole photograph") << jpeg << true;
    QTest::newRow("not a picture") << QByteArray("questo non e' un'immagine") << false;
    QTest::newRow("bitmap cut in its pixels") << cutBitmap(50000) << false;
    QTest::newRow("photograph above the limit") << huge << false;
}

void TestLogo::allocationLimitRestored()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logo"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    const int before = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(100);
    const QImage picture = PictureFile::Read(path);
    const int after = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(before);
    QCOMPARE(!picture.isNull(), read);
    QCOMPARE(after, 100);
}

void TestLogo::cancelLeavesFileAsItWas_data()
{
    QTest::addColumn<bool>("before");
    QTest::newRow("a logo stored") << true;
    QTest::newRow("no logo yet") << false;
}

void TestLogo::cancelLeavesFileAsItWas()
{
    QFETCH(bool, before);
    Session s;
    QTemporaryDir pictures;
    QVERIFY(solid(QSize(12, 8), Qt::red).save(pictures.path() + "/rosso.bmp", "BMP"));
    if (before)
        QVERIFY(solid(QSize(3, 3), Qt::blue).save(s.env.file("Logo.bmp"), "BMP"));
    const QByteArray old = s.env.read(QStringLiteral("Logo.bmp"));
    s.logo([&](TfrmLogo* d) {
        s.env.picks.push_back(TestEnv::Chosen(pictures.path() + "/rosso.bmp"));
        click(d->btnSfoglia);
        click(d->btnCancLogo);
        click(d->btnAnnulla);
        QVERIFY(!d->isVisible());
    });
    QCOMPARE(s.env.exists(QStringLiteral("Logo.bmp")), before);
    QCOMPARE(s.env.read(QStringLiteral("Logo.bmp")), old);
}

// A save that cannot be finished (a full disk) says so and leaves the logo stored before
// byte for byte, with no half-written file beside it; the dialog stays open with the
// picture, and applying again once there is room stores it.
void TestLogo::failedSaveKeepsOldLogo()
{
    Session s;
    QTemporaryDir pictures;
    const QImage big = photo(QSize(600, 400));
    QVERIFY(big.save(pictures.path() + "/grande.bmp", "BMP"));
    QVERIFY(solid(QSize(3, 3), Qt::blue).save(s.env.file("Logo.bmp"), "BMP"));
    const QByteArray old = s.env.read(QStringLiteral("Logo.bmp"));
    s.logo([&](TfrmLogo* d) {
        s.env.picks.push_back(TestEnv::Chosen(pictures.path() + "/grande.bmp"));
        click(d->btnSfoglia);
        {
            FileSizeLimit limit(100000); // the new bitmap needs about 720 kB
            QVERIFY(limit.active());
            click(d->btnApplica);
        }
        QVERIFY(d->isVisible());
        QCOMPARE(s.env.messages.size(), 1);
        QCOMPARE(s.env.messages[0].kind, Msg::Kind::Error);
        QCOMPARE(s.env.messages[0].text,
                 QStringLiteral("Attenzione: il sistema non permette di scrivere il file \"Logo.bmp\".\n\r\n\r"
                                "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                                "programma."));
        QCOMPARE(s.env.read(QStringLiteral("Logo.bmp")), old);
        QCOMPARE(QDir(s.env.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Logo.bmp"});
        QVERIFY(samePixels(d->imgLogo->Bitmap(), big));
        click(d->btnApplica);
        QVERIFY(!d->isVisible());
    });
    QCOMPARE(s.env.messages.size(), 1);
    QVERIFY(samePixels(s.stored(), big));
}

// The same in a locked-down installation, where the logo is written in place: the disk
// fills up part way and the logo stored before stays byte for byte.
void TestLogo::failedSaveInLockedFolder_data()
{
    QTest::addColumn<QSize>("oldSize");
    QTest::addColumn<QSize>("newSize");
    QTest::addColumn<int>("room");
    QTest::newRow("larger picture, full past the old end") << QSize(3, 3) << QSize(600, 400) << 100000;
    QTest::newRow("smaller picture, full while overwriting") << QSize(600, 400) << QSize(3, 3) << 50;
}

void TestLogo::failedSaveInLockedFolder()
{
    QFETCH(QSize, oldSize);
    QFETCH(QSize, newSize);
    QFETCH(int, room);
    if (geteuid() != 0)
        QSKIP("taking an unprivileged user's role needs root");
    Session s;
    QTemporaryDir pictures;
    const QImage picked = photo(newSize);
    QVERIFY(picked.save(pictures.path() + "/scelta.bmp", "BMP"));
    QVERIFY(photo(oldSize).save(s.env.file("Logo.bmp"), "BMP"));
    const QByteArray old = s.env.read(QStringLiteral("Logo.bmp"));
    s.logo([&](TfrmLogo* d) {
        s.env.picks.push_back(TestEnv::Chosen(pictures.path() + "/scelta.bmp"));
        click(d->btnSfoglia);
        {
            NoNewFiles locked(s.env.folder(), {"Logo.bmp"});
            QVERIFY(locked.active());
            FileSizeLimit limit(room);
            QVERIFY(limit.active());
            click(d->btnApplica);
        }
        QVERIFY(d->isVisible());
        QCOMPARE(s.env.messages.size(), 1);
        QCOMPARE(s.env.messages[0].text, WholeFile::ErroreScrittura(QStringLiteral("Logo.bmp")));
        QCOMPARE(s.env.read(QStringLiteral("Logo.bmp")), old);
        QCOMPARE(QDir(s.env.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Logo.bmp"});
        click(d->btnAnnulla);
    });
}

// A locked-down installation: the program's folder takes no new file, but the files in
// it may be written. An existing logo is written in place; where there is none, nothing
// can be stored and the user is told so.
void TestLogo::lockedFolder_data()
{
    QTest::addColumn<bool>("logoBefore");
    QTest::newRow("logo stored before") << true;
    QTest::newRow("no logo yet") << false;
}

void TestLogo::lockedFolder()
{
    QFETCH(bool, logoBefore);
    if (geteuid() != 0)
        QSKIP("taking an unprivileged user's role needs root");
    Session s;
    if (logoBefore)
        QVERIFY(solid(QSize(3, 3), Qt::blue).save(s.env.file("Logo.bmp"), "BMP"));
    s.logo([&](TfrmLogo* d) {
        click(d->btnCancLogo);
        {
            NoNewFiles locked(s.env.folder(), logoBefore ? QStringList{"Logo.bmp"} : QStringList());
            QVERIFY(locked.active());
            click(d->btnApplica);
        }
        QCOMPARE(d->isVisible(), !logoBefore);
        if (d->isVisible())
            click(d->btnAnnulla);
    });
    if (logoBefore) {
        QVERIFY(s.env.messages.isEmpty());
        QVERIFY(samePixels(s.stored(), solid(QSize(2, 2), Qt::white)));
    } else {
        QCOMPARE(s.env.messages.size(), 1);
        QCOMPARE(s.env.messages[0].text, WholeFile::ErroreScrittura(QStringLiteral("Logo.bmp")));
        QVERIFY(!s.env.exists(QStringLiteral("Logo.bmp")));
    }
    QCOMPARE(QDir(s.env.folder()).entryList(QDir::Files | QDir::Hidden),
             logoBefore ? QStringList{"Logo.bmp"} : QStringList());
}

// The next preview reads the new logo.
void TestLogo::nextPreviewPrintsNewLogo()
{
    Session s;
    PrintDouble printer;
    s.logo([](TfrmLogo* d) {
        click(d->btnCancLogo);
        click(d->btnApplica);
    });
    s.env.dialogs.push_back([](QDialog* d) { click(d->findChild<QPushButton*>(QStringLiteral("btnStampa"))); });
    click(frmRapporti->cmdAnteprima);
    QCOMPARE(printer.jobs.size(), size_t(1));
    const Report::Object* logo = printer.jobs.back().pages.front().find(QStringLiteral("imgLogo"));
    QVERIFY(logo);
    QVERIFY(samePixels(logo->picture, solid(QSize(2, 2), Qt::white)));
}

// Each picture of the report window opens its own dialog, modally, with the report
// window as owner.
void TestLogo::reportWindowPictures_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("logo") << "btnLogo" << "TfrmLogo";
    QTest::newRow("help") << "cmdGuida" << "TfrmGuida";
    QTest::newRow("attachments") << "cmdFile" << "TfrmAllegaCartella";
    QTest::newRow("numbering") << "cmdNumerazione" << "TfrmNumerazione";
    QTest::newRow("preview") << "cmdAnteprima" << "TfrmAnteprimaRap";
    QTest::newRow("print") << "cmdStampa" << "TfrmStampaRap";
    QTest::newRow("customer import") << "impCliente" << "TfrmTrovaClienti";
    QTest::newRow("template import") << "cmdImporta" << "TfrmImportaParametri";
    QTest::newRow("export") << "cmdEsporta" << "TfrmExpRapporti";
    QTest::newRow("search") << "cmdTrova" << "TfrmTrovaRapporti";
    QTest::newRow("undelivered") << "cmdNonConsegnati" << "TfrmNonConsegnati";
    QTest::newRow("VAT number of the laboratory") << "btnPartitaIvaLab" << "TfrmPartitaIva";
    QTest::newRow("fiscal code of the laboratory") << "btnCodFiscLab" << "TfrmCodFisc";
    QTest::newRow("VAT number of the customer") << "btnPartitaIva" << "TfrmPartitaIva";
    QTest::newRow("fiscal code of the customer") << "btnCodFisc" << "TfrmCodFisc";
}

void TestLogo::reportWindowPictures()
{
    QFETCH(QString, picture);
    QFETCH(QString, dialog);
    Session s;
    frmRapporti->Show();
    QWidget* owner = nullptr;
    s.env.dialogs.push_back([&](QDialog* d) { owner = d->parentWidget(); });
    click(frmRapporti->findChild<TPicture*>(picture));
    QCOMPARE(s.env.modalRuns, QStringList{dialog});
    QCOMPARE(owner, static_cast<QWidget*>(frmRapporti));
}

// The report window's help shows the title and text of the report area, the same as
// the year prompt's help.
void TestLogo::reportWindowHelp()
{
    Session s;
    frmMenuRapporti = new TfrmMenuRapporti(nullptr);
    QStringList titles;
    QStringList texts;
    for (int i = 0; i < 2; ++i) {
        s.env.dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<TfrmGuida*>(d);
            QVERIFY(dlg);
            titles << dlg->lblTitolo->text();
            texts << dlg->txtGuida->toPlainText();
            click(dlg->findChild<QPushButton*>(QStringLiteral("btnChiudi")));
        });
    }
    click(frmRapporti->cmdGuida);
    click(frmMenuRapporti->imgGuida);
    delete frmMenuRapporti;
    frmMenuRapporti = nullptr;
    QCOMPARE(s.env.modalRuns, (QStringList{"TfrmGuida", "TfrmGuida"}));
    QCOMPARE(titles, (QStringList{"Applicazione Rapporti di prova.", "Applicazione Rapporti di prova."}));
    QCOMPARE(texts.first(), texts.last());
    QVERIFY(texts.first().startsWith(QStringLiteral("L'applicazione Rapporti di prova consente")));
}

QTEST_MAIN(TestLogo)
#include "test_logo.moc"
