/*
 * Builds the launcher: a fixed 995x692 white panel laid out only with pictures. Three column
 * groups, each an illustration, a button face and a text block, show one work window and hide the
 * launcher. Smaller pictures open the help text, the info and splash dialogs and the maker's site,
 * or end the program. Every reaction is a click handler set in the constructor, which calls
 * FormCreate last.
 */
#include "shell/Avvio.h"

#include "customers/Clienti.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Misc.h"
#include "platform/Pictures.h"
#include "reports/MenuRapporti.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "shell/core/Maker.h"
#include "shell/core/TestiGuida.h"
#include "templates/Parametri.h"

#include <QFrame>
#include <QLabel>

TfrmAvvio* frmAvvio = nullptr;

namespace {

// Only places the picture at x, y and sets no size; the helpers in the dialogs also set a
// geometry.
TPicture* picture(QWidget* parent, const char* name, int x, int y, const Pictures::Picture& pixmap)
{
    auto* p = new TPicture(parent, QString::fromLatin1(name), pixmap);
    p->move(x, y);
    return p;
}

} // namespace

// Every widget hangs off panContainer, so the whole layout moves as one block inside the maximised
// window.
TfrmAvvio::TfrmAvvio(QWidget* owner)
    : TForm(owner, Frame::Maximised)
{
    using namespace Pictures;
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Labrivo"));
    FillGradient(this, QColor(0x5D, 0x85, 0xA6), QColor(Qt::white));

    // The panel's positions are fixed: it scrolls on a screen smaller than itself and
    // sits centred on a larger one.
    panContainer = fixedPage(QSize(995, 692));
    panContainer->setObjectName(QStringLiteral("panContainer"));
    shpSfondo = new QFrame(panContainer);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setGeometry(0, 0, 995, 692);
    shpSfondo->setStyleSheet(QStringLiteral("QFrame#shpSfondo { background: white; border: 1px solid bisque; }"));

    // A short alias; every picture below has the panel as its parent.
    QWidget* pan = panContainer;
    imgIcona = picture(pan, "imgIcona", 78, 18, Svg(QStringLiteral("prodotto"), QSize(72, 73)));
    imgTitolo = picture(pan, "imgTitolo", 156, 22, Title(QStringLiteral("Labrivo"), QSize(764, 69)));
    imgSottotitolo = picture(pan, "imgSottotitolo", 17, 100,
                             Strip(QStringLiteral("Software per laboratori di analisi chimiche e microbiologiche: "
                                                  "emissione dei rapporti di prova e anagrafica clienti"),
                                   QSize(961, 22)));
    imgInfo = picture(pan, "imgInfo", 14, 14, Svg(QStringLiteral("sym_info"), QSize(30, 30)));
    imgGuida = picture(pan, "imgGuida", 952, 16, Svg(QStringLiteral("sym_guida"), QSize(29, 28)));

    // Shared by the three groups so their buttons and texts line up. The columns start near x =
    // 28, 356 and 685, roughly 328 pixels apart.
    const QSize buttonSize(281, 42), descriptionSize(290, 105);
    // Illustration, button face and text block of a group are stacked at about y = 178, 422 and
    // 472.
    imgClienti = picture(pan, "imgClienti", 28, 178, Svg(QStringLiteral("ill_clienti"), QSize(280, 240)));
    btnClienti = picture(pan, "btnClienti", 27, 422, ButtonFace(QStringLiteral("ANAGRAFICA CLIENTI"), buttonSize));
    infClienti = picture(pan, "infClienti", 24, 472,
                         TextBlock(QString::fromUtf8(
                                       "Registra i dati anagrafici di tutti i clienti del tuo laboratorio di analisi "
                                       "per poi importarli nell'ambiente preposto alla compilazione dei rapporti di "
                                       "prova. Crea un elenco dei clienti da ricontattare per questioni in sospeso."),
                                   descriptionSize));

    imgAnalisi = picture(pan, "imgAnalisi", 356, 176, Svg(QStringLiteral("ill_molecola"), QSize(279, 242)));
    btnAnalisi = picture(pan, "btnAnalisi", 355, 422, ButtonFace(QStringLiteral("MODELLI DI ANALISI"), buttonSize));
    infAnalisi = picture(pan, "infAnalisi", 352, 472,
                         TextBlock(QString::fromUtf8(
                                       "Archivia i modelli di analisi utilizzati più di frequente dal tuo laboratorio "
                                       "per velocizzare la compilazione dei rapporti di prova grazie a una semplice "
                                       "funzione di importazione dati. Annota fino a trenta esami per ogni modello."),
                                   descriptionSize));

    imgRapporti = picture(pan, "imgRapporti", 685, 178, Svg(QStringLiteral("ill_tecnico"), QSize(280, 240)));
    btnRapporti = picture(pan, "btnRapporti", 685, 422, ButtonFace(QStringLiteral("RAPPORTI DI PROVA"), buttonSize));
    infRapporti = picture(pan, "infRapporti", 682, 472,
                          TextBlock(QString::fromUtf8(
                                        "Compila, stampa e registra in archivi annuali i rapporti di prova emessi per "
                                        "i tuoi clienti e inserisci il logo della tua ditta nella stampa su carta. "
                                        "Visualizza l'elenco di tutti i rapporti non ancora consegnati ai "
                                        "committenti."),
                                    descriptionSize));

    imgSito = picture(pan, "imgSito", 17, 628,
                      Strip(Maker::Name() + QStringLiteral("  -  Tutti i diritti riservati  -  ") + Maker::WebShown(),
                            QSize(961, 22)));
    imgCopyright = picture(pan, "imgCopyright", 16, 660, Svg(QStringLiteral("sym_copyright"), QSize(23, 22)));
    imgEsci = picture(pan, "imgEsci", 960, 662, Svg(QStringLiteral("sym_esci"), QSize(17, 18)));

    // All three pictures of a group share one handler, so a click on the image, the button or the
    // text does the same thing.
    for (TPicture* p : {imgClienti, btnClienti, infClienti})
        p->setClick([this] { imgClientiClick(); });
    for (TPicture* p : {imgAnalisi, btnAnalisi, infAnalisi})
        p->setClick([this] { imgAnalisiClick(); });
    for (TPicture* p : {imgRapporti, btnRapporti, infRapporti})
        p->setClick([this] { imgRapportiClick(); });
    imgGuida->setClick([this] { imgGuidaClick(); });
    imgInfo->setClick([this] { imgInfoClick(); });
    imgCopyright->setClick([this] { imgCopyrightClick(); });
    imgSito->setClick([this] { imgSitoClick(); });
    imgEsci->setClick([this] { imgEsciClick(); });

    // Runs after every widget exists; the body is currently empty.
    FormCreate();
}

