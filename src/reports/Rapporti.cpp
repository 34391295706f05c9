/*
 * Runs the test report window: a card of general data and a two-page grid of results, stored as
 * records of a yearly archive. The constructor builds a fixed toolbar, the general page and the
 * hidden results page. It then hands the card to a CardProtocol, which takes the archive path from
 * the hidden lblFile, enforces six mandatory fields and brings a field's page into view. New
 * derives the next number from the settings and the archive's record count. The nine laboratory
 * fields are read from the settings file in FormShow and written back in FormClose.
 */
#include "reports/Rapporti.h"

#include "common/CardProtocol.h"
#include "customers/TrovaClienti.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/core/Clock.h"
#include "platform/core/Fonts.h"
#include "platform/core/KeyValueFile.h"
#include "platform/core/Text.h"
#include "platform/core/WholeFile.h"
#include "report_outputs/AnteprimaRap.h"
#include "report_outputs/ExpRapporti.h"
#include "report_outputs/NonConsegnati.h"
#include "report_outputs/StampaRap.h"
#include "report_outputs/TrovaRapporti.h"
#include "reports/Logo.h"
#include "reports/Numerazione.h"
#include "reports/SettingsFile.h"
#include "reports/core/GuidaRapporti.h"
#include "reports/core/Impostazioni.h"
#include "reports/core/SchedaRapporto.h"
#include "shell/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/Calendario.h"
#include "shell/Checkers.h"
#include "shell/Guida.h"
#include "templates/ImportaParametri.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>

TfrmRapporti* frmRapporti = nullptr;

namespace {

// AliceBlue and White are the resting backgrounds of the edits; LightBlueBox and White fill the
// boxes; ToolbarBlue fills the status line and RoyalBlue the column heads of the results grid.
const QColor AliceBlue(0xF0, 0xF8, 0xFF);
const QColor White(Qt::white);
const QColor LightBlueBox(0xDD, 0xEE, 0xFB);
const QColor ToolbarBlue(0x1E, 0x5A, 0xA8);
const QColor RoyalBlue(0x41, 0x69, 0xE1);

// The page fits a 1280-wide screen without sideways scrolling, and a 1280 x 720 one
// whole with the status line below it.
constexpr int PageWidth = 1240;
constexpr int PageHeight = 624;
// 1240 - 16 = 1224, leaving an 8-pixel margin on each side, since the panels sit at x 8.
constexpr int PanelWidth = PageWidth - 16;
// A panel placed at y 60 ends at 60 + 556 = 616, inside the 624-pixel page.
constexpr int PanelHeight = 556;
// With an 8-pixel gap between the columns, each box is (1224 - 8) / 2 = 608 wide, and the right
// column starts at 616.
constexpr int BoxWidth = (PanelWidth - 8) / 2; // two columns of boxes on the general data page
// Gives 600, so fields end 8 pixels inside a box; for example, txtData starts at 460 and is 140
// wide.
constexpr int BoxRight = BoxWidth - 8; // where the fields of a box end

// Hint shared by the five date fields, which accept no typing and take their value from the
// calendar.
const QString DateHint = QString::fromUtf8(
    "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");

// Filled child widget used both for the coloured boxes and for the page panels, found again
// through its object name.
QWidget* box(QWidget* parent, const QString& name, const QRect& geometry, const QColor& colour)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    return w;
}

// A positive width gives a fixed w by h geometry; with w 0, the label is only moved and keeps its
// own size.
QLabel* label(QWidget* parent, const QString& text, int x, int y, int w = 0, int h = 16)
{
    auto* l = new QLabel(text, parent);
    l->setFont(Fonts::Of(QStringLiteral("Arial"), 9, true));
    // Captions are background: the pointer over them clears the hint like the area behind.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (w > 0)
        l->setGeometry(x, y, w, h);
    else
        l->move(x, y);
    return l;
}

// Every page button is 170 by 26. Buttons that lead to the page already shown are created
// disabled.
QPushButton* pageButton(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                        bool enabled)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, 170, 26);
    b->setFont(Fonts::Of(QStringLiteral("Arial"), 9, true));
    b->setEnabled(enabled);
    return b;
}

// True for the keys that are held together with another key rather than typed on their own; the
// date fields use it.
bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

// The nine laboratory controls and their keys in the settings file, in file order.
struct LabKey {
    // key is the entry name in the laboratory section; edit is a pointer to a member of the
    // window, resolved with this->* on the live window.
    const char* key;
    TEdit* TfrmRapporti::*edit;
};
// One table drives both the read in FormShow and the write in FormClose, in this order, so a
// laboratory field added here is loaded and stored in both.
const LabKey LabKeys[] = {
    {"Denominazione", &TfrmRapporti::txtLaboratorio},
    {"Indirizzo", &TfrmRapporti::txtIndirizzoLab},
    {"Comune", &TfrmRapporti::txtCittaLab},
    {"Partita", &TfrmRapporti::txtPartitaIvaLab},
    {"Codice", &TfrmRapporti::txtCodFiscLab},
    {"Email", &TfrmRapporti::txtEmailLab},
    {"Telefono", &TfrmRapporti::txtTelLab},
    {"Libero", &TfrmRapporti::txtLiberoLab},
    {"Responsabile", &TfrmRapporti::txtResponsabile},
};

} // namespace

