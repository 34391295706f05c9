/*
 * Shows a small dialog that sets the number from which new documents are numbered and whether the
 * calendar year follows that number, both kept in the numbering section of the settings file.
 * ApriNumerazione creates it, tags it "rapporti" in the hidden lblMemory, shows it modally and
 * deletes it. FormShow and the Apply button read and write the two values only under that tag. The
 * start field passes through Numerazione::NormalizzaInizio whenever it loses the focus and again
 * on Apply, so the value shown and the value stored agree.
 */
#include "reports/Numerazione.h"

#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/core/Fonts.h"
#include "platform/core/KeyValueFile.h"
#include "platform/core/Text.h"
#include "platform/core/WholeFile.h"
#include "reports/SettingsFile.h"
#include "reports/core/Impostazioni.h"
#include "reports/core/Numerazione.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TfrmNumerazione* frmNumerazione = nullptr;

namespace {

// At most five digits can be typed or pasted, so the largest start number that can be entered is
// 99999.
const int kMaxCifre = 5;

// A white panel with a styled frame; it groups one part of the dialog and is the parent of that
// part's controls.
QFrame* box(QWidget* parent, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, Qt::white);
    frame->setPalette(p);
    frame->setGeometry(geometry);
    return frame;
}

// One line of a bullet paragraph; the first line of a paragraph carries the bullet.
void line(QWidget* parent, const QString& text, int y, const QColor& colour, bool bullet = false)
{
    // The colour goes into a copy of the parent's palette as the text colour, and each label
    // created below uses that palette.
    QPalette p = parent->palette();
    p.setColor(QPalette::WindowText, colour);
    auto add = [&](const QString& t, const QRect& geometry) {
        auto* l = new QLabel(t, parent);
        l->setFont(Fonts::Of(QStringLiteral("Verdana"), 9, false));
        l->setPalette(p);
        l->setGeometry(geometry);
    };
    // The bullet sits in a 12-pixel column at x 92, just right of the 56-pixel icon placed at x
    // 16. The text starts at 106, so lines passed without a bullet line up under the first one.
    if (bullet)
        add(QString(QChar(0x2022)), QRect(92, y, 12, 17));
    add(text, QRect(106, y, 290, 17));
}

bool isRapporti(const QLabel* memory)
{
    // Compares the trimmed text of the hidden tag, so surrounding spaces do not stop it from
    // matching "rapporti".
    return Text::Trim(memory->text()) == QLatin1String("rapporti");
}

} // namespace

TfrmNumerazione::TfrmNumerazione(QWidget* owner)
    : TForm(owner, Frame::FixedOwner, QSize(420, 373))
{
    setObjectName(QStringLiteral("frmNumerazione"));
    setWindowTitle(QStringLiteral(" Impostazione inizio numerazione"));

    // The three boxes are stacked: the explanation from y 10 to 160, the start number from 168 to
    // 258 and the year option from 266 to 318. The buttons sit below at y 330 in the
    // 373-pixel-high window.
    QFrame* top = box(this, QRect(10, 10, 400, 150));
    auto* info = new TPicture(top, QStringLiteral("infoPicture"),
                              Pictures::Svg(QStringLiteral("sym_info"), QSize(56, 56)));
    info->move(16, 16);
    const QColor normal(Qt::black);
    const QColor firebrick(0xB2, 0x22, 0x22);
    // The lines of a paragraph are 17 pixels apart, the label height. The warning paragraph starts
    // at 76 after a gap and is drawn in firebrick.
    line(top, QStringLiteral("Utilizzare la presente funzione se si vuole"), 12, normal, true);
    line(top, QStringLiteral("far partire la numerazione automatica dei"), 29, normal);
    line(top, QStringLiteral("documenti da un numero superiore a 1."), 46, normal);
    line(top, QStringLiteral("Attenzione: per sfruttare la numerazione"), 76, firebrick, true);
    line(top, QStringLiteral("automatica bisogna premere il pulsante"), 93, firebrick);
    line(top, QStringLiteral("Nuovo prima di compilare il documento."), 110, firebrick);

    QFrame* middle = box(this, QRect(10, 168, 400, 90));
    auto* hand = new TPicture(middle, QStringLiteral("handPicture"),
                              Pictures::Svg(QStringLiteral("mano"), QSize(56, 56)));
    hand->move(16, 17);
    auto* group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), middle);
    group->setGeometry(92, 8, 290, 72);
    txtInizio = new TEdit(group, QStringLiteral("txtInizio"));
    txtInizio->setFont(Fonts::Of(QStringLiteral("Arial"), 12, true));
    txtInizio->setAlignment(Qt::AlignCenter);
    // Stays until FormShow loads a stored value; 1 is also the fallback when the field would be
    // empty.
    txtInizio->setText(QStringLiteral("1"));
    txtInizio->setGeometry(95, 30, 100, 28);
    effInizio = Highlight::Behind(txtInizio, QStringLiteral("effInizio"));
    // Leaving the field replaces the typed text with its normalised form through txtInizioExit.
    txtInizio->OnExit = [this] { txtInizioExit(); };
    txtInizio->OnKeyDown = [this](int& key, QString& keyChar) { txtInizioKeyDown(key, keyChar); };

    QFrame* bottom = box(this, QRect(10, 266, 400, 52));
    chkTipo = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"),
                            bottom);
    chkTipo->setObjectName(QStringLiteral("chkTipo"));
    chkTipo->setFont(Fonts::Of(QStringLiteral("Verdana"), 8, false)); // the whole sentence fits
    chkTipo->setGeometry(8, 14, 388, 24);

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(10, 330, 150, 32);
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });

    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnApplica->setGeometry(260, 330, 150, 32);
    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });

    // Created empty. Without the "rapporti" tag that ApriNumerazione sets, FormShow loads nothing
    // and Apply writes nothing to the numbering section.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // The tab order follows the layout from the start field down to Apply.
    setTabOrder(txtInizio, chkTipo);
    setTabOrder(chkTipo, btnAnnulla);
    setTabOrder(btnAnnulla, btnApplica);
    FormCreate();
}