// The process-wide date format and decimal separator are set once by
// Application::Initialize; the launcher has nothing else to prepare.
void TfrmAvvio::FormCreate() {}

// Shows the customer window first and then hides the launcher. frmClienti must already exist,
// since it is dereferenced without a check, and the same holds for the other two work windows.
void TfrmAvvio::imgClientiClick()
{
    frmClienti->Show();
    Hide();
}

void TfrmAvvio::imgAnalisiClick()
{
    frmParametri->Show();
    Hide();
}

void TfrmAvvio::imgRapportiClick()
{
    frmMenuRapporti->Show();
    Hide();
}

// Takes the title and text from TestiGuida::Avvio and hands them to ApriGuida with the launcher as
// parent.
void TfrmAvvio::imgGuidaClick()
{
    const HelpText help = TestiGuida::Avvio();
    ApriGuida(this, help.title, help.text());
}

// The dialog is created on each click, runs modally and is deleted when it closes.
void TfrmAvvio::imgInfoClick()
{
    auto* dlg = new TfrmInfo(this);
    dlg->ShowModal();
    delete dlg;
}

void TfrmAvvio::imgCopyrightClick()
{
    auto* dlg = new TfrmSplash(this);
    dlg->ShowModal();
    delete dlg;
}

// Opens WebAddress, which may differ from the WebShown text printed in the strip.
void TfrmAvvio::imgSitoClick() { TMisc::Open(Maker::WebAddress()); }

// The exit picture ends the program directly, just as closing the window does.
void TfrmAvvio::imgEsciClick() { Application::Terminate(); }

// Closing the launcher ends the program.
void TfrmAvvio::FormClose() { Application::Terminate(); }
