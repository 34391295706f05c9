/*
 * Builds and runs the customer card window. The constructor lays out a fixed-size page of five
 * captioned sections, a command column on the right edge, and a status and navigation strip at the
 * foot. It then hands the card's fields to a CardProtocol, which loads, saves and steps through
 * the customer archive. Edits are wired last for Return-to-next moves, focus highlights and text
 * cleanup. The command tiles and arrows only forward to the protocol or open other windows.
 */
#include "customers/Clienti.h"

#include "common/CardProtocol.h"
#include "customers/ComboEdit.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/StampaCliente.h"
#include "customers/TrovaClienti.h"
#include "customers/core/SchedaCliente.h"
#include "platform/Controls.h"
#include "platform/Misc.h"
#include "platform/Pictures.h"
#include "platform/core/Fonts.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Text.h"
#include "shell/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/Checkers.h"
#include "shell/Guida.h"
#include "shell/core/TestiGuida.h"

#include <QCheckBox>
#include <QEvent>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

// Starts null; nothing in this file sets it.
TfrmClienti* frmClienti = nullptr;

namespace {

const QColor Navy(0x1B, 0x3F, 0x73);
const QColor StripBlue(0x1E, 0x5A, 0xA8);

// The page fits a 1280 x 720 screen whole, window frame and title bar included.
constexpr int PageWidth = 1240;
constexpr int PageHeight = 648;
constexpr int Margin = 8;
constexpr int Gap = 6; // between sections
constexpr int SectionX = Margin;
// The command column starts at x = 8 + 1052 + 8 = 1068 and is 1240 - 8 - 1068 = 164 wide.
constexpr int SectionWidth = 1052;
constexpr int FieldsX = 88; // fields start right of the section's picture
constexpr int RowHeight = 44;
constexpr int EditHeight = 24;
constexpr int FootHeight = 48;
// 648 - 8 - 48 = 592, the foot's top; the sections end 6 above it.
constexpr int FootTop = PageHeight - Margin - FootHeight;

} // namespace

TfrmClienti::TfrmClienti(QWidget* owner)
    : TForm(owner, Frame::Maximised)
{
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Labrivo - Anagrafica clienti"));
    setFont(Fonts::Of(QStringLiteral("Arial"), 9));
    Pictures::FillGradient(this, QColor(0xDC, 0xE8, 0xF7), QColor(Qt::white));
    // The window starts at the page's size; the page itself stays fixed at 1240 × 648.
    resize(PageWidth, PageHeight);
    // Fixed positions: the page scrolls on a small screen and sits centred on a large one.
    QWidget* page = fixedPage(QSize(PageWidth, PageHeight));
    clearsHint(page);
    clearsHint(page->parentWidget());

    panContainer = new QWidget(page);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(0, 0, PageWidth, PageHeight);
    clearsHint(panContainer);

    // Sections come before the foot, and the foot before the protocol: the protocol takes
    // lblPosizione, made by buildFoot, and txtCliente, made by buildSections.
    buildSections();
    buildCommands();
    buildFoot();

    // Named as the controls the record table gives its six attachment fields, lblFile01 to
    // lblDesc03.
    lblFile01 = HiddenLabel(panContainer, QStringLiteral("lblFile01"));
    lblFile02 = HiddenLabel(panContainer, QStringLiteral("lblFile02"));
    lblFile03 = HiddenLabel(panContainer, QStringLiteral("lblFile03"));
    lblDesc01 = HiddenLabel(panContainer, QStringLiteral("lblDesc01"));
    lblDesc02 = HiddenLabel(panContainer, QStringLiteral("lblDesc02"));
    lblDesc03 = HiddenLabel(panContainer, QStringLiteral("lblDesc03"));

    // The archive path is passed as a function returning the file under the program folder named
    // by SchedaCliente::FileName.
    m_protocol = std::make_unique<CardProtocol>(this, SchedaCliente::Table(), lblPosizione,
                                                [] { return ProgramFolder::File(SchedaCliente::FileName()); });
    // txtCliente is the one field that must be filled; its message comes from
    // SchedaCliente::NomeMancante.
    m_protocol->setMandatory({{QStringLiteral("txtCliente"), SchedaCliente::NomeMancante(), nullptr}});
    m_protocol->setFirstField(txtCliente);
    m_protocol->setAttachmentControls(CardProtocol::AttachmentLabels());

    wireEdits();
    setMouseTracking(true);
    // FormCreate runs last because it goes through m_protocol.
    FormCreate();
}

