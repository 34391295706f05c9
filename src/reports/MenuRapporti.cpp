/*
 * Shows the year prompt that leads from the launcher to the test report window. The constructor
 * lays out fixed-position controls on a scrolling page and ends with FormCreate, which limits the
 * year field to four typed digits. FormShow fills in the current year and resets the hidden
 * lblMemory tag to "avvio". The Open button checks the year, points frmRapporti at that year's
 * archive and sets the tag to "rapporti" before closing. FormClose reads the tag to choose which
 * window comes back, so the tag must be right before every Close.
 */
#include "reports/MenuRapporti.h"

#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/core/Clock.h"
#include "platform/core/Fonts.h"
#include "platform/core/Text.h"
#include "reports/Rapporti.h"
#include "reports/core/AnnoArchivio.h"
#include "reports/core/GuidaRapporti.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

TfrmMenuRapporti* frmMenuRapporti = nullptr;

namespace {

// Dark blue used for the title banner and for the background of the archive caption band.
const QColor kBand(0x1F, 0x4E, 0x79);

} // namespace

TfrmMenuRapporti::TfrmMenuRapporti(QWidget* owner)
    : TForm(owner, Frame::Maximised)
{
    setObjectName(QStringLiteral("frmMenuRapporti"));
    setWindowTitle(QStringLiteral(" Merovasta - Rapporti di prova"));
    // Fixed positions on a page that scrolls on a small screen and sits centred on a
    // large one; the page ends where its controls end, so a 1024 x 600 screen holds it.
    const QSize pageSize(888, 380);
    resize(pageSize);
    QWidget* page = fixedPage(pageSize);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF4, 0xF7, 0xFB));
    setPalette(pal);

    imgTitolo = new TPicture(page, QStringLiteral("imgTitolo"),
                             Pictures::Banner(QStringLiteral("Rapporti di prova"), QSize(600, 60), kBand,
                                              Qt::white, 30));
    imgTitolo->move(40, 30);

    icoLogo01 = new TPicture(page, QStringLiteral("icoLogo01"),
                             Pictures::Svg(QStringLiteral("rap_documento"), QSize(48, 48)));
    icoLogo01->move(680, 36);
    icoLogo02 = new TPicture(page, QStringLiteral("icoLogo02"),
                             Pictures::Svg(QStringLiteral("rap_archivio"), QSize(48, 48)));
    icoLogo02->move(740, 36);
    icoLogo03 = new TPicture(page, QStringLiteral("icoLogo03"),
                             Pictures::Svg(QStringLiteral("rap_provette"), QSize(48, 48)));
    icoLogo03->move(800, 36);

    lblInfo = new QLabel(QString::fromUtf8("In questo ambiente è possibile emettere e archiviare i rapporti di "
                                           "prova richiesti dai propri clienti."),
                         page);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setFont(Fonts::Of(QStringLiteral("Arial"), 12, false));
    lblInfo->setWordWrap(true);
    lblInfo->setGeometry(40, 110, 800, 40);

    intAnnoPreventivi = new QLabel(QStringLiteral("Archivio rapporti di prova:"), page);
    intAnnoPreventivi->setObjectName(QStringLiteral("intAnnoPreventivi"));
    intAnnoPreventivi->setFont(Fonts::Of(QStringLiteral("Arial"), 12, true));
    intAnnoPreventivi->setAutoFillBackground(true);
    QPalette band = intAnnoPreventivi->palette();
    band.setColor(QPalette::Window, kBand);
    band.setColor(QPalette::WindowText, Qt::white);
    intAnnoPreventivi->setPalette(band);
    intAnnoPreventivi->setContentsMargins(10, 0, 0, 0);
    intAnnoPreventivi->setGeometry(40, 170, 420, 30);

    titAnnoPreventivi = new QLabel(QStringLiteral("Anno:"), page);
    titAnnoPreventivi->setObjectName(QStringLiteral("titAnnoPreventivi"));
    titAnnoPreventivi->setFont(Fonts::Of(QStringLiteral("Arial"), 20, true));
    titAnnoPreventivi->setGeometry(50, 220, 100, 40);

    txtAnnoPreventivi = new TEdit(page, QStringLiteral("txtAnnoPreventivi"));
    txtAnnoPreventivi->setFont(Fonts::Of(QStringLiteral("Arial"), 14, true));
    txtAnnoPreventivi->setGeometry(160, 222, 100, 36);
    txtAnnoPreventivi->OnKeyDown = [this](int& key, QString& keyChar) { txtAnnoPreventiviKeyDown(key, keyChar); };

    btnApriPreventivi = new QPushButton(QStringLiteral("Apri"), page);
    btnApriPreventivi->setObjectName(QStringLiteral("btnApriPreventivi"));
    btnApriPreventivi->setGeometry(280, 222, 100, 36);
    connect(btnApriPreventivi, &QPushButton::clicked, this, [this] { btnApriPreventiviClick(); });

    imgGuida = new TPicture(page, QStringLiteral("imgGuida"),
                            Pictures::Svg(QStringLiteral("cmd_guida"), QSize(40, 40)));
    imgGuida->move(40, 300);
    imgGuida->setClick([this] { imgGuidaClick(); });

    imgEsci = new TPicture(page, QStringLiteral("imgEsci"),
                           Pictures::Svg(QStringLiteral("cmd_esci"), QSize(40, 40)));
    imgEsci->move(90, 300);
    imgEsci->setClick([this] { imgEsciClick(); });

    // Starts as "avvio", so a close before any FormShow returns to the launcher; the label stays
    // hidden and only carries state for FormClose.
    lblMemory = new QLabel(QStringLiteral("avvio"), page);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Tab goes from the year straight to the Open button, the same step that Return takes in
    // txtAnnoPreventiviKeyDown.
    setTabOrder(txtAnnoPreventivi, btnApriPreventivi);
    // Runs last because it configures txtAnnoPreventivi, which must already exist.
    FormCreate();
}