TfrmRapporti::TfrmRapporti(QWidget* owner)
    : TForm(owner, Frame::Maximised)
{
    setObjectName(QStringLiteral("frmRapporti"));
    setFont(Fonts::Of(QStringLiteral("Arial"), 9));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xEE, 0xF3, 0xF9));
    setPalette(p);
    // The extra 24 pixels hold the status line panInfo, which has that fixed height, below the
    // page.
    resize(PageWidth, PageHeight + 24);
    // The layout keeps its positions; the page scrolls on a small screen and sits
    // centred on a large one.
    QWidget* page = fixedPage(QSize(PageWidth, PageHeight));

    // Order matters: the toolbar creates lblPosizione and the pages create the edits that the card
    // protocol below relies on.
    buildToolbar();
    buildGeneralPage();
    buildResultsPage();

    // Hidden labels carry state: lblFile holds the archive path set by the year prompt, lblInizio
    // and lblSolare hold the numbering settings read at each New, and the three file and three
    // description labels are cleared with every new card.
    lblFile = HiddenLabel(page, QStringLiteral("lblFile"));
    // Starts at "1", the start number used until the settings are read.
    lblInizio = HiddenLabel(page, QStringLiteral("lblInizio"), QStringLiteral("1"));
    lblSolare = HiddenLabel(page, QStringLiteral("lblSolare"));
    lblFile01 = HiddenLabel(page, QStringLiteral("lblFile01"));
    lblFile02 = HiddenLabel(page, QStringLiteral("lblFile02"));
    lblFile03 = HiddenLabel(page, QStringLiteral("lblFile03"));
    lblDesc01 = HiddenLabel(page, QStringLiteral("lblDesc01"));
    lblDesc02 = HiddenLabel(page, QStringLiteral("lblDesc02"));
    lblDesc03 = HiddenLabel(page, QStringLiteral("lblDesc03"));

    panInfo = new QLabel(QString::fromUtf8("Pronto per archiviare una nuova scheda..."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setAutoFillBackground(true);
    panInfo->setFont(Fonts::Of(QStringLiteral("Arial"), 9, true));
    panInfo->setIndent(8);
    setStatusText(panInfo);
    QPalette ip = panInfo->palette();
    ip.setColor(QPalette::Window, ToolbarBlue);
    ip.setColor(QPalette::WindowText, Qt::white);
    panInfo->setPalette(ip);
    panInfo->setFixedHeight(24);
    addFooter(panInfo);
    // The page and the scroll area around it clear the hint as the pointer moves over them, like
    // the labels that let the pointer through.
    clearsHint(page);
    clearsHint(page->parentWidget());

    // The lambda reads the trimmed lblFile at each use, so a year chosen later in the year prompt
    // applies without rebuilding the protocol. lblPosizione is given to the protocol and is
    // cleared with every new card.
    m_protocol = std::make_unique<CardProtocol>(this, SchedaRapporto::Table(), lblPosizione,
                                                [this] { return Text::Trim(lblFile->text()); });
    const QString need = QString::fromUtf8("Attenzione: per salvare il rapporto di prova è necessario indicare ");
    auto reveal = [this] { showGeneralPage(); };
    // There are six mandatory fields, each with its own message. All six sit on the general page,
    // so each reveal only needs to show that page.
    m_protocol->setMandatory({
        {QStringLiteral("txtLaboratorio"), need + QString::fromUtf8("la denominazione del Laboratorio."), reveal},
        {QStringLiteral("txtCliente"), need + QString::fromUtf8("il nome del committente."), reveal},
        {QStringLiteral("txtNumRap"), need + QString::fromUtf8("il numero progressivo del documento."), reveal},
        {QStringLiteral("txtData"), need + QString::fromUtf8("la data di emissione del documento."), reveal},
        {QStringLiteral("txtAnalisi"), need + QString::fromUtf8("la tipologia di analisi effettuata."), reveal},
        {QStringLiteral("txtCampione"), need + QString::fromUtf8("il campione analizzato."), reveal},
    });
    // Reveal for any other field: a widget on the general panel shows that page. Otherwise the
    // results open at page 1 and then, for a widget of page 2, move on, because
    // btnRisultati_AClick always starts at page 1.
    m_protocol->setReveal([this](QWidget* w) {
        if (panDatiGen->isAncestorOf(w)) {
            showGeneralPage();
            return;
        }
        btnRisultati_AClick();
        if (panPagina02->isAncestorOf(w))
            btnAvantiClick();
    });

    setMouseTracking(true);
    // Runs after the protocol exists, since it applies the protocol's maximum field lengths.
    FormCreate();
}

TfrmRapporti::~TfrmRapporti() = default;

void TfrmRapporti::FormCreate()
{
    m_protocol->applyMaxLengths();
}

// ---------------------------------------------------------------------------------
// Building the window

TPicture* TfrmRapporti::toolbarPicture(const QString& name, const QString& picture, int x)
{
    // Each command is a 40 by 40 picture placed 6 pixels down in the 52-pixel strip, so it sits
    // centred in height.
    auto* pic = new TPicture(m_toolbar, name, Pictures::Svg(picture, QSize(40, 40)));
    pic->setGeometry(x, 6, 40, 40);
    pic->setClick([] {});
    addCommand(pic);
    return pic;
}

void TfrmRapporti::buildToolbar()
{
    // The commands stay put above the page as it scrolls.
    m_toolbar = box(commandStrip(StripEdge::Top, 52), QStringLiteral("shpToolbar"), QRect(0, 0, PageWidth, 52), White);
    clearsHint(m_toolbar);
    // Commands sit 44 pixels apart (40 wide plus 4). The larger gaps before 372 and 620 set the
    // navigation group apart from the commands on either side.
    cmdNuovo = toolbarPicture(QStringLiteral("cmdNuovo"), QStringLiteral("cmd_nuovo"), 8);
    cmdSalva = toolbarPicture(QStringLiteral("cmdSalva"), QStringLiteral("cmd_salva"), 52);
    cmdTrova = toolbarPicture(QStringLiteral("cmdTrova"), QStringLiteral("cmd_trova"), 96);
    cmdFile = toolbarPicture(QStringLiteral("cmdFile"), QStringLiteral("cmd_allega"), 140);
    cmdImporta = toolbarPicture(QStringLiteral("cmdImporta"), QStringLiteral("cmd_importa"), 184);
    cmdNonConsegnati = toolbarPicture(QStringLiteral("cmdNonConsegnati"), QStringLiteral("cmd_nonconsegnati"), 228);
    cmdAnteprima = toolbarPicture(QStringLiteral("cmdAnteprima"), QStringLiteral("cmd_anteprima"), 272);
    cmdStampa = toolbarPicture(QStringLiteral("cmdStampa"), QStringLiteral("cmd_stampa"), 316);
    cmdPrimo = toolbarPicture(QStringLiteral("cmdPrimo"), QStringLiteral("cmd_primo"), 372);
    cmdIndietro = toolbarPicture(QStringLiteral("cmdIndietro"), QStringLiteral("cmd_indietro"), 416);
    // The position label sits between the back and forward arrows: 416 + 40 + 4 = 460, and 460 +
    // 60 + 4 = 524, where cmdAvanti starts.
    lblPosizione = new QLabel(m_toolbar);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setGeometry(460, 6, 60, 40);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFont(Fonts::Of(QStringLiteral("Arial"), 12, true));
    cmdAvanti = toolbarPicture(QStringLiteral("cmdAvanti"), QStringLiteral("cmd_avanti"), 524);
    cmdUltimo = toolbarPicture(QStringLiteral("cmdUltimo"), QStringLiteral("cmd_ultimo"), 568);
    cmdEsporta = toolbarPicture(QStringLiteral("cmdEsporta"), QStringLiteral("cmd_esporta"), 620);
    cmdNumerazione = toolbarPicture(QStringLiteral("cmdNumerazione"), QStringLiteral("cmd_numerazione"), 664);
    cmdGuida = toolbarPicture(QStringLiteral("cmdGuida"), QStringLiteral("cmd_guida"), 708);
    cmdEsci = toolbarPicture(QStringLiteral("cmdEsci"), QStringLiteral("cmd_esci"), 752);

    cmdNuovo->setClick([this] { cmdNuovoClick(); });
    cmdSalva->setClick([this] { cmdSalvaClick(); });
    cmdPrimo->setClick([this] { cmdPrimoClick(); });
    cmdIndietro->setClick([this] { cmdIndietroClick(); });
    cmdAvanti->setClick([this] { cmdAvantiClick(); });
    cmdUltimo->setClick([this] { cmdUltimoClick(); });
    cmdAnteprima->setClick([this] { cmdAnteprimaClick(); });
    cmdStampa->setClick([this] { cmdStampaClick(); });
    cmdNumerazione->setClick([this] { cmdNumerazioneClick(); });
    cmdGuida->setClick([this] { cmdGuidaClick(); });
    // These five commands open windows of other parts of the program with this window passed as
    // owner; attachments are opened under the "rapporti" tag.
    cmdEsporta->setClick([this] { ApriEsportaRapporti(this); });
    cmdTrova->setClick([this] { ApriTrovaRapporti(this); });
    cmdNonConsegnati->setClick([this] { ApriNonConsegnati(this); });
    cmdImporta->setClick([this] { ApriImportaParametri(this); });
    cmdFile->setClick([this] { OpenAttachments(this, QStringLiteral("rapporti")); });
    cmdEsci->setClick([this] { cmdEsciClick(); });

    setHint(cmdNuovo, QString::fromUtf8("Prepara la schermata per la registrazione di un nuovo rapporto di prova."));
    setHint(cmdSalva, QString::fromUtf8("Salva il rapporto di prova corrente in archivio."));
    setHint(cmdTrova, QString::fromUtf8("Trova un rapporto di prova in archivio."));
    setHint(cmdFile, QString::fromUtf8("Allega file al rapporto di prova corrente."));
    setHint(cmdImporta, QString::fromUtf8("Importa i dati dall'archivio dei modelli di analisi."));
    setHint(cmdNonConsegnati, QString::fromUtf8("Visualizza il riepilogo dei rapporti di prova non consegnati ai committenti."));
    setHint(cmdAnteprima, QString::fromUtf8("Visualizza l'anteprima di stampa del rapporto di prova corrente."));
    setHint(cmdStampa, QString::fromUtf8("Stampa il rapporto di prova corrente."));
    setHint(cmdPrimo, QString::fromUtf8("Visualizza il primo rapporto di prova in archivio."));
    setHint(cmdIndietro, QString::fromUtf8("Visualizza il rapporto di prova precedente in archivio."));
    setHint(cmdAvanti, QString::fromUtf8("Visualizza il rapporto di prova successivo in archivio."));
    setHint(cmdUltimo, QString::fromUtf8("Visualizza l'ultimo rapporto di prova in archivio."));
    setHint(cmdEsporta, QString::fromUtf8("Esporta i rapporti di prova in archivio in un file di Microsoft Excel."));
    setHint(cmdNumerazione, QString::fromUtf8("Imposta il numero iniziale per la numerazione dei rapporti di prova."));
    setHint(cmdGuida, QString::fromUtf8("Visualizza la guida in linea."));
    setHint(cmdEsci, QString::fromUtf8("Esci dalla schermata di lavoro corrente."));
}

// The caption goes on top and the edit 17 pixels lower and 24 high, so a captioned field is 41
// pixels tall; the pages place rows 44 apart (y 4, 48, 92, 136).
TEdit* TfrmRapporti::captionedEdit(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w)
{
    label(parent, caption, x, y, w);
    auto* edit = new TEdit(parent, name);
    edit->setGeometry(x, y + 17, w, 24);
    edit->setFont(Fonts::Of(QStringLiteral("Arial"), 10));
    return edit;
}

// Builds the VAT and fiscal code pair at y 140 of a block, each with a check picture just right of
// its edit: 8 + 170 + 4 = 182 and 216 + 200 + 4 = 420. The suffix keeps the names apart: "Lab"
// gives txtPartitaIvaLab, an empty suffix gives txtPartitaIva. The new widgets come back through
// the reference arguments.
void TfrmRapporti::taxCodes(QWidget* parent, const QString& suffix, TEdit*& partitaIva, TPicture*& btnIva,
                            TEdit*& codFisc, TPicture*& btnCf)
{
    const Pictures::Picture check = Pictures::Svg(QStringLiteral("btn_controlla"), QSize(24, 24));
    partitaIva = captionedEdit(parent, QStringLiteral("txtPartitaIva") + suffix, QStringLiteral("Partita IVA:"),
                               8, 140, 170);
    btnIva = new TPicture(parent, QStringLiteral("btnPartitaIva") + suffix, check);
    btnIva->move(182, 157);
    codFisc = captionedEdit(parent, QStringLiteral("txtCodFisc") + suffix, QStringLiteral("Codice fiscale:"),
                            216, 140, 200);
    btnCf = new TPicture(parent, QStringLiteral("btnCodFisc") + suffix, check);
    btnCf->move(420, 157);
}

void TfrmRapporti::buildGeneralPage()
{
    // The panel fills 556 pixels from y 60; it does not paint, so the window background shows
    // between its boxes.
    panDatiGen = box(page(), QStringLiteral("panDatiGen"), QRect(8, 60, PanelWidth, PanelHeight), QColor(0xEE, 0xF3, 0xF9));
    panDatiGen->setAutoFillBackground(false);
    clearsHint(panDatiGen);
    // This local page hides page() for the rest of the method, so every box below goes on the
    // general panel.
    QWidget* page = panDatiGen;

    // Laboratory block: the logo, then the laboratory's own data.
    QWidget* lab = box(page, QStringLiteral("shpLaboratorio"), QRect(0, 36, BoxWidth, 288), White);
    clearsHint(lab);
    btnLogo = new TPicture(lab, QStringLiteral("btnLogo"),
                           Pictures::Svg(QStringLiteral("btn_logo"), QSize(96, 96)));
    btnLogo->setGeometry(8, 8, 96, 96);
    btnLogo->setClick([this] { btnLogoClick(); });
    setHint(btnLogo, QString::fromUtf8("Carica il logo da inserire nelle stampe dei rapporti di prova."));
    txtLaboratorio = captionedEdit(lab, QStringLiteral("txtLaboratorio"),
                                   QString::fromUtf8("Denominazione Laboratorio analisi:"), 116, 4, BoxRight - 116);
    txtIndirizzoLab = captionedEdit(lab, QStringLiteral("txtIndirizzoLab"),
                                    QString::fromUtf8("Indirizzo e numero civico:"), 116, 48, BoxRight - 116);
    txtCittaLab = captionedEdit(lab, QStringLiteral("txtCittaLab"), QString::fromUtf8("CAP, città e provincia:"),
                                116, 92, BoxRight - 116);
    taxCodes(lab, QStringLiteral("Lab"), txtPartitaIvaLab, btnPartitaIvaLab, txtCodFiscLab, btnCodFiscLab);
    txtEmailLab = captionedEdit(lab, QStringLiteral("txtEmailLab"), QString::fromUtf8("E-mail:"), 8, 188, 300);
    txtTelLab = captionedEdit(lab, QStringLiteral("txtTelLab"), QString::fromUtf8("Telefono:"), 316, 188, BoxRight - 316);
    txtLiberoLab = captionedEdit(lab, QStringLiteral("txtLiberoLab"), QString::fromUtf8("Campo libero:"), 8, 236, BoxRight - 8);

    // Customer block.
    QWidget* customer = box(page, QStringLiteral("shpCliente"), QRect(BoxWidth + 8, 36, BoxWidth, 288), White);
    clearsHint(customer);
    // A width of BoxRight - 38 leaves room for the import picture at BoxRight - 24, which ends at
    // 600 like the other fields.
    txtCliente = captionedEdit(customer, QStringLiteral("txtCliente"), QString::fromUtf8("Committente:"), 8, 4, BoxRight - 38);
    impCliente = new TPicture(customer, QStringLiteral("impCliente"), Pictures::Svg(QStringLiteral("imp_cliente"), QSize(24, 24)));
    impCliente->move(BoxRight - 24, 21);
    txtIndirizzoRes = captionedEdit(customer, QStringLiteral("txtIndirizzoRes"),
                                    QString::fromUtf8("Indirizzo e numero civico:"), 8, 48, BoxRight - 8);
    txtCapRes = captionedEdit(customer, QStringLiteral("txtCapRes"), QString::fromUtf8("CAP:"), 8, 92, 80);
    txtProvRes = captionedEdit(customer, QStringLiteral("txtProvRes"), QString::fromUtf8("Prov."), 96, 92, 50);
    txtComuneRes = captionedEdit(customer, QStringLiteral("txtComuneRes"), QString::fromUtf8("Comune di residenza:"),
                                 154, 92, BoxRight - 154);
    taxCodes(customer, QString(), txtPartitaIva, btnPartitaIva, txtCodFisc, btnCodFisc);
    // The customer search writes the chosen customer into the customer block.
    impCliente->setClick([this] { ApriTrovaClienti(this, QStringLiteral("rapporti")); });
    // Each check button passes the current text of its field when it is clicked, not the text at
    // build time.
    btnCodFiscLab->setClick([this] { OpenFiscalCodeChecker(this, txtCodFiscLab->text()); });
    btnPartitaIvaLab->setClick([this] { OpenVatChecker(this, txtPartitaIvaLab->text()); });
    btnCodFisc->setClick([this] { OpenFiscalCodeChecker(this, txtCodFisc->text()); });
    btnPartitaIva->setClick([this] { OpenVatChecker(this, txtPartitaIva->text()); });
    setHint(btnCodFiscLab, QString::fromUtf8("Controlla il codice fiscale."));
    setHint(btnCodFisc, QString::fromUtf8("Controlla il codice fiscale."));
    setHint(btnPartitaIvaLab, QString::fromUtf8("Controlla il numero di partita IVA."));
    setHint(btnPartitaIva, QString::fromUtf8("Controlla il numero di partita IVA."));
    setHint(impCliente, QString::fromUtf8("Importa i dati dall'archivio anagrafico dei clienti."));

    // Number and issue date (light blue box).
    QWidget* number = box(page, QStringLiteral("shpNumero"), QRect(0, 336, BoxWidth, 56), LightBlueBox);
    clearsHint(number);
    label(number, QString::fromUtf8("RAPPORTO DI PROVA N."), 8, 19, 150);
    txtNumRap = new TEdit(number, QStringLiteral("txtNumRap"));
    txtNumRap->setGeometry(160, 16, 170, 24);
    // The caption runs from 340 to 460, where txtData starts; txtData is 140 wide, so it ends at
    // BoxRight.
    label(number, QString::fromUtf8("DATA EMISSIONE:"), BoxRight - 260, 19, 120);
    txtData = new TEdit(number, QStringLiteral("txtData"));
    txtData->setGeometry(BoxRight - 140, 16, 140, 24);

    // Analysis and sampling (light blue box).
    QWidget* sample = box(page, QStringLiteral("shpCampione"), QRect(BoxWidth + 8, 336, BoxWidth, 184), LightBlueBox);
    clearsHint(sample);
    txtAnalisi = captionedEdit(sample, QStringLiteral("txtAnalisi"),
                               QString::fromUtf8("Tipologia di analisi effettuata:"), 8, 4, BoxRight - 8);
    txtCampione = captionedEdit(sample, QStringLiteral("txtCampione"), QString::fromUtf8("Campione analizzato:"),
                                8, 48, BoxRight - 8);
    txtLuogoPrel = captionedEdit(sample, QStringLiteral("txtLuogoPrel"), QString::fromUtf8("Luogo prelievo:"),
                                 8, 92, BoxRight - 156);
    txtDataPrel = captionedEdit(sample, QStringLiteral("txtDataPrel"), QString::fromUtf8("Data prelievo:"),
                                BoxRight - 140, 92, 140);
    txtCura = captionedEdit(sample, QStringLiteral("txtCura"), QString::fromUtf8("Campionamento a cura di:"),
                            8, 136, BoxRight / 2 - 8);
    txtContenitore = captionedEdit(sample, QStringLiteral("txtContenitore"),
                                   QString::fromUtf8("Contenitore utilizzato:"), BoxRight / 2 + 8, 136, BoxRight / 2 - 8);

    // Receipt, analysis dates and the laboratory manager (white box).
    QWidget* receipt = box(page, QStringLiteral("shpRicezione"), QRect(0, 404, BoxWidth, 148), White);
    clearsHint(receipt);
    txtDataRic = captionedEdit(receipt, QStringLiteral("txtDataRic"), QString::fromUtf8("Data ricezione:"), 8, 4, 140);
    txtOraRic = captionedEdit(receipt, QStringLiteral("txtOraRic"), QString::fromUtf8("Ora ricezione:"), 160, 4, 80);
    btnOraRic = new TPicture(receipt, QStringLiteral("btnOraRic"), Pictures::Svg(QStringLiteral("btn_ora"), QSize(24, 24)));
    // Placed just right of txtOraRic, which ends at 160 + 80 = 240.
    btnOraRic->move(244, 21);
    btnOraRic->setClick([this] { btnOraRicClick(); });
    setHint(btnOraRic, QString::fromUtf8("Inserisci l'ora corrente."));
    txtDataInizio = captionedEdit(receipt, QStringLiteral("txtDataInizio"), QString::fromUtf8("Data inizio analisi:"),
                                  300, 4, 140);
    txtDataFine = captionedEdit(receipt, QStringLiteral("txtDataFine"), QString::fromUtf8("Data fine analisi:"),
                                456, 4, 140);
    txtResponsabile = captionedEdit(receipt, QStringLiteral("txtResponsabile"),
                                    QString::fromUtf8("Responsabile del Laboratorio:"), 8, 56, 400);
    chkConsegnato = new QCheckBox(QString::fromUtf8("Consegnato al committente"), receipt);
    chkConsegnato->setObjectName(QStringLiteral("chkConsegnato"));
    chkConsegnato->setGeometry(8, 112, 400, 24);
    chkConsegnato->setFont(Fonts::Of(QStringLiteral("Arial"), 10, true));
    setHint(chkConsegnato,
            QString::fromUtf8("Spunta questa casella per indicare che il rapporto di prova è stato consegnato al committente."));

    // Disabled because the general page is already showing; btnRisultati_B on the results page is
    // disabled for the same reason.
    btnDatiGen_A = pageButton(page, QStringLiteral("btnDatiGen_A"), QString::fromUtf8("<<  Dati generali"), 0, 0, false);
    btnRisultati_A = pageButton(page, QStringLiteral("btnRisultati_A"), QString::fromUtf8("Risultati analitici  >>"),
                                180, 0, true);
    connect(btnRisultati_A, &QPushButton::clicked, this, [this] { btnRisultati_AClick(); });
    setHint(btnRisultati_A, QString::fromUtf8("Visualizza la sezione dei risultati analitici."));

    // The five date fields are read-only and centred; a key press opens the calendar or empties
    // them, as set in wireGeneralEdits.
    for (TEdit* e : {txtData, txtDataPrel, txtDataRic, txtDataInizio, txtDataFine}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        setHint(e, DateHint);
    }
    for (TEdit* e : {txtNumRap, txtOraRic, txtResponsabile})
        e->setAlignment(Qt::AlignCenter);
    for (TEdit* e : {txtNumRap, txtData})
        e->setFont(Fonts::Of(QStringLiteral("Arial"), 11, true));
    // Runs last, after every edit it wires exists.
    wireGeneralEdits();
}

void TfrmRapporti::buildResultsSubPage(QWidget* page, int firstRow)
{
    struct Column {
        const char* head;
        int x;
        int w;
    };
    // The columns leave 4-pixel gaps between them. LIMITE takes the rest, 1224 - 1056 = 168, and
    // ends at the panel edge.
    const Column columns[] = {
        {"PARAMETRO", 0, 360}, {"METODO DI PROVA", 364, 360}, {"U.M.", 728, 150},
        {"RISULTATO", 882, 170}, {"LIMITE", 1056, PanelWidth - 1056},
    };
    for (const Column& c : columns) {
        auto* head = new QLabel(QString::fromUtf8(c.head), page);
        head->setGeometry(c.x, 0, c.w, 22);
        head->setAlignment(Qt::AlignCenter);
        head->setFont(Fonts::Of(QStringLiteral("Arial"), 9, true));
        head->setAutoFillBackground(true);
        QPalette p = head->palette();
        p.setColor(QPalette::Window, RoyalBlue);
        p.setColor(QPalette::WindowText, Qt::white);
        head->setPalette(p);
        clearsHint(head);
    }
    // Fifteen rows per sub-page, and row r fills index r of the member arrays, so page 2 (firstRow
    // 15) fills indexes 15 to 29. Names count from 1: r = 0 gives "txtParametro01" and r = 15
    // gives "txtParametro16".
    for (int r = firstRow; r < firstRow + 15; ++r) {
        const QString nn = QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0'));
        // Rows are 26 apart below the 22-pixel header. The fifteenth row is at 26 + 14 × 26 = 390
        // and ends at 414, above the page buttons at 428.
        const int y = 26 + (r - firstRow) * 26;
        // cells, prefixes and columns share one order, so index c picks the member array, the name
        // and the column together.
        TEdit** cells[] = {&txtParametro[r], &txtMetodo[r], &txtUM[r], &txtRisultato[r], &txtLimite[r]};
        const char* prefixes[] = {"txtParametro", "txtMetodo", "txtUM", "txtRisultato", "txtLimite"};
        for (int c = 0; c < 5; ++c) {
            auto* edit = new TEdit(page, QString::fromLatin1(prefixes[c]) + nn);
            edit->setGeometry(columns[c].x, y, columns[c].w, 24);
            // The unit, result and limit columns are centred; the parameter and method columns
            // stay left-aligned.
            if (c >= 2)
                edit->setAlignment(Qt::AlignCenter);
            *cells[c] = edit;
        }
    }
}

void TfrmRapporti::buildResultsPage()
{
    panRisultati = box(page(), QStringLiteral("panRisultati"), QRect(8, 60, PanelWidth, PanelHeight), QColor(0xEE, 0xF3, 0xF9));
    panRisultati->setAutoFillBackground(false);
    // The results page starts hidden, with page 1 shown and page 2 hidden, the same state
    // btnRisultati_AClick sets each time.
    panRisultati->hide();
    clearsHint(panRisultati);

    btnDatiGen_B = pageButton(panRisultati, QStringLiteral("btnDatiGen_B"), QString::fromUtf8("<<  Dati generali"),
                              0, 0, true);
    btnRisultati_B = pageButton(panRisultati, QStringLiteral("btnRisultati_B"),
                                QString::fromUtf8("Risultati analitici  >>"), 180, 0, false);

    panPagina01 = box(panRisultati, QStringLiteral("panPagina01"), QRect(0, 36, PanelWidth, 460), White);
    clearsHint(panPagina01);
    buildResultsSubPage(panPagina01, 0);
    label(panPagina01, QString::fromUtf8("pag. 1 / 2"), 8, 428, 100, 24);
    // The disabled back button on page 1 and forward button on page 2 mark the two ends; only the
    // enabled page buttons are connected below.
    btnIndietro_A = pageButton(panPagina01, QStringLiteral("btnIndietro_A"), QString::fromUtf8("<<  Indietro"),
                               PanelWidth - 350, 428, false);
    btnAvanti = pageButton(panPagina01, QStringLiteral("btnAvanti"), QString::fromUtf8("Avanti  >>"), PanelWidth - 170, 428, true);

    panPagina02 = box(panRisultati, QStringLiteral("panPagina02"), QRect(0, 36, PanelWidth, 460), White);
    panPagina02->hide();
    clearsHint(panPagina02);
    buildResultsSubPage(panPagina02, 15);
    clearsHint(label(panPagina02, QString::fromUtf8("pag. 2 / 2"), 8, 428, 100, 24));
    btnIndietro_B = pageButton(panPagina02, QStringLiteral("btnIndietro_B"), QString::fromUtf8("<<  Indietro"),
                               PanelWidth - 350, 428, true);
    btnAvanti_B = pageButton(panPagina02, QStringLiteral("btnAvanti_B"), QString::fromUtf8("Avanti  >>"),
                             PanelWidth - 170, 428, false);

    // The observations sit below both sub-pages, which end at 36 + 460 = 496, and stay visible
    // whichever sub-page is shown.
    label(panRisultati, QString::fromUtf8("Osservazioni:"), 0, 508, 200);
    txtOsservazioni = new TEdit(panRisultati, QStringLiteral("txtOsservazioni"));
    txtOsservazioni->setGeometry(0, 526, PanelWidth, 24);

    connect(btnDatiGen_B, &QPushButton::clicked, this, [this] { btnDatiGen_BClick(); });
    connect(btnAvanti, &QPushButton::clicked, this, [this] { btnAvantiClick(); });
    connect(btnIndietro_B, &QPushButton::clicked, this, [this] { btnIndietro_BClick(); });
    setHint(btnDatiGen_B, QString::fromUtf8("Visualizza la sezione dei dati generali."));
    setHint(btnAvanti, QString::fromUtf8("Visualizza la pagina successiva."));
    setHint(btnIndietro_B, QString::fromUtf8("Visualizza la pagina precedente."));
}

// The editing aids of the 28 general data edits: focus highlight, Return chain,
// digit-only fields, date fields and the fields cleaned at each key release.
void TfrmRapporti::wireGeneralEdits()
{
    enum class Kind { Plain, Digits, Date };
    struct Aid {
        TEdit* edit;
        QColor rest;
        TEdit* next; // Return target
        Kind kind;
        const char* tag; // date picker tag
    };
    // Edits in white boxes rest in AliceBlue and edits in light blue boxes rest in White. The
    // Return chain follows the layout, and txtResponsabile leads back to txtLaboratorio. Date
    // fields need no target because Return, like any other plain key, opens their picker.
    const Aid aids[] = {
        {txtLaboratorio, AliceBlue, txtIndirizzoLab, Kind::Plain, nullptr},
        {txtIndirizzoLab, AliceBlue, txtCittaLab, Kind::Plain, nullptr},
        {txtCittaLab, AliceBlue, txtPartitaIvaLab, Kind::Plain, nullptr},
        {txtPartitaIvaLab, AliceBlue, txtCodFiscLab, Kind::Digits, nullptr},
        {txtCodFiscLab, AliceBlue, txtEmailLab, Kind::Plain, nullptr},
        {txtEmailLab, AliceBlue, txtTelLab, Kind::Plain, nullptr},
        {txtTelLab, AliceBlue, txtLiberoLab, Kind::Plain, nullptr},
        {txtLiberoLab, AliceBlue, txtCliente, Kind::Plain, nullptr},
        {txtCliente, AliceBlue, txtIndirizzoRes, Kind::Plain, nullptr},
        {txtIndirizzoRes, AliceBlue, txtCapRes, Kind::Plain, nullptr},
        {txtCapRes, AliceBlue, txtProvRes, Kind::Plain, nullptr},
        {txtProvRes, AliceBlue, txtComuneRes, Kind::Plain, nullptr},
        {txtComuneRes, AliceBlue, txtPartitaIva, Kind::Plain, nullptr},
        {txtPartitaIva, AliceBlue, txtCodFisc, Kind::Digits, nullptr},
        {txtCodFisc, AliceBlue, txtNumRap, Kind::Plain, nullptr},
        {txtNumRap, White, txtData, Kind::Plain, nullptr},
        {txtData, White, nullptr, Kind::Date, "rapporti_data"},
        {txtAnalisi, White, txtCampione, Kind::Plain, nullptr},
        {txtCampione, White, txtLuogoPrel, Kind::Plain, nullptr},
        {txtLuogoPrel, White, txtDataPrel, Kind::Plain, nullptr},
        {txtDataPrel, White, nullptr, Kind::Date, "rapporti_dataprel"},
        {txtCura, White, txtContenitore, Kind::Plain, nullptr},
        {txtContenitore, White, txtDataRic, Kind::Plain, nullptr},
        {txtDataRic, AliceBlue, nullptr, Kind::Date, "rapporti_dataric"},
        {txtOraRic, AliceBlue, txtDataInizio, Kind::Plain, nullptr},
        {txtDataInizio, AliceBlue, nullptr, Kind::Date, "rapporti_datainizio"},
        {txtDataFine, AliceBlue, nullptr, Kind::Date, "rapporti_datafine"},
        {txtResponsabile, AliceBlue, txtLaboratorio, Kind::Plain, nullptr},
    };
    for (const Aid& aid : aids) {
        TEdit* edit = aid.edit;
        Highlight::Background(edit, aid.rest);
        TEdit* next = aid.next;
        // Set for every edit, so the two VAT fields are the only ones limited to digits.
        edit->setDigitsOnly(aid.kind == Kind::Digits);
        switch (aid.kind) {
        case Kind::Plain:
        case Kind::Digits:
            // The target is captured by value; the focus moves first, and the Return key is then
            // swallowed so the field does not receive it.
            edit->OnKeyDown = [next](int& key, QString& keyChar) {
                if (IsReturn(key)) {
                    next->setFocus();
                    SwallowKey(key, keyChar);
                }
            };
            break;
        case Kind::Date: {
            const QString tag = QString::fromLatin1(aid.tag);
            // Read-only: Backspace and Delete empty the field, any other key opens the
            // picker. A modifier pressed alone (Shift of Shift+Tab) opens nothing.
            edit->OnKeyDown = [this, edit, tag](int& key, QString& keyChar) {
                // The key is copied first because SwallowKey takes it by reference; the choice
                // below uses the copy. Every key is swallowed, so the read-only field never
                // receives it.
                const int pressed = key;
                SwallowKey(key, keyChar);
                if (pressed == Qt::Key_Backspace || pressed == Qt::Key_Delete)
                    edit->clear();
                else if (!isModifier(pressed))
                    openDatePicker(tag);
            };
            break;
        }
        }
    }
    // The province and both fiscal codes are turned to upper case, and the laboratory e-mail is
    // trimmed, at each key release.
    for (TEdit* edit : {txtCodFiscLab, txtProvRes, txtCodFisc})
        UpperCaseAtKeyUp(edit);
    TrimAtKeyUp(txtEmailLab);
    // When the e-mail field is left, its trimmed text replaces the field's text once more.
    txtEmailLab->OnExit = [this] { txtEmailLab->replaceText(Text::Trim(txtEmailLab->text())); };
}

// ---------------------------------------------------------------------------------
// Pages

void TfrmRapporti::showGeneralPage()
{
    // Shows the general page without moving the focus; the card protocol's reveal and
    // subNuovoRecord both use it.
    panRisultati->hide();
    panDatiGen->show();
}

// Always opens on results page 1, with the focus on its first parameter.
void TfrmRapporti::btnRisultati_AClick()
{
    panDatiGen->hide();
    panRisultati->show();
    panPagina01->show();
    panPagina02->hide();
    txtParametro[0]->setFocus();
}

void TfrmRapporti::btnAvantiClick()
{
    panPagina02->show();
    panPagina01->hide();
    // Index 15 is the first parameter of page 2.
    txtParametro[15]->setFocus();
}

void TfrmRapporti::btnIndietro_BClick()
{
    panPagina01->show();
    panPagina02->hide();
    txtParametro[0]->setFocus();
}

void TfrmRapporti::btnDatiGen_BClick()
{
    // Unlike showGeneralPage, this also puts the focus on the first laboratory field.
    panDatiGen->show();
    panRisultati->hide();
    txtLaboratorio->setFocus();
}

// HH counts hours from 0 to 23, so two in the afternoon reads "14:00".
void TfrmRapporti::btnOraRicClick()
{
    // Always "hh:mm" with a colon, whatever the locale.
    txtOraRic->setText(Clock::Now().time().toString(QStringLiteral("HH:mm")));
}

// ---------------------------------------------------------------------------------
// Dialogs of other windows

void TfrmRapporti::openDatePicker(const QString& tag) { ApriCalendario(this, tag); }

// The numbering dialog is modal and deleted on return. Its values take effect at the next New,
// which reads the settings again.
void TfrmRapporti::cmdNumerazioneClick() { ApriNumerazione(this); }

// The dialog writes "Logo.bmp"; the next preview or print reads it again.
void TfrmRapporti::btnLogoClick() { ApriLogo(this); }

void TfrmRapporti::cmdGuidaClick()
{
    // The same help title and text that the year prompt's help picture opens.
    ApriGuida(this, GuidaRapporti::Titolo(), GuidaRapporti::Testo());
}

void TfrmRapporti::cmdAnteprimaClick() { ApriAnteprimaRap(this); }

void TfrmRapporti::cmdStampaClick() { ApriStampaRap(this); }

// ---------------------------------------------------------------------------------
// Card commands

void TfrmRapporti::subNuovoRecord()
{
    // Blanks the customer, sample, dates, results and observations, but keeps the nine laboratory
    // fields, txtNumRap and txtData; cmdNuovoClick fills the last two itself.
    showGeneralPage();
    for (TEdit* e : {txtCliente, txtIndirizzoRes, txtCapRes, txtProvRes, txtComuneRes, txtPartitaIva, txtCodFisc,
                     txtAnalisi, txtCampione, txtLuogoPrel, txtDataPrel, txtCura, txtContenitore, txtDataRic,
                     txtOraRic, txtDataInizio, txtDataFine, txtResponsabile, txtOsservazioni})
        e->clear();
    for (TEdit** column : {txtParametro, txtMetodo, txtUM, txtRisultato, txtLimite}) {
        // SchedaRapporto::Righe bounds the loop over each of the five result columns.
        for (int i = 0; i < SchedaRapporto::Righe; ++i)
            column[i]->clear();
    }
    chkConsegnato->setChecked(false);
    for (QLabel* l : {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03})
        l->clear();
    lblPosizione->clear();
    txtCliente->setFocus();
}

void TfrmRapporti::cmdNuovoClick()
{
    KeyValueFile ini;
    // A file that is no text holds a start number we cannot read: numbering from 1
    // instead would hand out numbers already given, so New says why and does nothing.
    if (!SettingsFile::Load(ini, true, ArchiveText::ErroreAccesso))
        return;
    // The start number and the year flag are read again at each New, so a change made in the
    // numbering dialog applies at once.
    lblInizio->setText(ini.readString(Impostazioni::SezioneNumerazione(), Impostazioni::ChiaveInizio()));
    lblSolare->setText(ini.readString(Impostazioni::SezioneNumerazione(), Impostazioni::ChiaveAnnoSolare()));
    // The file is written back after every use; a folder that refuses it does not
    // stop a pure read.
    ini.save();
    if (Text::Trim(lblInizio->text()).isEmpty())
        lblInizio->setText(QStringLiteral("1"));

    // The archive is opened only to count its records, and it is closed on both the failing and
    // the succeeding path.
    if (!m_protocol->ApriArchivio()) {
        m_protocol->file().close();
        Msg::Error(ArchiveText::ErroreAccesso);
        return;
    }
    const qint64 count = m_protocol->file().count();
    m_protocol->file().close();

    // The number is settled before the card is blanked, so a bad start value leaves
    // the card as it was.
    const QDate today = Clock::Today();
    const std::optional<QString> number
        = SchedaRapporto::ProssimoNumero(lblInizio->text(), lblSolare->text(), count, today.year());
    if (!number) {
        Msg::Error(ArchiveText::ErroreAccesso);
        return;
    }
    subNuovoRecord();
    txtNumRap->setText(*number);
    // The issue date is today, written as two-digit day and month and four-digit year, separated
    // by slashes.
    txtData->setText(today.toString(QStringLiteral("dd/MM/yyyy")));
    txtCliente->setFocus();
}

// Saving, loading a record and moving through the archive are left to the card protocol, which
// takes the record layout from SchedaRapporto::Table.
void TfrmRapporti::cmdSalvaClick() { m_protocol->Salva(); }
// The record and its index n go straight to the protocol, which fills the card from them.
void TfrmRapporti::CaricaScheda(const char* record, qint64 n) { m_protocol->CaricaScheda(record, n); }
void TfrmRapporti::cmdPrimoClick() { m_protocol->Primo(); }
void TfrmRapporti::cmdIndietroClick() { m_protocol->Indietro(); }
void TfrmRapporti::cmdAvantiClick() { m_protocol->Avanti(); }
void TfrmRapporti::cmdUltimoClick() { m_protocol->Ultimo(); }
void TfrmRapporti::cmdEsciClick() { Close(); }

// ---------------------------------------------------------------------------------
// Showing and closing: the laboratory data live in the settings file.

void TfrmRapporti::FormShow()
{
    // The card is blanked first, so it is empty even when the settings cannot be read; in that
    // case the laboratory fields keep their previous values.
    subNuovoRecord();
    KeyValueFile ini;
    if (!SettingsFile::Load(ini))
        return;
    // The nine keys are read in table order, each into its edit through the member pointer.
    for (const LabKey& k : LabKeys)
        ShowLoadedValue(this->*k.edit, ini.readString(Impostazioni::SezioneLaboratorio(), QString::fromLatin1(k.key)));
    // The result is ignored: a failed rewrite after a read loses nothing.
    ini.save();
}

void TfrmRapporti::FormClose()
{
    KeyValueFile ini;
    // A file that cannot be read is not overwritten: its other sections would be lost.
    // Data that could not be stored are told (of a file that is no text, once in a run);
    // the window closes all the same.
    if (SettingsFile::Load(ini, false, WholeFile::ErroreScrittura(Impostazioni::FileName()))) {
        // Values are written trimmed, so surrounding spaces never reach the file.
        for (const LabKey& k : LabKeys)
            ini.writeString(Impostazioni::SezioneLaboratorio(), QString::fromLatin1(k.key),
                            Text::Trim((this->*k.edit)->text()));
        if (!ini.save())
            Msg::Error(WholeFile::ErroreScrittura(Impostazioni::FileName()));
    }
    // The launcher comes back even when the data could not be written, or no window
    // of the program would be left on screen.
    if (frmAvvio)
        frmAvvio->Show();
    // Hidden after the launcher is shown, whether or not the laboratory data were stored.
    Hide();
}
