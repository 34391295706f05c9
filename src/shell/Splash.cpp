/*
 * Builds the credits window at a fixed size over its owner. It has a gradient background and a
 * container holding the credits picture, a web icon, the maker's shown web address as a link, and
 * a close button. Clicking the icon or the text opens the maker's web address, which comes from a
 * separate call from the text shown.
 */
#include "shell/Splash.h"

#include "platform/Controls.h"
#include "platform/Misc.h"
#include "platform/Pictures.h"
#include "shell/Link.h"
#include "shell/core/Maker.h"

#include <QPushButton>

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* owner)
    : TForm(owner, Frame::FixedOwner, QSize(661, 467))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Labrivo - realizzato da ") + Maker::Name());
    Pictures::FillGradient(this, QColor(0x35, 0x25, 0x25), QColor(Qt::white));

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(18, 12, 625, 440);

    imgCrediti = new TPicture(panContainer, QStringLiteral("imgCrediti"),
                              Pictures::Credits(QSize(625, 380), QStringLiteral("Labrivo"), Maker::Name(),
                                                Maker::WebShown()));
    imgCrediti->move(0, 0);

    imgWeb = new TPicture(panContainer, QStringLiteral("imgWeb"),
                          Pictures::Svg(QStringLiteral("sym_web"), QSize(34, 34)));
    imgWeb->move(0, 398);
    lnkWeb = new TPicture(panContainer, QStringLiteral("lnkWeb"));
    lnkWeb->setText(Maker::WebShown());
    Link::Style(lnkWeb);
    lnkWeb->adjustSize();
    // Centres the text on y = 415, the middle of the 34-pixel icon at y = 398 (398 + 17).
    // adjustSize runs first so that height() is the text's own height.
    lnkWeb->move(42, 415 - lnkWeb->height() / 2);
    // The icon shares the link's handlers, but every colour change goes only to lnkWeb.
    for (TPicture* link : {imgWeb, lnkWeb}) {
        link->setClick([this] { lnkWebClick(); });
        link->OnMouseDown = [this] { lnkWebMouseDown(); };
        link->OnMouseUp = [this] { lnkWebMouseUp(); };
    }

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), panContainer);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(12);
    btnChiudi->setFont(f);
    btnChiudi->setGeometry(513, 397, 112, 36);
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

void TfrmSplash::btnChiudiClick() { Close(); }

void TfrmSplash::lnkWebClick()
{
    // Restores the normal colour, because the press before this click turned the link orange.
    Link::SetColour(lnkWeb, Link::Normal());
    // Opens WebAddress, not the WebShown text displayed in lnkWeb, so the displayed text and the
    // target can differ.
    TMisc::Open(Maker::WebAddress());
}

void TfrmSplash::lnkWebMouseDown() { Link::SetColour(lnkWeb, Link::Pressed()); }

void TfrmSplash::lnkWebMouseUp() { Link::SetColour(lnkWeb, Link::Normal()); }