void TfrmMenuRapporti::FormCreate()
{
    // Typing stops at four characters and only digits get in; whatever is typed must still pass
    // AnnoArchivio::Valido when Open is pressed.
    txtAnnoPreventivi->setTypedLimit(4);
    txtAnnoPreventivi->setDigitsOnly(true);
}

void TfrmMenuRapporti::FormShow()
{
    // The field opens on the current calendar year, formatted from Clock::Today as four digits
    // ("yyyy").
    txtAnnoPreventivi->setText(Clock::Today().toString(QStringLiteral("yyyy")));
    // Reset on every show; otherwise an exit after an earlier Open would still carry "rapporti"
    // and bring back the report window instead of the launcher.
    lblMemory->setText(QStringLiteral("avvio"));
    txtAnnoPreventivi->setFocus();
}

void TfrmMenuRapporti::txtAnnoPreventiviKeyDown(int& key, QString& keyChar)
{
    // Return or Enter only moves the focus to the Open button. Zeroing key and clearing keyChar
    // swallows the keystroke, so the field never receives it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        btnApriPreventivi->setFocus();
        key = 0;
        keyChar.clear();
    }
}

void TfrmMenuRapporti::btnApriPreventiviClick()
{
    // Only four digits name an archive: nothing else can lead the path out of the folder.
    const QString anno = txtAnnoPreventivi->text();
    if (!AnnoArchivio::Valido(anno)) {
        Msg::Warning(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnnoPreventivi->setFocus();
        return;
    }
    // The archive is named through frmRapporti's hidden lblFile, which its card protocol reads as
    // the archive path; if the report window does not exist yet, only the tag and the close take
    // effect.
    if (frmRapporti) {
        frmRapporti->lblFile->setText(AnnoArchivio::File(anno));
        // For example, the year "2024" gives a title ending in "Rapporti di prova anno 2024".
        frmRapporti->setWindowTitle(QStringLiteral(" Merovasta - Rapporti di prova anno ") + anno);
    }
    // Set before Close because FormClose reads this tag to show the report window rather than the
    // launcher.
    lblMemory->setText(QStringLiteral("rapporti"));
    Close();
}

void TfrmMenuRapporti::imgGuidaClick()
{
    // Opens the same help title and text, from GuidaRapporti, that the report window's own help
    // command shows.
    ApriGuida(this, GuidaRapporti::Titolo(), GuidaRapporti::Testo());
}

// Closes with the tag FormShow left, "avvio", so the launcher comes back.
void TfrmMenuRapporti::imgEsciClick() { Close(); }

void TfrmMenuRapporti::FormClose()
{
    // The tag is trimmed before it is compared. A tag other than the two known ones neither shows
    // another window nor hides this one.
    const QString tag = Text::Trim(lblMemory->text());
    if (tag == QLatin1String("avvio")) {
        if (frmAvvio)
            frmAvvio->Show();
        Hide();
    } else if (tag == QLatin1String("rapporti")) {
        if (frmRapporti)
            frmRapporti->Show();
        Hide();
    }
}