TfrmClienti::~TfrmClienti() = default;

void TfrmClienti::FormCreate()
{
    // The edits' lengths follow the record table's capacities.
    m_protocol->applyMaxLengths();
}

// ---------------------------------------------------------------------------------
// Building the window

void TfrmClienti::buildSections()
{
    struct Section {
        const char* picture;
        int rows;
    };
    const Section sections[] = {
        {"clienti_anagrafica", 3}, {"clienti_recapiti", 2}, {"clienti_fiscale", 2},
        {"clienti_profilo", 2}, {"clienti_questioni", 2},
    };
    QFrame* frames[5];
    int y = Margin;
    for (int i = 0; i < 5; ++i) {
        // Height is 14 + rows × 44: 146 for three rows, 102 for two. The five sections with their
        // 6 px gaps end at y 586, 6 above the foot at 592.
        const int h = 14 + sections[i].rows * RowHeight;
        const QString n = QString::number(i + 1);
        frames[i] = StyledFrame(panContainer, QStringLiteral("shpSezione") + n, QRect(SectionX, y, SectionWidth, h),
                          QStringLiteral("background: #ffffff; border: 1px solid #9db7d5; border-radius: 6px;"));
        clearsHint(frames[i]);
        // Each section's picture is a 64 × 64 SVG named in the table above.
        auto* pic = new TPicture(frames[i], QStringLiteral("imgSezione") + n,
                                 Pictures::Svg(QString::fromLatin1(sections[i].picture), QSize(64, 64)));
        // The picture is centred in the section's height, e.g. (146 - 64) / 2 = 41.
        pic->setGeometry(12, (h - 64) / 2, 64, 64);
        clearsHint(pic);
        y += h + Gap;
    }

    // One captioned field: the caption above the edit, row by row.
    auto place = [](QFrame* section, TEdit* edit, const QString& caption, int x, int row, int w) {
        // Row r's caption is 16 px high at 8 + 44r, and its edit is 24 px high just below, ending
        // at 8 + 44r + 41.
        const int top = 8 + row * RowHeight;
        auto* cap = new QLabel(caption, section);
        // The caption takes the edit's name after its first three characters, so txtCliente gives
        // lblCliente.
        cap->setObjectName(QStringLiteral("lbl") + edit->objectName().mid(3));
        cap->setFont(Fonts::Of(QStringLiteral("Arial"), 9, true));
        Pictures::TextColour(cap, QColor(0x1b, 0x3f, 0x73));
        cap->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The caption is 40 px wider than its edit, so a short edit such as Prov. at 74 px doesn't
        // cut it.
        cap->setGeometry(FieldsX + x, top, w + 40, 16);
        edit->setFont(Fonts::Of(QStringLiteral("Arial"), 10));
        edit->setGeometry(FieldsX + x, top + 17, w, EditHeight);
    };
    auto edit = [](QFrame* section, const char* name) { return new TEdit(section, QString::fromLatin1(name)); };
    auto check = [](QFrame* section, const char* name, TEdit* beside) {
        auto* b = new TPicture(section, QString::fromLatin1(name),
                               Pictures::Svg(QStringLiteral("btn_controlla"), QSize(24, 24)));
        // The check button sits 5 px right of its edit, level with it.
        b->setGeometry(beside->geometry().right() + 5, beside->y(), 24, 24);
        return b;
    };

    // Fields go in section by section; each x is measured from FieldsX, past the picture's strip.
    QFrame* s = frames[0];
    txtCliente = edit(s, "txtCliente");
    place(s, txtCliente, QString::fromUtf8("Cognome e nome o ragione sociale:"), 0, 0, 400);
    txtDataNasc = edit(s, "txtDataNasc");
    place(s, txtDataNasc, QString::fromUtf8("Data di nascita:"), 412, 0, 120);
    txtComuneNasc = edit(s, "txtComuneNasc");
    place(s, txtComuneNasc, QString::fromUtf8("Comune di nascita:"), 544, 0, 320);
    // The province edits are TComboEdit, placed through the same lambda as the TEdits.
    txtProvNasc = new TComboEdit(s, QStringLiteral("txtProvNasc"));
    place(s, txtProvNasc, QString::fromUtf8("Prov."), 876, 0, 74);
    txtSesso = edit(s, "txtSesso");
    place(s, txtSesso, QString::fromUtf8("Sesso:"), 0, 1, 60);
    txtRecapito = edit(s, "txtRecapito");
    place(s, txtRecapito, QString::fromUtf8("Recapito preferenziale:"), 72, 1, 328);
    txtIndirizzoRes = edit(s, "txtIndirizzoRes");
    place(s, txtIndirizzoRes, QString::fromUtf8("Residente in Via / Piazza e numero civico:"), 412, 1, 452);
    txtProvRes = new TComboEdit(s, QStringLiteral("txtProvRes"));
    place(s, txtProvRes, QString::fromUtf8("Prov."), 876, 1, 74);
    txtComuneRes = edit(s, "txtComuneRes");
    place(s, txtComuneRes, QString::fromUtf8("Comune di residenza:"), 0, 2, 310);
    txtCapRes = edit(s, "txtCapRes");
    place(s, txtCapRes, QString::fromUtf8("CAP:"), 322, 2, 78);
    txtEstremi = edit(s, "txtEstremi");
    // Each of this section's rows reaches 950 past FieldsX, x 1038, within the 1052-wide frame.
    place(s, txtEstremi, QString::fromUtf8("Modalità di pagamento:"), 412, 2, 538);

    s = frames[1];
    txtTelCasa = edit(s, "txtTelCasa");
    place(s, txtTelCasa, QString::fromUtf8("Tel. casa:"), 0, 0, 308);
    txtTelUff = edit(s, "txtTelUff");
    place(s, txtTelUff, QString::fromUtf8("Tel. ufficio:"), 321, 0, 308);
    txtTelCel = edit(s, "txtTelCel");
    place(s, txtTelCel, QString::fromUtf8("Tel. cellulare:"), 642, 0, 308);
    txtFax = edit(s, "txtFax");
    place(s, txtFax, QString::fromUtf8("Fax:"), 0, 1, 308);
    txtEmail = edit(s, "txtEmail");
    place(s, txtEmail, QString::fromUtf8("E-mail:"), 321, 1, 600);
    btnEmail = new TPicture(s, QStringLiteral("btnEmail"), Pictures::Svg(QStringLiteral("btn_email"), QSize(24, 24)));
    btnEmail->setGeometry(txtEmail->geometry().right() + 5, txtEmail->y(), 24, 24);

    s = frames[2];
    txtCodFisc = edit(s, "txtCodFisc");
    place(s, txtCodFisc, QString::fromUtf8("Codice fiscale:"), 0, 0, 279);
    btnCodFisc = check(s, "btnCodFisc", txtCodFisc);
    txtCarta = edit(s, "txtCarta");
    place(s, txtCarta, QString::fromUtf8("Carta di credito n."), 321, 0, 279);
    btnCarta = check(s, "btnCarta", txtCarta);
    txtScadeCarta = edit(s, "txtScadeCarta");
    place(s, txtScadeCarta, QString::fromUtf8("Scadenza:"), 642, 0, 308);
    txtPartitaIva = edit(s, "txtPartitaIva");
    place(s, txtPartitaIva, QString::fromUtf8("Partita IVA:"), 0, 1, 279);
    btnPartitaIva = check(s, "btnPartitaIva", txtPartitaIva);
    txtIban = edit(s, "txtIban");
    place(s, txtIban, QString::fromUtf8("IBAN:"), 321, 1, 600);
    btnIban = check(s, "btnIban", txtIban);

    s = frames[3];
    txtDocumento = edit(s, "txtDocumento");
    place(s, txtDocumento, QString::fromUtf8("Estremi documento:"), 0, 0, 400);
    txtOccupazione = edit(s, "txtOccupazione");
    place(s, txtOccupazione, QString::fromUtf8("Occupazione:"), 412, 0, 263);
    txtCivile = edit(s, "txtCivile");
    place(s, txtCivile, QString::fromUtf8("Stato civile:"), 687, 0, 263);
    txtTitoli = edit(s, "txtTitoli");
    place(s, txtTitoli, QString::fromUtf8("Titoli e qualifiche:"), 0, 1, 400);
    txtProdotti = edit(s, "txtProdotti");
    place(s, txtProdotti, QString::fromUtf8("Prodotti o servizi di interesse:"), 412, 1, 263);
    txtZona = edit(s, "txtZona");
    place(s, txtZona, QString::fromUtf8("Zona di appartenenza:"), 687, 1, 263);

    s = frames[4];
    txtQuestioni = edit(s, "txtQuestioni");
    place(s, txtQuestioni, QString::fromUtf8("Questioni in sospeso:"), 0, 0, 788);
    chkRicontatta = new QCheckBox(QString::fromUtf8("Da ricontattare"), s);
    chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));
    chkRicontatta->setFont(Fonts::Of(QStringLiteral("Arial"), 10, true));
    Pictures::TextColour(chkRicontatta, QColor(0xb2, 0x22, 0x22));
    // The check box shares txtQuestioni's row, 12 px past its 788-px edit.
    chkRicontatta->setGeometry(FieldsX + 800, txtQuestioni->y(), 150, EditHeight);
    txtNote = edit(s, "txtNote");
    place(s, txtNote, QString::fromUtf8("Note:"), 0, 1, 950);

    btnEmail->setClick([this] { btnEmailClick(); });
    btnCodFisc->setClick([this] { btnCodFiscClick(); });
    btnPartitaIva->setClick([this] { btnPartitaIvaClick(); });
    btnCarta->setClick([this] { btnCartaClick(); });
    btnIban->setClick([this] { btnIbanClick(); });
    setHint(btnEmail, QString::fromUtf8("Invia una e-mail all'indirizzo indicato."));
    setHint(btnCodFisc, QString::fromUtf8("Controlla il codice fiscale."));
    setHint(btnPartitaIva, QString::fromUtf8("Controlla il numero di partita IVA."));
    setHint(btnCarta, QString::fromUtf8("Controlla il numero di carta di credito."));
    setHint(btnIban, QString::fromUtf8("Controlla l'IBAN."));
    setHint(chkRicontatta, QString::fromUtf8("Annota che il cliente è da ricontattare per questioni in sospeso."));
}

