/*
 * Builds and runs the analysis template card: a maximised window whose fixed-size panel holds a
 * command strip, the analysis name and sample type, and rows of parameter, method, unit and limit
 * split over two overlaid pages, the second starting at row index 15. The constructor builds the
 * widgets in a set order (toolbar, header, rows, status line, hidden attachment labels) and only
 * then creates the CardProtocol, which takes lblPosizione and txtAnalisi and so needs them to
 * exist. The protocol does the blanking, loading, saving, duplication and navigation over the
 * template table. The visible page lives in m_pagina, which showPage sets and the Return chain
 * reads. Showing the window starts a new card; closing it brings the launcher back.
 */
#include "templates/Parametri.h"

#include "common/CardProtocol.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/core/Fonts.h"
#include "platform/core/ProgramFolder.h"
#include "shell/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/Guida.h"
#include "shell/core/TestiGuida.h"
#include "templates/AnteprimaPar.h"
#include "templates/ExpParametri.h"
#include "templates/StampaPar.h"
#include "templates/TrovaParametri.h"
#include "templates/core/SchedaModello.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

TfrmParametri* frmParametri = nullptr;

namespace {

// The same blue as the top stop of ContainerStyle (#427aa8), so the window's own gradient and the
// container frame start from one colour.
const QColor TopBlue(0x42, 0x7A, 0xA8);
// Passed to Highlight::Background for the two header fields in wireEdits.
const QColor AliceBlue(0xF0, 0xF8, 0xFF);
// The fill of the four column heads on each row page.
const QColor RoyalBlue(0x41, 0x69, 0xE1);
// The fill of the status strip at the bottom of the panel.
const QColor InfoBlue(0x30, 0x30, 0xDD);

// The page size in design pixels; ContainerRect (8, 8, 977 × 675) leaves a margin of 10 on the
// right and 9 at the bottom inside it.
constexpr int PanelWidth = 995;
constexpr int PanelHeight = 692;
// The toolbar boxes run from y 16 to 73, and the commandStrip height ToolbarY + ToolbarHeight is
// that same 73; the header section starts below it at y 80.
constexpr int ToolbarY = 16;
constexpr int ToolbarHeight = 57;
// Pictures are centred in the 57-pixel band: (57 - 39) / 2 = 9 pixels from the box's top.
constexpr QSize PictureSize(37, 39);
// Picture buttons sit (57 - 32) / 2 = 12 pixels from the box's top, the integer division dropping
// the half pixel.
constexpr QSize ButtonSize(148, 32);
// The frame round everything, drawn again on the command strip above the page.
constexpr QRect ContainerRect(8, 8, 977, 675);
const QString ContainerStyle = QStringLiteral(
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #427aa8, stop:1 #ffffff); border: 1px solid #ffffff;");

// Design sizes are device-independent pixels: a "12-point" font is 12 pixels high.
QFont verdana(int pixels, bool bold)
{
    // The family and weight come from Fonts::Of; the pixel size set next replaces the 9 given
    // there, so only the pixels argument decides the height.
    QFont f = Fonts::Of(QStringLiteral("Verdana"), 9, bold);
    f.setPixelSize(pixels);
    return f;
}

// A caption lets the pointer through to the surface behind it.
QLabel* caption(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    // Clicks and hover pass to the widget underneath, so a caption placed over a frame never takes
    // them from it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// two(5) gives "05" and two(12) gives "12"; the width only pads, so a three-digit number would
// stay as it is.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

TfrmParametri::TfrmParametri(QWidget* owner)
    : TForm(owner, Frame::Maximised)
{
    setObjectName(QStringLiteral("frmParametri"));
    setWindowTitle(QStringLiteral(" Labrivo - Modelli di analisi"));
    setFont(verdana(12, false));
    Pictures::FillGradient(this, TopBlue, QColor(Qt::white));
    // Set before the fixed page is made; the panel itself keeps PanelWidth × PanelHeight whatever
    // the window's size.
    resize(1016, 713);
    // Fixed positions: the panel scrolls on a small screen and sits centred on a large one.
    QWidget* page = fixedPage(QSize(PanelWidth, PanelHeight));
    clearsHint(page);
    clearsHint(page->parentWidget());

    panContainer = new QWidget(page);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // The container fills the fixed page exactly, so every design coordinate below is also a page
    // coordinate.
    panContainer->setGeometry(0, 0, PanelWidth, PanelHeight);
    clearsHint(panContainer);
    shpContainer = StyledFrame(panContainer, QStringLiteral("shpContainer"), ContainerRect, ContainerStyle);
    clearsHint(shpContainer);

    // The order matters: buildToolbar creates lblPosizione, which the protocol below takes;
    // buildHeader creates shpSezione01, which buildRows uses both as parent and as the origin for
    // its coordinates.
    buildToolbar();
    buildHeader();
    buildRows();

    // Same x and width as the section frame (16, 962), and 8 pixels below its bottom edge at 80 +
    // 554 = 634.
    shpInfo = StyledFrame(panContainer, QStringLiteral("shpInfo"), QRect(16, 642, 962, 32),
                        QStringLiteral("background: %1;").arg(InfoBlue.name()));
    panInfo = new QLabel(QString::fromUtf8("Pronto per archiviare una nuova scheda..."), shpInfo);
    setStatusText(panInfo);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    QFont tahoma = Fonts::Of(QStringLiteral("Tahoma"), 9);
    tahoma.setPixelSize(12);
    panInfo->setFont(tahoma);
    Pictures::TextColour(panInfo, Qt::white);
    panInfo->setIndent(10);
    // The label fills the strip, with the text set 10 pixels in from its left edge.
    panInfo->setGeometry(0, 0, shpInfo->width(), shpInfo->height());

    // Never shown: the three file and three description labels carry the card's attachments
    // between the attachment dialog and the card.
    lblFile01 = HiddenLabel(panContainer, QStringLiteral("lblFile01"));
    lblFile02 = HiddenLabel(panContainer, QStringLiteral("lblFile02"));
    lblFile03 = HiddenLabel(panContainer, QStringLiteral("lblFile03"));
    lblDesc01 = HiddenLabel(panContainer, QStringLiteral("lblDesc01"));
    lblDesc02 = HiddenLabel(panContainer, QStringLiteral("lblDesc02"));
    lblDesc03 = HiddenLabel(panContainer, QStringLiteral("lblDesc03"));

    // The archive path is given as a lambda, so ProgramFolder::File is called again each time the
    // protocol invokes it rather than once here.
    m_protocol = std::make_unique<CardProtocol>(this, SchedaModello::Table(), lblPosizione,
                                                [] { return ProgramFolder::File(SchedaModello::FileName()); });
    // Analysis name and sample type are the two required fields, each paired with its own message
    // from SchedaModello.
    m_protocol->setMandatory({{QStringLiteral("txtAnalisi"), SchedaModello::NomeMancante(), nullptr},
                              {QStringLiteral("txtCampione"), SchedaModello::CampioneMancante(), nullptr}});
    m_protocol->setFirstField(txtAnalisi);
    // Before the protocol shows a field, the page holding it is made visible; the header fields
    // lie on neither page, so for them the current page stays as it is.
    m_protocol->setReveal([this](QWidget* w) {
        if (panPag02->isAncestorOf(w))
            showPage(2);
        else if (panPag01->isAncestorOf(w))
            showPage(1);
    });
    m_protocol->setDuplicateErrorAsWarning(true);
    m_protocol->setAttachmentControls(CardProtocol::AttachmentLabels());

    // Wired only now, after every edit on both pages exists, since the Return handlers and the tab
    // chain reach into all the row arrays.
    wireEdits();
    setMouseTracking(true);
    // Last in the constructor, because FormCreate uses the protocol created above.
    FormCreate();
}

TfrmParametri::~TfrmParametri() = default;

// Runs once the protocol and every named edit exist, so the limits cover the header and all rows.
void TfrmParametri::FormCreate() { m_protocol->applyMaxLengths(); }

// ---------------------------------------------------------------------------------
// Building the window

QFrame* TfrmParametri::toolbarBox(const QString& name, int x, int width)
{
    // x is in the strip's coordinates; every box shares the toolbar band's y and height.
    QFrame* box = StyledFrame(m_toolbar, name, QRect(x, ToolbarY, width, ToolbarHeight),
                            QStringLiteral("background: #ffffff; border: 1px solid #c9d8e8; border-radius: 4px;"));
    clearsHint(box);
    return box;
}

TPicture* TfrmParametri::picture(QFrame* box, const QString& name, const QString& svg, int x)
{
    auto* pic = new TPicture(box, name, Pictures::Svg(svg, PictureSize));
    // x is given in strip coordinates, like the boxes, and subtracting box->x() makes it
    // box-relative: cmdNuovo at 21 in shpNuovo at 16 lands 5 pixels in.
    pic->setGeometry(x - box->x(), (ToolbarHeight - PictureSize.height()) / 2, PictureSize.width(),
                     PictureSize.height());
    // An empty click until buildToolbar's command loop sets the real one.
    pic->setClick([] {});
    return pic;
}

// A picture button: its picture at the left of a rounded face, its words beside it.
TPicture* TfrmParametri::pictureButton(QFrame* box, const QString& name, const QString& svg, const QString& words,
                                       int x)
{
    auto* button = new TPicture(box, name);
    // Placed like picture: cmdFile at 200 in shpStampa at 193 sits 7 pixels in, and 12 pixels
    // down.
    button->setGeometry(x - box->x(), (ToolbarHeight - ButtonSize.height()) / 2, ButtonSize.width(),
                        ButtonSize.height());
    // Without this attribute the widget gets no hover events, and the :hover rule in the style
    // sheet below would never apply.
    button->setAttribute(Qt::WA_Hover);
    button->setStyleSheet(QStringLiteral("TPicture { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                         "stop:0 #ffffff, stop:1 #dfe8f2); border: 1px solid #9db7d5; "
                                         "border-radius: 5px; } TPicture:hover { background: #e3eefb; }"));
    auto* icon = new QLabel(button);
    icon->setPixmap(Pictures::Svg(svg, QSize(26, 26)));
    icon->setGeometry(8, 3, 26, 26);
    icon->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // The icon and the words let the pointer through, so a click anywhere on the face reaches the
    // button.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* word = new QLabel(words, button);
    word->setFont(verdana(12, true));
    word->setStyleSheet(QStringLiteral("color: #1b3f73; background: transparent; border: none;"));
    // The words start at 40, just past the 26-pixel icon at x 8, and take 148 - 44 = 104 pixels.
    word->setGeometry(40, 0, ButtonSize.width() - 44, ButtonSize.height());
    word->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setClick([] {});
    return button;
}

void TfrmParametri::buildToolbar()
{
    // The commands stay put above the page as it scrolls, on the top of the container
    // frame drawn again behind them.
    m_toolbar = commandStrip(StripEdge::Top, ToolbarY + ToolbarHeight);
    // Drawn with the container's own rectangle and style, so the strip's background lines up with
    // the frame below as the page scrolls under it.
    clearsHint(StyledFrame(m_toolbar, QStringLiteral("shpContainerAlto"), ContainerRect, ContainerStyle));
    shpNuovo = toolbarBox(QStringLiteral("shpNuovo"), 16, 172);
    // The four pictures step by 42, a 37-pixel picture and a 5-pixel gap, filling shpNuovo from 16
    // to 188.
    cmdNuovo = picture(shpNuovo, QStringLiteral("cmdNuovo"), QStringLiteral("cmd_nuovo"), 21);
    cmdDuplica = picture(shpNuovo, QStringLiteral("cmdDuplica"), QStringLiteral("cmd_duplica"), 63);
    cmdSalva = picture(shpNuovo, QStringLiteral("cmdSalva"), QStringLiteral("cmd_salva"), 105);
    cmdTrova = picture(shpNuovo, QStringLiteral("cmdTrova"), QStringLiteral("cmd_trova"), 147);

    shpStampa = toolbarBox(QStringLiteral("shpStampa"), 193, 162);
    cmdFile = pictureButton(shpStampa, QStringLiteral("cmdFile"), QStringLiteral("cmd_allega"),
                            QStringLiteral("Allega file"), 200);

    shpAnteprima = toolbarBox(QStringLiteral("shpAnteprima"), 361, 205);
    cmdAnteprima = picture(shpAnteprima, QStringLiteral("cmdAnteprima"), QStringLiteral("cmd_anteprima"), 368);
    cmdStampa = pictureButton(shpAnteprima, QStringLiteral("cmdStampa"), QStringLiteral("cmd_stampa"),
                              QStringLiteral("Stampa"), 411);

    shpRecord = toolbarBox(QStringLiteral("shpRecord"), 572, 248);
    cmdPrimo = picture(shpRecord, QStringLiteral("cmdPrimo"), QStringLiteral("cmd_primo"), 579);
    cmdIndietro = picture(shpRecord, QStringLiteral("cmdIndietro"), QStringLiteral("cmd_indietro"), 621);
    lblPosizione = new QLabel(shpRecord);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    // Between cmdIndietro (621 to 658) and cmdAvanti at 735, and centred in the band: (57 - 24) /
    // 2 = 16.
    lblPosizione->setGeometry(663 - shpRecord->x(), (ToolbarHeight - 24) / 2, 67, 24);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setFont(verdana(14, true));
    Pictures::TextColour(lblPosizione, QColor(0x1b, 0x3f, 0x73));
    lblPosizione->setAttribute(Qt::WA_TransparentForMouseEvents);
    cmdAvanti = picture(shpRecord, QStringLiteral("cmdAvanti"), QStringLiteral("cmd_avanti"), 735);
    cmdUltimo = picture(shpRecord, QStringLiteral("cmdUltimo"), QStringLiteral("cmd_ultimo"), 777);

    shpRiepiloghi = toolbarBox(QStringLiteral("shpRiepiloghi"), 826, 52);
    cmdEsporta = picture(shpRiepiloghi, QStringLiteral("cmdEsporta"), QStringLiteral("cmd_esporta"), 833);

    shpEsci = toolbarBox(QStringLiteral("shpEsci"), 884, 93);
    cmdGuida = picture(shpEsci, QStringLiteral("cmdGuida"), QStringLiteral("cmd_guida"), 891);
    cmdEsci = picture(shpEsci, QStringLiteral("cmdEsci"), QStringLiteral("cmd_esci"), 933);

    // Member pointers let one loop register, wire and hint every command in the same way.
    struct Command {
        TPicture* TfrmParametri::*picture;
        void (TfrmParametri::*click)();
        const char* hint;
    };
    const Command commands[] = {
        {&TfrmParametri::cmdNuovo, &TfrmParametri::cmdNuovoClick,
         "Prepara la schermata per l'inserimento di una nuova scheda."},
        {&TfrmParametri::cmdDuplica, &TfrmParametri::cmdDuplicaClick,
         "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {&TfrmParametri::cmdSalva, &TfrmParametri::cmdSalvaClick, "Salva la scheda corrente in archivio."},
        {&TfrmParametri::cmdTrova, &TfrmParametri::cmdTrovaClick, "Trova una scheda in archivio."},
        {&TfrmParametri::cmdFile, &TfrmParametri::cmdFileClick, "Allega file alla scheda corrente."},
        {&TfrmParametri::cmdAnteprima, &TfrmParametri::cmdAnteprimaClick,
         "Visualizza l'anteprima di stampa della scheda corrente."},
        {&TfrmParametri::cmdStampa, &TfrmParametri::cmdStampaClick, "Stampa la scheda corrente."},
        {&TfrmParametri::cmdPrimo, &TfrmParametri::cmdPrimoClick, "Visualizza la prima scheda in archivio."},
        {&TfrmParametri::cmdIndietro, &TfrmParametri::cmdIndietroClick,
         "Visualizza la scheda precedente in archivio."},
        {&TfrmParametri::cmdAvanti, &TfrmParametri::cmdAvantiClick, "Visualizza la scheda successiva in archivio."},
        {&TfrmParametri::cmdUltimo, &TfrmParametri::cmdUltimoClick, "Visualizza l'ultima scheda in archivio."},
        {&TfrmParametri::cmdEsporta, &TfrmParametri::cmdEsportaClick,
         "Esporta l'archivio in un file di Microsoft Excel."},
        {&TfrmParametri::cmdGuida, &TfrmParametri::cmdGuidaClick, "Visualizza la guida in linea."},
        {&TfrmParametri::cmdEsci, &TfrmParametri::cmdEsciClick, "Esci da questa schermata di lavoro."},
    };
    for (const Command& c : commands) {
        // Reads this window's picture through the stored member pointer; every pointer is already
        // set by the code above.
        TPicture* pic = this->*c.picture;
        addCommand(pic);
        const auto click = c.click;
        // The method pointer is copied into the lambda because c refers into the local table,
        // which is gone when the click fires; this is captured so the call lands on this window.
        pic->setClick([this, click] { (this->*click)(); });
        setHint(pic, QString::fromUtf8(c.hint));
    }
}

void TfrmParametri::buildHeader()
{
    shpSezione01 = StyledFrame(panContainer, QStringLiteral("shpSezione01"), QRect(16, 80, 962, 554),
                             QStringLiteral("background: #ffffff; border: 1px solid #c9d8e8;"));
    clearsHint(shpSezione01);
    // Positions are the panel's; the controls lie on the content rectangle.
    const QPoint origin = shpSezione01->pos();
    // Design positions are the panel's, and the controls' parent is the section frame at (16, 80):
    // txtAnalisi at (80, 109) becomes (64, 29) inside it.
    auto at = [origin](int x, int y, int w, int h) { return QRect(QPoint(x, y) - origin, QSize(w, h)); };

    const QFont captionFont = verdana(12, true);
    icoCodice = new TPicture(shpSezione01, QStringLiteral("icoCodice"),
                             Pictures::Svg(QStringLiteral("modelli_analisi"), QSize(40, 40)));
    icoCodice->setGeometry(at(34, 92, 40, 40));
    titCampo01 = caption(shpSezione01, QStringLiteral("titCampo01"), QStringLiteral("Nome analisi:"),
                         at(80, 89, 244, 18));
    titCampo01->setFont(captionFont);
    txtAnalisi = new TEdit(shpSezione01, QStringLiteral("txtAnalisi"));
    txtAnalisi->setGeometry(at(80, 109, 244, 26));

    icoCampione = new TPicture(shpSezione01, QStringLiteral("icoCampione"),
                               Pictures::Svg(QStringLiteral("modelli_campione"), QSize(40, 40)));
    icoCampione->setGeometry(at(346, 92, 40, 40));
    titCampo02 = caption(shpSezione01, QStringLiteral("titCampo02"), QStringLiteral("Tipo campione:"),
                         at(392, 89, 578, 18));
    titCampo02->setFont(captionFont);
    txtCampione = new TEdit(shpSezione01, QStringLiteral("txtCampione"));
    txtCampione->setGeometry(at(392, 109, 578, 26));

    for (TEdit* e : {txtAnalisi, txtCampione})
        e->setFont(verdana(12, true));
}

void TfrmParametri::buildPage(QWidget* page, int firstRow, int firstTitle)
{
    struct Column {
        const char* head;
        int x;
        int w;
    };
    const Column columns[] = {{"PARAMETRO", 8, 284}, {"METODO DI PROVA", 298, 400}, {"U.M.", 704, 106},
                              {"LIMITE", 816, 106}};
    for (int c = 0; c < 4; ++c) {
        // firstTitle numbers the head frames, so page one makes shpTitolo01 to 04 and page two
        // shpTitolo05 to 08.
        const QString n = two(firstTitle + c);
        QFrame* head = StyledFrame(page, QStringLiteral("shpTitolo") + n, QRect(columns[c].x, 8, columns[c].w, 24),
                                 QStringLiteral("background: %1;").arg(RoyalBlue.name()));
        clearsHint(head);
        // Offset by 2 because titCampo01 and titCampo02 are the header captions: page one's heads
        // become titCampo03 to 06, page two's titCampo07 to 10.
        QLabel* title = caption(head, QStringLiteral("titCampo") + two(firstTitle + 2 + c),
                                QString::fromLatin1(columns[c].head), head->rect());
        title->setAlignment(Qt::AlignCenter);
        title->setFont(verdana(12, true));
        Pictures::TextColour(title, Qt::white);
    }
    const QFont font = verdana(12, true);
    for (int k = 0; k < SchedaModello::RighePerPagina; ++k) {
        // r is the row's index across both pages, while names are 1-based: index 15, the first row
        // of page two, gives txtParametro16.
        const int r = firstRow + k;
        const QString nn = two(r + 1);
        // Rows step 26 pixels from y 38: row k = 14 sits at 402 and ends at 424, inside the
        // 433-pixel page.
        const int y = 38 + 26 * k;
        // Pointers into the four arrays let one inner loop create each row's cells and store them
        // in column order.
        TEdit** cells[] = {&txtParametro[r], &txtMetodo[r], &txtUM[r], &txtLimite[r]};
        const char* prefixes[] = {"txtParametro", "txtMetodo", "txtUM", "txtLimite"};
        for (int c = 0; c < 4; ++c) {
            auto* edit = new TEdit(page, QString::fromLatin1(prefixes[c]) + nn);
            edit->setGeometry(columns[c].x, y, columns[c].w, 22);
            edit->setFont(font);
            // Only the unit and limit columns, c = 2 and 3, centre their text.
            if (c >= 2)
                edit->setAlignment(Qt::AlignCenter);
            *cells[c] = edit;
        }
    }
}

void TfrmParametri::buildRows()
{
    panParametri = new QWidget(shpSezione01);
    panParametri->setObjectName(QStringLiteral("panParametri"));
    // The panel's design position (24, 142) less the section's origin gives (8, 62) inside it.
    panParametri->setGeometry(QRect(QPoint(24, 142) - shpSezione01->pos(), QSize(946, 484)));
    clearsHint(panParametri);

    panPag01 = new QWidget(panParametri);
    panPag01->setObjectName(QStringLiteral("panPag01"));
    // Both pages share one rectangle and lie on top of each other; showPage decides which one is
    // visible.
    panPag01->setGeometry(8, 8, 930, 433);
    clearsHint(panPag01);
    buildPage(panPag01, 0, 1);
    panPag02 = new QWidget(panParametri);
    panPag02->setObjectName(QStringLiteral("panPag02"));
    panPag02->setGeometry(8, 8, 930, 433);
    clearsHint(panPag02);
    // Rows from index 15 on, with head numbering from 5 so its names follow on from page one's.
    buildPage(panPag02, 15, 5);
    // Page one is shown first, so page two starts hidden and, below, Indietro starts disabled.
    panPag02->hide();

    btnIndietro = new QPushButton(QStringLiteral("<<  Indietro"), panParametri);
    btnIndietro->setObjectName(QStringLiteral("btnIndietro"));
    btnIndietro->setGeometry(8, 450, 125, 25);
    btnIndietro->setEnabled(false);
    lblPag = caption(panParametri, QStringLiteral("lblPag"), QStringLiteral("pag. 1 / 2"), QRect(144, 450, 658, 25));
    lblPag->setAlignment(Qt::AlignCenter);
    lblPag->setFont(verdana(12, true));
    Pictures::TextColour(lblPag, QColor(0xa5, 0x2a, 0x2a));
    btnAvanti = new QPushButton(QStringLiteral("Avanti  >>"), panParametri);
    btnAvanti->setObjectName(QStringLiteral("btnAvanti"));
    btnAvanti->setGeometry(813, 450, 125, 25);
    for (QPushButton* b : {btnIndietro, btnAvanti}) {
        b->setFont(verdana(12, true));
        b->setCursor(Qt::PointingHandCursor);
    }
    connect(btnAvanti, &QPushButton::clicked, this, [this] { btnAvantiClick(); });
    connect(btnIndietro, &QPushButton::clicked, this, [this] { btnIndietroClick(); });
    setHint(btnIndietro, QStringLiteral("Visualizza la pagina precedente."));
    setHint(btnAvanti, QStringLiteral("Visualizza la pagina successiva."));
}

// The highlight of the two header fields, the Return chain and the tab order.
void TfrmParametri::wireEdits()
{
    Highlight::Background(txtAnalisi, AliceBlue);
    Highlight::Background(txtCampione, AliceBlue);
    // Return in the name moves to the sample; swallowing the key keeps it from being handled any
    // further.
    txtAnalisi->OnKeyDown = [this](int& key, QString& keyChar) {
        if (IsReturn(key)) {
            txtCampione->setFocus();
            SwallowKey(key, keyChar);
        }
    };
    txtCampione->OnKeyDown = [this](int& key, QString& keyChar) {
        if (IsReturn(key)) {
            (m_pagina == 2 ? txtParametro[15] : txtParametro[0])->setFocus();
            SwallowKey(key, keyChar);
        }
    };
    // The chain ends at the first row: Return in a row keeps the focus and presses nothing.
    for (int r = 0; r < SchedaModello::Righe; ++r) {
        for (TEdit* e : {txtParametro[r], txtMetodo[r], txtUM[r], txtLimite[r]}) {
            e->OnKeyDown = [](int& key, QString& keyChar) {
                if (IsReturn(key))
                    SwallowKey(key, keyChar);
            };
        }
    }

    // Name, sample, the two page buttons, then the rows top to bottom, left to right;
    // the hidden page's rows are skipped.
    QWidget* previous = txtAnalisi;
    // previous is captured by reference, so each call links the last widget to the next and then
    // moves on: name, sample, Indietro, Avanti, then each row's four cells.
    auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    chain(txtCampione);
    chain(btnIndietro);
    chain(btnAvanti);
    for (int r = 0; r < SchedaModello::Righe; ++r) {
        chain(txtParametro[r]);
        chain(txtMetodo[r]);
        chain(txtUM[r]);
        chain(txtLimite[r]);
    }
}

// ---------------------------------------------------------------------------------
// Pages

void TfrmParametri::showPage(int page)
{
    m_pagina = page;
    // Page 1 shows the first panel and enables only Avanti; page 2 shows the second and enables
    // only Indietro.
    panPag01->setVisible(page == 1);
    panPag02->setVisible(page == 2);
    lblPag->setText(page == 1 ? QStringLiteral("pag. 1 / 2") : QStringLiteral("pag. 2 / 2"));
    btnAvanti->setEnabled(page == 1);
    btnIndietro->setEnabled(page == 2);
}

void TfrmParametri::btnAvantiClick()
{
    showPage(2);
    // Index 15 is the first row on page two.
    txtParametro[15]->setFocus();
}

void TfrmParametri::btnIndietroClick()
{
    showPage(1);
    txtParametro[0]->setFocus();
}

// ---------------------------------------------------------------------------------
// Card commands

void TfrmParametri::subNuovoRecord()
{
    // The card is blanked before the page goes back to one, and the name gets the focus because it
    // is the first required field.
    m_protocol->Blank();
    showPage(1);
    txtAnalisi->setFocus();
}

// Hands the record and its number straight to the protocol, which fills the controls.
void TfrmParametri::CaricaScheda(const char* record, qint64 n) { m_protocol->CaricaScheda(record, n); }

void TfrmParametri::cmdNuovoClick() { subNuovoRecord(); }
void TfrmParametri::cmdDuplicaClick() { m_protocol->Duplica(); }
void TfrmParametri::cmdSalvaClick() { m_protocol->Salva(); }
void TfrmParametri::cmdPrimoClick() { m_protocol->Primo(); }
void TfrmParametri::cmdIndietroClick() { m_protocol->Indietro(); }
void TfrmParametri::cmdAvantiClick() { m_protocol->Avanti(); }
void TfrmParametri::cmdUltimoClick() { m_protocol->Ultimo(); }
// Only asks the window to close; FormClose below shows the launcher again and hides this window.
void TfrmParametri::cmdEsciClick() { Close(); }

// The dialog writes its result into the hidden labels; the card keeps it after Save.
void TfrmParametri::cmdFileClick() { OpenAttachments(this, QStringLiteral("parametri")); }

// Opened with this window as owner.
void TfrmParametri::cmdTrovaClick() { ApriTrovaParametri(this); }

void TfrmParametri::cmdAnteprimaClick() { ApriAnteprimaPar(this); }
void TfrmParametri::cmdStampaClick() { ApriStampaPar(this); }
void TfrmParametri::cmdEsportaClick() { ApriEsportaParametri(this); }

void TfrmParametri::cmdGuidaClick()
{
    // The title and the paragraphs joined by HelpText::text, the templates slice of the launcher's
    // help.
    const HelpText help = TestiGuida::Modelli();
    ApriGuida(this, help.title, help.text());
}

// ---------------------------------------------------------------------------------
// Showing and closing

void TfrmParametri::FormShow() { subNuovoRecord(); }

void TfrmParametri::FormClose()
{
    // The launcher comes back only when it exists; this window is hidden rather than deleted, so
    // it and its protocol stay alive for the next visit.
    if (frmAvvio)
        frmAvvio->Show();
    Hide();
}
