#include <QtTest>

#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "report_outputs/AnteprimaRap.h"
#include "report_outputs/StampaRap.h"
#include "reports/MenuRapporti.h"
#include "reports/Numerazione.h"
#include "reports/Rapporti.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QProcess>
#include <QSvgRenderer>
#include <functional>
#include <memory>

namespace {

// Share of the picture's pixels that are not (nearly) transparent.
double inkShare(const QPixmap& pm)
{
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    if (img.isNull())
        return 0;
    qint64 ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ink += qAlpha(img.pixel(x, y)) > 32;
    return double(ink) / (img.width() * img.height());
}

QStringList pictureNames()
{
    QStringList names;
    for (const QString& file : QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")}, QDir::Files))
        names << file.chopped(4);
    return names;
}

// The pictures a window shows: hidden images (filled at showing) and links (words) left out.
QList<TPicture*> shownPictures(QWidget* window)
{
    QList<TPicture*> pictures;
    for (TPicture* p : window->findChildren<TPicture*>())
        if (!p->isHidden() && !p->drawnPixmap().isNull())
            pictures << p;
    return pictures;
}

// The smallest rectangle holding every pixel that is not transparent.
QRect inkBounds(const QPixmap& pm)
{
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void everyPictureRenders_data();
    void everyPictureRenders();
    void proportionsAreKept();
    void windowsShowPictures_data();
    void windowsShowPictures();
    void toolbarPicturesAreDistinct();
    void keptPicturesAreTheOnesAsked_data();
    void keptPicturesAreTheOnesAsked();
    void keptPicturesPerPixelRatio_data();
    void keptPicturesPerPixelRatio();
    void headerPictureAtPixelRatio_data();
    void headerPictureAtPixelRatio();
    void stylesTakeEffectWhenShown();
    void textBlocksStayInTheirBoxes_data();
    void textBlocksStayInTheirBoxes();
    void staticApplicationEndsCleanly();
};

void TestPictures::everyPictureRenders_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = pictureNames();
    QVERIFY2(names.size() >= 40, qPrintable(names.join(u',')));
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestPictures::everyPictureRenders()
{
    QFETCH(QString, name);
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    QVERIFY(renderer.isValid());
    QVERIFY(!renderer.viewBoxF().isEmpty());
    for (const QSize size : {QSize(24, 24), QSize(48, 48)}) {
        const QPixmap pm = Pictures::Svg(name, size);
        QCOMPARE(pm.deviceIndependentSize().toSize(), size);
        QVERIFY2(inkShare(pm) > 0.08, qPrintable(QStringLiteral("%1 at %2 px is nearly empty").arg(name).arg(size.width())));
    }
}

void TestPictures::proportionsAreKept()
{
    // A square picture in a wide frame is centred, not stretched; a missing one is empty.
    const QImage wide = Pictures::Svg(QStringLiteral("cmd_guida"), QSize(96, 48)).pixmap().toImage();
    const int r = int(wide.devicePixelRatio());
    for (int y = 0; y < wide.height(); ++y) {
        QCOMPARE(qAlpha(wide.pixel(4 * r, y)), 0);
        QCOMPARE(qAlpha(wide.pixel(wide.width() - 4 * r, y)), 0);
    }
    QVERIFY(qAlpha(wide.pixel(wide.width() / 2, wide.height() / 2)) > 200);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no_such_picture")));
    QCOMPARE(inkShare(Pictures::Svg(QStringLiteral("no_such_picture"), QSize(32, 32))), 0.0);
}

void TestPictures::windowsShowPictures_data()
{
    QTest::addColumn<std::function<QWidget*()>>("make");
    QTest::addColumn<int>("atLeast");
    QTest::newRow("launcher") << std::function<QWidget*()>([] { return new TfrmAvvio(nullptr); }) << 15;
    QTest::newRow("login") << std::function<QWidget*()>([] { return new TfrmPassword(nullptr); }) << 3;
    QTest::newRow("password change") << std::function<QWidget*()>([] { return new TfrmCambiaPassword(nullptr); }) << 3;
    QTest::newRow("about") << std::function<QWidget*()>([] { return new TfrmInfo(nullptr); }) << 2;
    QTest::newRow("credits") << std::function<QWidget*()>([] { return new TfrmSplash(nullptr); }) << 2;
    QTest::newRow("help") << std::function<QWidget*()>([] { return new TfrmGuida(nullptr); }) << 2;
    QTest::newRow("year prompt") << std::function<QWidget*()>([] { return new TfrmMenuRapporti(nullptr); }) << 6;
    QTest::newRow("report window") << std::function<QWidget*()>([] { return new TfrmRapporti(nullptr); }) << 22;
    QTest::newRow("numbering") << std::function<QWidget*()>([] { return new TfrmNumerazione(nullptr); }) << 2;
    QTest::newRow("preview") << std::function<QWidget*()>([] { return new TfrmAnteprimaRap(nullptr); }) << 2;
    QTest::newRow("print") << std::function<QWidget*()>([] { return new TfrmStampaRap(nullptr); }) << 2;
}

void TestPictures::windowsShowPictures()
{
    QFETCH(std::function<QWidget*()>, make);
    QFETCH(int, atLeast);
    TestEnv env;
    std::unique_ptr<QWidget> window(make());
    const QList<TPicture*> pictures = shownPictures(window.get());
    QVERIFY2(pictures.size() >= atLeast, qPrintable(QString::number(pictures.size())));
    for (TPicture* p : pictures)
        QVERIFY2(inkShare(p->drawnPixmap()) > 0.04, qPrintable(p->objectName() + QStringLiteral(" shows no picture")));
}

void TestPictures::toolbarPicturesAreDistinct()
{
    // Each command has a picture of its own; a name that matches no file would show the
    // same empty picture as another.
    TestEnv env;
    TfrmRapporti window(nullptr);
    const QStringList commands = {
        QStringLiteral("cmdNuovo"), QStringLiteral("cmdSalva"), QStringLiteral("cmdTrova"),
        QStringLiteral("cmdFile"), QStringLiteral("cmdImporta"), QStringLiteral("cmdNonConsegnati"),
        QStringLiteral("cmdAnteprima"), QStringLiteral("cmdStampa"), QStringLiteral("cmdPrimo"),
        QStringLiteral("cmdIndietro"), QStringLiteral("cmdAvanti"), QStringLiteral("cmdUltimo"),
        QStringLiteral("cmdEsporta"), QStringLiteral("cmdNumerazione"), QStringLiteral("cmdGuida"),
        QStringLiteral("cmdEsci"), QStringLiteral("btnLogo"), QStringLiteral("impCliente"),
        QStringLiteral("btnOraRic"), QStringLiteral("btnCodFisc")};
    QHash<QByteArray, QString> seen;
    for (const QString& name : commands) {
        auto* pic = window.findChild<TPicture*>(name);
        QVERIFY2(pic, qPrintable(name));
        QVERIFY2(inkShare(pic->drawnPixmap()) > 0.08, qPrintable(name + QStringLiteral(" is nearly empty")));
        QImage img = pic->drawnPixmap().toImage().convertToFormat(QImage::Format_ARGB32).scaled(24, 24);
        const QByteArray key(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        QVERIFY2(!seen.contains(key), qPrintable(name + QStringLiteral(" looks like ") + seen.value(key)));
        seen.insert(key, name);
    }
}

// A picture is drawn once and then shared by whoever asks for the same one; two pictures
// that differ in anything they show are never taken for each other.
void TestPictures::keptPicturesAreTheOnesAsked_data()
{
    using Make = std::function<Pictures::Picture()>;
    QTest::addColumn<Make>("first");
    QTest::addColumn<Make>("second");
    QTest::addColumn<bool>("same");
    const QSize strip(200, 30);
    auto banner = [strip](const QString& text, QColor ground, QColor ink, int px, bool bold, bool centred) {
        return Make([=] { return Pictures::Banner(text, strip, ground, ink, px, bold, centred); });
    };
    const QColor white(Qt::white), red(Qt::red), blue(Qt::blue);
    QTest::newRow("same picture") << Make([] { return Pictures::Svg(QStringLiteral("lucchetto"), QSize(48, 48)); })
                                  << Make([] { return Pictures::Svg(QStringLiteral("lucchetto"), QSize(48, 48)); }) << true;
    QTest::newRow("svg name") << Make([] { return Pictures::Svg(QStringLiteral("lucchetto"), QSize(48, 48)); })
                              << Make([] { return Pictures::Svg(QStringLiteral("chiave"), QSize(48, 48)); }) << false;
    QTest::newRow("svg size") << Make([] { return Pictures::Svg(QStringLiteral("lucchetto"), QSize(48, 48)); })
                              << Make([] { return Pictures::Svg(QStringLiteral("lucchetto"), QSize(40, 48)); }) << false;
    // The same kind and width at another height is another picture.
    QTest::newRow("svg height") << Make([] { return Pictures::Svg(QStringLiteral("lucchetto"), QSize(48, 48)); })
                                << Make([] { return Pictures::Svg(QStringLiteral("lucchetto"), QSize(48, 40)); }) << false;
    QTest::newRow("banner height")
        << banner("Prova", white, red, 16, true, true)
        << Make([=] { return Pictures::Banner(QStringLiteral("Prova"), QSize(200, 24), white, red, 16, true, true); }) << false;
    QTest::newRow("text block height")
        << Make([] { return Pictures::TextBlock(QStringLiteral("Un testo da adattare"), QSize(120, 60)); })
        << Make([] { return Pictures::TextBlock(QStringLiteral("Un testo da adattare"), QSize(120, 50)); }) << false;
    QTest::newRow("same banner") << banner("Prova", white, red, 16, true, true) << banner("Prova", white, red, 16, true, true) << true;
    QTest::newRow("banner text") << banner("Prova", white, red, 16, true, true) << banner("Prove", white, red, 16, true, true) << false;
    QTest::newRow("banner ground") << banner("Prova", white, red, 16, true, true) << banner("Prova", blue, red, 16, true, true) << false;
    QTest::newRow("banner ink") << banner("Prova", white, red, 16, true, true) << banner("Prova", white, blue, 16, true, true) << false;
    QTest::newRow("banner type size") << banner("Prova", white, red, 16, true, true) << banner("Prova", white, red, 12, true, true) << false;
    QTest::newRow("banner weight") << banner("Prova", white, red, 16, true, true) << banner("Prova", white, red, 16, false, true) << false;
    QTest::newRow("banner alignment") << banner("Prova", white, red, 16, true, true) << banner("Prova", white, red, 16, true, false) << false;
    QTest::newRow("text block colour")
        << Make([] { return Pictures::TextBlock(QStringLiteral("Un testo da adattare"), QSize(120, 60), Qt::red); })
        << Make([] { return Pictures::TextBlock(QStringLiteral("Un testo da adattare"), QSize(120, 60), Qt::blue); }) << false;
    // The same words in other places make another picture.
    QTest::newRow("header parts") << Make([] { return Pictures::Header(QStringLiteral("sym_info"), QStringLiteral("sym_guida"), QSize(200, 40)); })
                                  << Make([] { return Pictures::Header(QStringLiteral("sym_guida"), QStringLiteral("sym_info"), QSize(200, 40)); })
                                  << false;
}

void TestPictures::keptPicturesAreTheOnesAsked()
{
    using Make = std::function<Pictures::Picture()>;
    QFETCH(Make, first);
    QFETCH(Make, second);
    QFETCH(bool, same);
    const QPixmap a = first().pixmap();
    const QPixmap b = second().pixmap();
    QCOMPARE(a.deviceIndependentSize(), QSizeF(first().size()));
    QCOMPARE(b.deviceIndependentSize(), QSizeF(second().size()));
    QCOMPARE(a.cacheKey() == b.cacheKey(), same);
    QCOMPARE(a.toImage() == b.toImage(), same);
    // Asked again, each is the one drawn before.
    QCOMPARE(first().pixmap().cacheKey(), a.cacheKey());
}

// The same picture on screens of pixel ratio 1 and 2 (a laptop beside a monitor): each
// gets a pixmap with as many pixels as it shows, never the other screen's, whichever
// screen asked first. Sizes no other test draws, so the cache starts empty of them.
void TestPictures::keptPicturesPerPixelRatio_data()
{
    using Make = std::function<Pictures::Picture()>;
    QTest::addColumn<Make>("picture");
    QTest::addColumn<qreal>("first");
    QTest::addColumn<qreal>("second");
    QTest::newRow("svg, 1 then 2") << Make([] { return Pictures::Svg(QStringLiteral("cmd_salva"), QSize(37, 29)); })
                                   << 1.0 << 2.0;
    QTest::newRow("svg, 2 then 1") << Make([] { return Pictures::Svg(QStringLiteral("cmd_salva"), QSize(29, 37)); })
                                   << 2.0 << 1.0;
    QTest::newRow("banner, 1 then 2")
        << Make([] { return Pictures::Banner(QStringLiteral("Prova"), QSize(203, 31), Qt::white, Qt::red, 16); })
        << 1.0 << 2.0;
    QTest::newRow("header, 2 then 1")
        << Make([] { return Pictures::Header(QStringLiteral("sym_info"), QStringLiteral("Informazioni"), QSize(203, 41)); })
        << 2.0 << 1.0;
}

void TestPictures::keptPicturesPerPixelRatio()
{
    using Make = std::function<Pictures::Picture()>;
    QFETCH(Make, picture);
    QFETCH(qreal, first);
    QFETCH(qreal, second);
    const QSize size = picture().size();
    const QPixmap a = picture().pixmap(first);
    const QPixmap b = picture().pixmap(second);
    for (const auto& [pm, ratio] : {std::pair{a, first}, std::pair{b, second}}) {
        QCOMPARE(pm.devicePixelRatio(), ratio);
        QCOMPARE(pm.size(), size * ratio);
        QCOMPARE(pm.deviceIndependentSize(), QSizeF(size));
        QVERIFY(inkShare(pm) > 0.05);
    }
    // Asked again, each screen gets its own as drawn before.
    QCOMPARE(picture().pixmap(first).cacheKey(), a.cacheKey());
    QCOMPARE(picture().pixmap(second).cacheKey(), b.cacheKey());
}

// A header's picture (the information and help windows') is drawn at the screen's pixel
// ratio, as sharp as the picture alone: the square at its left, 4 pixels in, holds
// exactly what the picture drawn for that ratio holds, not one drawn at 1 and enlarged.
void TestPictures::headerPictureAtPixelRatio_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {2.0, 3.0}) {
        QTest::addRow("information, ratio %g", ratio)
            << "sym_info" << "Informazioni sul programma" << QSize(433, 64) << ratio;
        QTest::addRow("help, ratio %g", ratio)
            << "sym_guida" << "Guida all'utilizzo del software" << QSize(626, 54) << ratio;
    }
}

void TestPictures::headerPictureAtPixelRatio()
{
    QFETCH(QString, picture);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    const QImage header = Pictures::Header(picture, text, size).pixmap(ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    const int side = size.height() - 8;
    const QImage alone = Pictures::Svg(picture, QSize(side, side)).pixmap(ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(alone.size(), QSize(side, side) * ratio);
    QVERIFY(inkShare(QPixmap::fromImage(alone)) > 0.05);
    const QPoint at = QPoint(6, 4) * ratio;
    int differing = 0;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            const QRgb a = header.pixel(at + QPoint(x, y));
            const QRgb b = alone.pixel(x, y);
            differing += qAbs(qAlpha(a) - qAlpha(b)) > 2 || qAbs(qRed(a) - qRed(b)) > 2
                || qAbs(qGreen(a) - qGreen(b)) > 2 || qAbs(qBlue(a) - qBlue(b)) > 2;
        }
    }
    QCOMPARE(differing, 0);
}

// A style sheet kept for the window's first showing is in force once the window shows,
// on the widget it was given to; a window already shown takes it at once.
void TestPictures::stylesTakeEffectWhenShown()
{
    QWidget window;
    window.resize(200, 100);
    auto* box = new QWidget(&window);
    auto* styled = new QLabel(QStringLiteral("rosso"), box);
    auto* plain = new QLabel(QStringLiteral("nero"), box);
    plain->move(0, 30);
    Pictures::StyleWhenShown(styled, QStringLiteral("QLabel { color: #ff0000; }"));
    QVERIFY(styled->styleSheet().isEmpty());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(styled->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(plain->palette().color(QPalette::WindowText) != QColor(Qt::red));
    Pictures::StyleWhenShown(plain, QStringLiteral("QLabel { color: #0000ff; }"));
    QCOMPARE(plain->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// A text set as large as fits lies whole inside its box: the launcher's descriptions and
// other long texts in a box of the same size, none cut at an edge.
void TestPictures::textBlocksStayInTheirBoxes_data()
{
    QTest::addColumn<QString>("description"); // a launcher's picture, or "" for text
    QTest::addColumn<QString>("text");
    QTest::newRow("launcher, customers") << "infClienti" << QString();
    QTest::newRow("launcher, templates") << "infAnalisi" << QString();
    QTest::newRow("launcher, reports") << "infRapporti" << QString();
    QTest::newRow("one word longer than a line") << QString()
        << QStringLiteral("Spettrofotometriaadassorbimentoatomicoinfornettodigrafite");
    QTest::newRow("many words") << QString()
        << QString::fromUtf8("Compila, stampa e registra in archivi annuali i rapporti di prova emessi per i tuoi "
                             "clienti; importa i dati anagrafici e i modelli di analisi, annota fino a trenta esami "
                             "per ogni modello, esporta gli elenchi in un foglio di calcolo e visualizza i rapporti "
                             "non ancora consegnati ai committenti, con il logo della tua ditta in ogni stampa.");
    QTest::newRow("short lines") << QString() << QStringLiteral("Uno\nDue\nTre\nQuattro\nCinque\nSei\nSette");
}

void TestPictures::textBlocksStayInTheirBoxes()
{
    QFETCH(QString, description);
    QFETCH(QString, text);
    QPixmap drawn;
    if (!description.isEmpty()) {
        TestEnv env;
        TfrmAvvio launcher(nullptr);
        auto* pic = launcher.findChild<TPicture*>(description);
        QVERIFY(pic);
        QCOMPARE(pic->size(), QSize(290, 105));
        drawn = pic->drawnPixmap();
    } else {
        drawn = Pictures::TextBlock(text, QSize(290, 105));
    }
    const QRect ink = inkBounds(drawn);
    QVERIFY(!ink.isEmpty());
    // The box the text is set in: the picture less 2 pixels on every side.
    const QRect box(2, 2, 286, 101);
    QVERIFY2(box.contains(ink), qPrintable(QStringLiteral("ink at %1,%2 %3x%4")
                                                .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
}

// A program with a static application object (a tool's or a test's) draws pictures and
// ends: the parsed pictures go with the application, not after it, and it ends cleanly.
void TestPictures::staticApplicationEndsCleanly()
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--static-application")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

namespace {

// The program staticApplicationEndsCleanly runs: its application object is static, as a
// tool's or a test's may be; it draws pictures and ends.
int DrawWithStaticApplication(int& argc, char* argv[])
{
    static QApplication app(argc, argv);
    const QPixmap lock = Pictures::Svg(QStringLiteral("lucchetto"), QSize(32, 32));
    const QPixmap button = Pictures::ButtonFace(QStringLiteral("ESCI"), QSize(120, 30));
    return lock.isNull() || button.isNull() ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--static-application") == 0)
        return DrawWithStaticApplication(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