void TfrmClienti::buildCommands()
{
    // The commands stay put beside the page as it scrolls. The column fills its strip,
    // h high where the whole page shows and shorter on a small screen.
    const int x = SectionX + SectionWidth + Margin;
    // Here x = 1068, w = 164 and h = 592 - 6 - 8 = 578, the column's height where the whole page
    // shows.
    const int w = PageWidth - Margin - x;
    const int h = FootTop - Gap - Margin;
    // The strip is 1240 - 1068 = 172 wide: the column's 164 plus the right margin of 8.
    QWidget* side = commandStrip(StripEdge::Right, PageWidth - x);
    // The column takes its size from the layout, so it follows the strip's height when the screen
    // is small.
    QFrame* column = StyledFrame(side, QStringLiteral("panComandi"), QRect(), // placed by the layout
                                 QStringLiteral("background: #ffffff; border: 1px solid #9db7d5; border-radius: 6px;"));
    auto* fill = new QVBoxLayout(side);
    fill->setContentsMargins(0, Margin, Margin, 0);
    fill->addWidget(column);
    clearsHint(column);
    column->installEventFilter(this); // its resizing decides whether the picture fits
    panComandi = column;

    struct Command {
        // Pointer to the member that receives the tile, so one table both builds the tiles and
        // sets cmdNuovo to cmdEsci.
        TPicture* TfrmClienti::*member;
        const char* name;
        const char* picture;
        const char* word;
        const char* hint;
        void (TfrmClienti::*click)();
    };
    const Command commands[] = {
        {&TfrmClienti::cmdNuovo, "cmdNuovo", "cmd_nuovo", "Nuovo",
         "Prepara la schermata per la registrazione di una nuova scheda.", &TfrmClienti::cmdNuovoClick},
        {&TfrmClienti::cmdDuplica, "cmdDuplica", "cmd_duplica", "Duplica",
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
         &TfrmClienti::cmdDuplicaClick},
        {&TfrmClienti::cmdFile, "cmdFile", "cmd_allega", "Allega file", "Allega file alla scheda corrente.",
         &TfrmClienti::cmdFileClick},
        {&TfrmClienti::cmdSalva, "cmdSalva", "cmd_salva", "Salva", "Salva la scheda corrente in archivio.",
         &TfrmClienti::cmdSalvaClick},
        {&TfrmClienti::cmdTrova, "cmdTrova", "cmd_trova", "Trova", "Trova una scheda in archivio.",
         &TfrmClienti::cmdTrovaClick},
        {&TfrmClienti::cmdAnteprima, "cmdAnteprima", "cmd_anteprima", "Anteprima",
         "Visualizza l'anteprima di stampa.", &TfrmClienti::cmdAnteprimaClick},
        {&TfrmClienti::cmdStampa, "cmdStampa", "cmd_stampa", "Stampa", "Stampa la scheda corrente.",
         &TfrmClienti::cmdStampaClick},
        {&TfrmClienti::cmdPDF, "cmdPDF", "cmd_pdf", "Crea PDF", "Esporta la scheda in formato PDF.",
         &TfrmClienti::cmdPDFClick},
        {&TfrmClienti::cmdRicontatta, "cmdRicontatta", "cmd_ricontatta", "Da ricontattare",
         "Visualizza il riepilogo dei clienti da ricontattare.", &TfrmClienti::cmdRicontattaClick},
        {&TfrmClienti::cmdEsporta, "cmdEsporta", "cmd_esporta", "Esporta archivio",
         "Esporta le schede in archivio in un file di Microsoft Excel.", &TfrmClienti::cmdEsportaClick},
        {&TfrmClienti::cmdGuida, "cmdGuida", "cmd_guida", "Guida", "Visualizza la guida in linea.",
         &TfrmClienti::cmdGuidaClick},
        {&TfrmClienti::cmdEsci, "cmdEsci", "cmd_esci", "Esci", "Esci dalla schermata di lavoro corrente.",
         &TfrmClienti::cmdEsciClick},
    };
    constexpr int TileHeight = 36;
    // Tiles of 36 px every 40 px from y 8: after the twelve, y is 8 + 12 × 40 = 488.
    constexpr int Step = 40;
    int y = 8;
    for (const Command& c : commands) {
        // The picture at the left of the tile, its word beside it; the whole tile is the button.
        auto* tile = new TPicture(column, QString::fromLatin1(c.name),
                                  Pictures::Svg(QString::fromLatin1(c.picture), QSize(32, 32)));
        // Each tile is w - 12 = 152 px wide, 6 px in from both sides.
        tile->setGeometry(6, y, w - 12, TileHeight);
        tile->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        tile->setIndent(6);
        // Hover is turned on so the style sheet's :hover background shows under the pointer.
        tile->setAttribute(Qt::WA_Hover);
        tile->setStyleSheet(QStringLiteral("TPicture { border-radius: 5px; } TPicture:hover { background: #e3eefb; }"));
        auto* word = new QLabel(QString::fromUtf8(c.word), tile);
        word->setFont(Fonts::Of(QStringLiteral("Arial"), 10, true));
        Pictures::TextColour(word, QColor(0x1b, 0x3f, 0x73));
        // The word starts at 46 px, past the indent of 6 and the 32-px picture.
        word->setGeometry(46, 0, tile->width() - 48, TileHeight);
        word->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The member-function pointer is copied into the lambda, since the commands table and c
        // end with this function.
        const auto click = c.click;
        tile->setClick([this, click] { (this->*click)(); });
        setHint(tile, QString::fromUtf8(c.hint));
        addCommand(tile);
        this->*c.member = tile;
        y += Step;
    }

    // A picture in the room the commands leave in the whole column.
    imgDecoro = new TPicture(column, QStringLiteral("imgDecoro"),
                             Pictures::Svg(QStringLiteral("clienti_rubrica"), QSize(80, 80)));
    // free = 578 - 4 - 488 = 86, so the picture lands at y 488 + 3 = 491 and x (164 - 80) / 2 =
    // 42. The qMax keeps it from rising into the tiles when free < 80.
    const int free = h - 4 - y;
    imgDecoro->setGeometry((w - 80) / 2, y + qMax(0, (free - 80) / 2), 80, 80);
    clearsHint(imgDecoro);
}