void TfrmNumerazione::FormCreate()
{
    // Typing and pasting stop at five characters; a longer value stored in the
    // settings file is shown whole.
    txtInizio->setTypedLimit(kMaxCifre);
    txtInizio->setDigitsOnly(true);
}

void TfrmNumerazione::FormShow()
{
    KeyValueFile ini;
    // An unreadable file is neither shown nor written back over.
    if (SettingsFile::Load(ini)) {
        // Values are loaded only for the "rapporti" caller. The check box is ticked only for the
        // exact stored text "Sì", so "No" or any other text leaves it clear.
        if (isRapporti(lblMemory)) {
            setInizio(ini.readString(Impostazioni::SezioneNumerazione(), Impostazioni::ChiaveInizio()));
            chkTipo->setChecked(ini.readString(Impostazioni::SezioneNumerazione(), Impostazioni::ChiaveAnnoSolare())
                                == QString::fromUtf8("Sì"));
        }
        ini.save(); // a failed rewrite of what was only read changes nothing
    }
    // Also runs when the settings could not be read. A blank stored start value falls back to 1,
    // so the field never opens empty.
    if (Text::Trim(txtInizio->text()).isEmpty())
        setInizio(QStringLiteral("1"));
    txtInizio->setFocus();
}

// The single place that puts a start number into the field; it is used for loaded, normalised and
// default values alike.
void TfrmNumerazione::setInizio(const QString& text) { txtInizio->setValue(text); }

// The text from Numerazione::NormalizzaInizio replaces whatever was typed.
void TfrmNumerazione::txtInizioExit() { setInizio(Numerazione::NormalizzaInizio(txtInizio->text())); }

void TfrmNumerazione::txtInizioKeyDown(int& key, QString& keyChar)
{
    // Return or Enter moves the focus to Apply; clearing key and keyChar keeps the keystroke out
    // of the field.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        btnApplica->setFocus();
        key = 0;
        keyChar.clear();
    }
}

void TfrmNumerazione::btnApplicaClick()
{
    // The field normalises when it loses the focus; a click that leaves the focus
    // where it was must store the same value.
    txtInizioExit();
    // A file that cannot be read is not written over (its other sections would be lost);
    // either failure is told, and the dialog stays open.
    KeyValueFile ini;
    if (!SettingsFile::Load(ini, true, WholeFile::ErroreScrittura(Impostazioni::FileName())))
        return;
    // The start number is stored trimmed and the flag as "Sì" or "No", the same text FormShow
    // compares against. Without the tag, the file is only saved back as it was read.
    if (isRapporti(lblMemory)) {
        ini.writeString(Impostazioni::SezioneNumerazione(), Impostazioni::ChiaveInizio(),
                        Text::Trim(txtInizio->text()));
        ini.writeString(Impostazioni::SezioneNumerazione(), Impostazioni::ChiaveAnnoSolare(),
                        chkTipo->isChecked() ? QString::fromUtf8("Sì") : QStringLiteral("No"));
    }
    // The dialog closes only after a successful save, so a failed write leaves the user's input on
    // screen for another try or Cancel.
    if (!ini.save()) {
        Msg::Error(WholeFile::ErroreScrittura(Impostazioni::FileName()));
        return;
    }
    Close();
}

void TfrmNumerazione::btnAnnullaClick() { Close(); }

// A new dialog is built for each call and deleted when ShowModal returns, so it keeps no state
// between openings; the global frmNumerazione is not set here.
void ApriNumerazione(QWidget* owner)
{
    auto* dlg = new TfrmNumerazione(owner);
    // The tag and the title are set before ShowModal, because both FormShow and Apply depend on
    // the tag.
    dlg->lblMemory->setText(QStringLiteral("rapporti"));
    dlg->setWindowTitle(QStringLiteral(" Impostazione inizio numerazione rapporti di prova"));
    dlg->ShowModal();
    delete dlg;
}
