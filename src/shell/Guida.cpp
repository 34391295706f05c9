/*
 * Builds the help window inside one container panel on a gradient background. It holds a framed
 * header picture, a red title, a read-only text area, a link to the PDF guide and a Chiudi button.
 * The text wraps at the widget width and breaks a word only when it cannot fit, so the horizontal
 * scroll bar stays off. ApriGuida fills the title and text on a fresh window, runs it modally and
 * deletes it.
 */
#include "shell/Guida.h"

#include "platform/Controls.h"
#include "platform/Misc.h"
#include "platform/Pictures.h"
#include "platform/core/Fonts.h"
#include "platform/core/ProgramFolder.h"
#include "shell/Link.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TfrmGuida* frmGuida = nullptr;

namespace {

} // namespace

TfrmGuida::TfrmGuida(QWidget* owner)
    : TForm(owner, Frame::FixedScreen, QSize(670, 572))
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    Pictures::FillGradient(this, QColor(Qt::white), QColor(0xBF, 0xD8, 0xEF));

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(14, 16, 642, 540);

    auto* header = new QFrame(panContainer);
    header->setObjectName(QStringLiteral("shpIntestazione"));
    header->setGeometry(0, 0, 642, 66);
    header->setStyleSheet(QStringLiteral("QFrame#shpIntestazione { background: white; border: 1px solid silver; }"));
    auto* headerPicture = new TPicture(header, QStringLiteral("imgIntestazione"),
                                       Pictures::Header(QStringLiteral("sym_guida"),
                                                        QStringLiteral("Guida all'utilizzo del software"),
                                                        QSize(626, 54)));
    headerPicture->move(8, 6);

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), panContainer);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(Fonts::Of(QStringLiteral("Arial"), 16, true));
    QPalette titlePalette = lblTitolo->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C));
    lblTitolo->setPalette(titlePalette);
    lblTitolo->setGeometry(8, 74, 626, 34);

    txtGuida = new QPlainTextEdit(panContainer);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setGeometry(8, 114, 625, 350);
    txtGuida->setFont(Fonts::Of(QStringLiteral("Verdana"), 12, true));
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtGuida->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtGuida->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    imgPDF = new TPicture(panContainer, QStringLiteral("imgPDF"),
                          Pictures::Svg(QStringLiteral("sym_pdf"), QSize(34, 40)));
    imgPDF->move(8, 484);
    // The link is a TPicture that carries text, styled by Link::Style and sized to that text
    // before it is placed.
    lnkWeb = new TPicture(panContainer, QStringLiteral("lnkWeb"));
    lnkWeb->setText(QStringLiteral("Visualizza guida in formato PDF"));
    Link::Style(lnkWeb);
    lnkWeb->adjustSize();
    // Centres the link text on the PDF picture: the picture sits at y 484 and is 40 high, so its
    // middle is at 504.
    lnkWeb->move(50, 504 - lnkWeb->height() / 2);
    // Both controls share the same three handlers, and those colour only lnkWeb, so pressing the
    // picture tints the text.
    for (TPicture* link : {imgPDF, lnkWeb}) {
        link->setClick([this] { lnkWebClick(); });
        link->OnMouseDown = [this] { lnkWebMouseDown(); };
        link->OnMouseUp = [this] { lnkWebMouseUp(); };
    }

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), panContainer);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setFont(Fonts::Of(QStringLiteral("Verdana"), 12, false));
    btnChiudi->setGeometry(522, 486, 112, 36);
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

void TfrmGuida::btnChiudiClick() { Close(); }

void TfrmGuida::lnkWebClick()
{
    // Resets the link colour, then opens Guida.pdf from the program folder, with the whole path
    // wrapped in double quotes.
    Link::SetColour(lnkWeb, Link::Normal());
    TMisc::Open(QStringLiteral("\"") + ProgramFolder::Path() + QStringLiteral("Guida.pdf\""));
}

void TfrmGuida::lnkWebMouseDown() { Link::SetColour(lnkWeb, Link::Pressed()); }

void TfrmGuida::lnkWebMouseUp() { Link::SetColour(lnkWeb, Link::Normal()); }

// Each call makes a new window, distinct from the registered frmGuida, and frees it once the modal
// loop returns.
void ApriGuida(QWidget* owner, const QString& title, const QString& text)
{
    auto* dlg = new TfrmGuida(owner);
    dlg->lblTitolo->setText(title);
    dlg->txtGuida->setPlainText(text);
    dlg->ShowModal();
    delete dlg;
}