// The picture below the commands shows only while the column, shorter on a small screen,
// holds it whole.
bool TfrmClienti::eventFilter(QObject* watched, QEvent* e)
{
    // Shown only when the picture's whole rectangle lies inside the column; every event still goes
    // on to TForm's filter.
    if (watched == panComandi && e->type() == QEvent::Resize)
        imgDecoro->setVisible(panComandi->rect().contains(imgDecoro->geometry()));
    return TForm::eventFilter(watched, e);
}

void TfrmClienti::buildFoot()
{
    // The foot stays put below the page as it scrolls, as wide as the window shows.
    QWidget* foot = commandStrip(StripEdge::Bottom, PageHeight - FootTop + Gap);
    QFrame* strip = StyledFrame(foot, QStringLiteral("panBarra"), QRect(), // placed by the layout
                                QStringLiteral("background: #1e5aa8; border-radius: 6px;"));
    auto* fill = new QVBoxLayout(foot);
    // The strip is 648 - 592 + 6 = 62 high; less the 6 above and 8 below, that leaves 48, the
    // FootHeight.
    fill->setContentsMargins(Margin, Gap, Margin, Margin);
    fill->addWidget(strip);
    clearsHint(strip);

    panInfo = new QLabel(QString::fromUtf8("Pronto per archiviare una nuova scheda..."), strip);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    setStatusText(panInfo);
    panInfo->setFont(Fonts::Of(QStringLiteral("Arial"), 10, true));
    Pictures::TextColour(panInfo, Qt::white);
    panInfo->setIndent(12);
    panInfo->setAttribute(Qt::WA_TransparentForMouseEvents);

    // 4 × 36 + 80 + 16 = 240 holds the four 28-px arrows at 8, 44, 164 and 200 and the 80-px
    // position label at 80; the last arrow ends at 228.
    const int boxWidth = 4 * 36 + 80 + 16;
    QFrame* box = StyledFrame(strip, QStringLiteral("panNavigazione"), QRect(), // placed by the layout
                              QStringLiteral("background: #ffffff; border: 1px solid #143f78; border-radius: 5px;"));
    clearsHint(box);
    // The status text takes what the navigation box leaves.
    box->setFixedSize(boxWidth, 38);
    // Status text on the left, box on the right 8 px from the strip's edge, 8 px between them.
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 8, 0);
    row->setSpacing(8);
    row->addWidget(panInfo, 1);
    row->addWidget(box);

    auto arrow = [this, box](const char* name, const char* picture, int x) {
        auto* a = new TPicture(box, QString::fromLatin1(name), Pictures::Svg(QString::fromLatin1(picture), QSize(28, 28)));
        a->setGeometry(x, 5, 28, 28);
        // The arrows join the window's commands, as the tiles do.
        addCommand(a);
        return a;
    };
    cmdPrimo = arrow("cmdPrimo", "cmd_primo", 8);
    cmdIndietro = arrow("cmdIndietro", "cmd_indietro", 44);
    lblPosizione = new QLabel(box);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setGeometry(80, 5, 80, 28);
    // The position label sits between the back and forward arrows and is the one handed to the
    // protocol.
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFont(Fonts::Of(QStringLiteral("Arial"), 12, true));
    Pictures::TextColour(lblPosizione, QColor(0x1b, 0x3f, 0x73));
    clearsHint(lblPosizione);
    cmdAvanti = arrow("cmdAvanti", "cmd_avanti", 164);
    cmdUltimo = arrow("cmdUltimo", "cmd_ultimo", 200);

    cmdPrimo->setClick([this] { cmdPrimoClick(); });
    cmdIndietro->setClick([this] { cmdIndietroClick(); });
    cmdAvanti->setClick([this] { cmdAvantiClick(); });
    cmdUltimo->setClick([this] { cmdUltimoClick(); });
    setHint(cmdPrimo, QString::fromUtf8("Visualizza la prima scheda in archivio."));
    setHint(cmdIndietro, QString::fromUtf8("Visualizza la scheda precedente in archivio."));
    setHint(cmdAvanti, QString::fromUtf8("Visualizza la scheda successiva in archivio."));
    setHint(cmdUltimo, QString::fromUtf8("Visualizza l'ultima scheda in archivio."));
}

