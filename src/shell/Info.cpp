/*
 * Builds the about window at a fixed size: a gradient background, a white bordered header with a
 * picture, an envelope icon with the maker's contact address as an underlined link, and a close
 * button. The icon and the text share one set of click, press and release handlers. So both open
 * the same new e-mail message, and both recolour only the text link.
 */
#include "shell/Info.h"

#include "platform/Controls.h"
#include "platform/Misc.h"
#include "platform/Pictures.h"
#include "shell/Link.h"
#include "shell/core/Maker.h"

#include <QFrame>
#include <QPushButton>

TfrmInfo* frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget* owner)
    : TForm(owner, Frame::FixedScreen, QSize(473, 579))
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Labrivo"));
    Pictures::FillGradient(this, QColor(Qt::black), QColor(Qt::white));

    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("shpIntestazione"));
    header->setGeometry(12, 12, 449, 80);
    header->setStyleSheet(QStringLiteral("QFrame#shpIntestazione { background: white; border: 1px solid silver; }"));
    auto* headerPicture = new TPicture(header, QStringLiteral("imgIntestazione"),
                                       Pictures::Header(QStringLiteral("sym_info"),
                                                        QStringLiteral("Informazioni sul programma"),
                                                        QSize(433, 64)));
    headerPicture->move(8, 8);

    imgEmail = new TPicture(this, QStringLiteral("imgEmail"),
                            Pictures::Svg(QStringLiteral("sym_busta"), QSize(36, 32)));
    imgEmail->move(14, 528);
    lnkWeb = new TPicture(this, QStringLiteral("lnkWeb"));
    lnkWeb->setText(Maker::Contact());
    Link::Style(lnkWeb);
    lnkWeb->adjustSize();
    // Centres the text on y = 544, the middle of the 32-pixel icon at y = 528 (528 + 16).
    // adjustSize must run first so that height() is the text's own height.
    lnkWeb->move(58, 544 - lnkWeb->height() / 2);
    // Giving the icon the same handlers makes it act as part of the link; every colour change goes
    // to lnkWeb, never to the icon.
    for (TPicture* link : {imgEmail, lnkWeb}) {
        link->setClick([this] { lnkWebClick(); });
        link->OnMouseDown = [this] { lnkWebMouseDown(); };
        link->OnMouseUp = [this] { lnkWebMouseUp(); };
    }

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(12);
    btnChiudi->setFont(f);
    btnChiudi->setGeometry(349, 526, 112, 36);
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

void TfrmInfo::btnChiudiClick() { Close(); }

// A new message to the maker, subject and body filled in.
void TfrmInfo::lnkWebClick()
{
    // Restores the normal colour, because the press that led to this click turned the link orange.
    Link::SetColour(lnkWeb, Link::Normal());
    // The whole mailto address, with the preset subject and body, is wrapped in double quotes and
    // passed as one text.
    TMisc::Open(QStringLiteral("\"mailto:") + Maker::Contact()
                + QStringLiteral("?subject=Software Labrivo&body=Salve, desidererei avere le seguenti "
                                 "informazioni sul software in oggetto:\""));
}

void TfrmInfo::lnkWebMouseDown() { Link::SetColour(lnkWeb, Link::Pressed()); }

void TfrmInfo::lnkWebMouseUp() { Link::SetColour(lnkWeb, Link::Normal()); }