// Focus rectangles, the Return chain (also the tab order), digit-only fields and the
// texts cleaned at key release and on leaving.
void TfrmClienti::wireEdits()
{
    // Both province edits get the same list, from SchedaCliente::Province.
    for (TComboEdit* prov : {txtProvNasc, txtProvRes})
        prov->setItems(SchedaCliente::Province());

    TEdit* const chain[] = {
        txtCliente, txtDataNasc, txtComuneNasc, txtProvNasc, txtSesso, txtRecapito, txtIndirizzoRes,
        txtProvRes, txtComuneRes, txtCapRes, txtEstremi, txtTelCasa, txtTelUff, txtTelCel, txtFax,
        txtEmail, txtCodFisc, txtCarta, txtScadeCarta, txtPartitaIva, txtIban, txtDocumento,
        txtOccupazione, txtCivile, txtTitoli, txtProdotti, txtZona, txtQuestioni, txtNote,
    };
    constexpr int n = int(sizeof(chain) / sizeof(chain[0]));
    for (int i = 0; i < n; ++i) {
        TEdit* edit = chain[i];
        // The index wraps, so Return in txtNote goes back to txtCliente.
        TEdit* next = chain[(i + 1) % n];
        // Each edit's highlight is named eff plus its name after the first three characters, so
        // txtCliente gives effCliente; it reaches 4 px around the edit.
        QWidget* eff = Highlight::Behind(edit, QStringLiteral("eff") + edit->objectName().mid(3), 4);
        eff->setAttribute(Qt::WA_StyledBackground);
        eff->setStyleSheet(QStringLiteral(
            "background: #ffff00; border: 2px solid; border-radius: 3px;"
            " border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffff00, stop: 1 #ffffff);"));
        clearsHint(eff); // its rim around the field is background
        // Only txtCarta and txtPartitaIva are set digit-only; every other edit is set explicitly
        // to false.
        edit->setDigitsOnly(edit == txtCarta || edit == txtPartitaIva);
        edit->OnKeyDown = [next](int& key, QString& keyChar) {
            // Only Return is acted on; any other key passes through untouched.
            if (IsReturn(key)) {
                next->setFocus();
                key = 0;
                keyChar.clear();
            }
        };
    }
    QWidget* previous = txtCliente;
    for (int i = 1; i < n; ++i) {
        // The tab order puts chkRicontatta, which the Return chain leaves out, between
        // txtQuestioni and txtNote.
        if (chain[i] == txtNote) {
            setTabOrder(previous, chkRicontatta);
            previous = chkRicontatta;
        }
        setTabOrder(previous, chain[i]);
        previous = chain[i];
    }

    for (TEdit* e : {txtSesso, txtCapRes})
        UpperCaseAtKeyUp(e, false);
    TEdit* const upperCased[] = {txtCodFisc, txtIban, txtProvNasc, txtProvRes};
    for (TEdit* e : upperCased)
        UpperCaseAtKeyUp(e);
    txtIban->setPasteWithoutBlanks(true);
    TrimAtKeyUp(txtEmail);
    txtEmail->OnExit = [this] { txtEmail->replaceText(Text::Trim(txtEmail->text())); };
    for (TComboEdit* prov : {txtProvNasc, txtProvRes})
        prov->OnExit = [prov] { prov->replaceText(Text::UpperAZ(Text::Trim(prov->text()))); };
}

// ---------------------------------------------------------------------------------
// Card commands

void TfrmClienti::CaricaScheda(const char* record, qint64 n) { m_protocol->CaricaScheda(record, n); }

// The card commands only forward to the protocol built with the customer table and file.
void TfrmClienti::cmdNuovoClick() { m_protocol->Nuovo(); }
void TfrmClienti::cmdDuplicaClick() { m_protocol->Duplica(); }
void TfrmClienti::cmdSalvaClick() { m_protocol->Salva(); }
void TfrmClienti::cmdPrimoClick() { m_protocol->Primo(); }
void TfrmClienti::cmdIndietroClick() { m_protocol->Indietro(); }
void TfrmClienti::cmdAvantiClick() { m_protocol->Avanti(); }
void TfrmClienti::cmdUltimoClick() { m_protocol->Ultimo(); }
void TfrmClienti::cmdEsciClick() { Close(); }

// The dialog writes its result into the hidden labels; the card keeps it after Save.
void TfrmClienti::cmdFileClick() { OpenAttachments(this, QStringLiteral("clienti")); }

// The lists load a double-clicked customer through CaricaScheda.
void TfrmClienti::cmdTrovaClick() { ApriTrovaClienti(this, QStringLiteral("clienti")); }
void TfrmClienti::cmdRicontattaClick() { ApriRicontatta(this); }
void TfrmClienti::cmdEsportaClick() { ApriEsportaClienti(this); }

// The customer sheet of the fields as they stand, saved or not.
void TfrmClienti::cmdAnteprimaClick() { StampaCliente::Anteprima(this); }
void TfrmClienti::cmdStampaClick() { StampaCliente::Stampa(this); }
void TfrmClienti::cmdPDFClick() { StampaCliente::Pdf(this); }

void TfrmClienti::cmdGuidaClick()
{
    const HelpText help = TestiGuida::Clienti();
    ApriGuida(this, help.title, help.text());
}

void TfrmClienti::btnEmailClick()
{
    // The trimmed address goes after mailto:, and the whole text is put in double quotes before
    // TMisc::Open gets it.
    TMisc::Open(QStringLiteral("\"mailto:") + Text::Trim(txtEmail->text()) + QStringLiteral("\""));
}

// Each checker gets its edit's text trimmed, not as typed.
void TfrmClienti::btnCodFiscClick() { OpenFiscalCodeChecker(this, Text::Trim(txtCodFisc->text())); }
void TfrmClienti::btnPartitaIvaClick() { OpenVatChecker(this, Text::Trim(txtPartitaIva->text())); }
void TfrmClienti::btnCartaClick() { OpenCardChecker(this, Text::Trim(txtCarta->text())); }
void TfrmClienti::btnIbanClick() { OpenIbanChecker(this, Text::Trim(txtIban->text())); }

// ---------------------------------------------------------------------------------
// Showing and closing

void TfrmClienti::FormShow() { m_protocol->Nuovo(); }

void TfrmClienti::FormClose()
{
    // frmAvvio is shown again only when set; this window then hides.
    if (frmAvvio)
        frmAvvio->Show();
    Hide();
}
