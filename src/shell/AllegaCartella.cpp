/*
 * Runs the attachments dialog of a card window, with three slots that each hold a file path and a
 * description. OpenAttachments creates the dialog, stores the caller tag in the hidden lblMemory
 * and fills the six edits from the card window's hidden labels. It then shows the dialog modally
 * and deletes it. The tag picks both the card window and the record table (cardFor), and that
 * table's field capacities limit typed descriptions and chosen paths. The slot handlers find their
 * widgets by index through slot(). btnApplicaClick writes the six trimmed values back into the
 * labels in kCardLabels order and closes.
 */
#include "shell/AllegaCartella.h"

#include "common/CardProtocol.h"
#include "common/core/RecordTable.h"
#include "customers/Clienti.h"
#include "customers/core/SchedaCliente.h"
#include "platform/Controls.h"
#include "platform/FilePicker.h"
#include "platform/Messages.h"
#include "platform/Misc.h"
#include "platform/Pictures.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Fonts.h"
#include "platform/core/Text.h"
#include "reports/Rapporti.h"
#include "reports/core/SchedaRapporto.h"
#include "templates/Parametri.h"
#include "templates/core/SchedaModello.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <iterator>
#include <limits>

TfrmAllegaCartella* frmAllegaCartella = nullptr;

namespace {

// Names of a card window's hidden attachment labels, in the order they are written, and
// what each holds.
const char* const kCardLabels[] = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};
// Parallel to kCardLabels: the entry at index i tells how the value of label i is shown and
// whether a typing limit applies. Paths are at even indexes and descriptions at odd ones.
const FieldKind kCardKinds[] = {FieldKind::Path, FieldKind::Text, FieldKind::Path,
                                FieldKind::Text, FieldKind::Path, FieldKind::Text};

// Zero-padded to two digits: 3 gives "03", matching the names "txtFile03" and "lblCampo03".
QString twoDigits(int index) { return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0')); }

QLabel* caption(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(Fonts::Of(QStringLiteral("Verdana"), 9, true));
    l->setGeometry(geometry);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(Fonts::Of(QStringLiteral("Verdana"), 10));
    b->setGeometry(geometry);
    return b;
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner)
    : TForm(owner, Frame::FixedScreen, QSize(634, 534))
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    Pictures::FillGradient(this, QColor(0xD3, 0xD3, 0xD3), QColor(Qt::white));

    imgLogo = new TPicture(this, QStringLiteral("imgLogo"), Pictures::Svg(QStringLiteral("allegati_logo"), QSize(52, 52)));
    imgLogo->setGeometry(16, 12, 52, 52);

    const QFont rowFont = Fonts::Of(QStringLiteral("Verdana"), 9);
    const QString rows[] = {
        QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."),
        QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."),
        QString::fromUtf8("Per aprire un file è sufficiente premere il pulsante Apri."),
    };
    // Pointers to the member pointers, so the loop can store each label it creates into
    // lblRigo01..03.
    QLabel** rowLabels[] = {&lblRigo01, &lblRigo02, &lblRigo03};
    for (int i = 0; i < 3; ++i) {
        QLabel* l = new QLabel(rows[i], this);
        l->setObjectName(QStringLiteral("lblRigo") + twoDigits(i + 1));
        l->setFont(rowFont);
        // The three text rows sit 18 pixels apart, at y = 12, 30 and 48, to the right of the logo.
        l->setGeometry(80, 12 + i * 18, 540, 18);
        *rowLabels[i] = l;
    }

    // Captions are paired per slot: slot n uses lblCampo(2n-1) for the path and lblCampo(2n) for
    // the description, as buildSlot names them.
    buildSlot(1, shpFile01, lblCampo01, txtFile01, imgCancella01, btnSfoglia01, btnApri01, lblCampo02, txtDesc01);
    buildSlot(2, shpFile02, lblCampo03, txtFile02, imgCancella02, btnSfoglia02, btnApri02, lblCampo04, txtDesc02);
    buildSlot(3, shpFile03, lblCampo05, txtFile03, imgCancella03, btnSfoglia03, btnApri03, lblCampo06, txtDesc03);

    btnApplica = button(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), QRect(330, 482, 160, 36));
    connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    btnAnnulla = button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), QRect(500, 482, 118, 36));
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Each call puts a widget right after the previous one in the tab order, giving the slots top
    // to bottom and then the two buttons.
    QWidget* chain[] = {txtFile01, btnSfoglia01, btnApri01, txtDesc01, txtFile02, btnSfoglia02, btnApri02, txtDesc02,
                        txtFile03, btnSfoglia03, btnApri03, txtDesc03, btnApplica, btnAnnulla};
    for (size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Takes the member pointers by reference so one routine can create and store the widgets of any
// slot. Bands start at y = 76 + (index - 1) * 132 (76, 208, 340) and are 122 high. That leaves
// 10-pixel gaps, and the last band ends at 462, above the buttons at 482.
void TfrmAllegaCartella::buildSlot(int index, QFrame*& band, QLabel*& pathCaption, TEdit*& file, TPicture*& erase,
                                   QPushButton*& browse, QPushButton*& open, QLabel*& descCaption, TEdit*& desc)
{
    const QString n = twoDigits(index);
    const QString ordinal = QString::number(index) + QString::fromUtf8("° file allegato:");

    band = new QFrame(this);
    band->setObjectName(QStringLiteral("shpFile") + n);
    band->setGeometry(16, 76 + (index - 1) * 132, 602, 122);
    // The rule is scoped to this frame's object name because the child captions are QLabels, which
    // derive from QFrame and would otherwise get the border and gradient too.
    band->setStyleSheet(QStringLiteral("QFrame#shpFile%1 { border: 1px solid #8fb2d6; border-radius: 4px;"
                                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                       " stop:0 #eef5fc, stop:1 #c4dcf2); }")
                            .arg(n));

    pathCaption = caption(band, QStringLiteral("lblCampo%1").arg(twoDigits(2 * index - 1)),
                          QStringLiteral("Percorso ") + ordinal, QRect(10, 8, 360, 18));

    file = new TEdit(band, QStringLiteral("txtFile") + n);
    file->setGeometry(10, 28, 332, 26);
    // A path only arrives through the picker or from the card's label, never by typing, so it is
    // checked once in btnSfogliaClick.
    file->setReadOnly(true);
    file->setFont(Fonts::Of(QStringLiteral("Arial"), 10, true));
    QPalette grey = file->palette();
    grey.setColor(QPalette::Text, QColor(0x80, 0x80, 0x80));
    file->setPalette(grey);

    erase = new TPicture(band, QStringLiteral("imgCancella") + n,
                         Pictures::Svg(QStringLiteral("allegati_cancella"), QSize(22, 22)));
    erase->setGeometry(346, 30, 22, 22);

    browse = button(band, QStringLiteral("btnSfoglia") + n, QStringLiteral("Sfoglia..."), QRect(376, 26, 104, 30));
    open = button(band, QStringLiteral("btnApri") + n, QStringLiteral("Apri"), QRect(488, 26, 104, 30));
    // Stays disabled until txtFileChange sees a non-blank path in this slot.
    open->setEnabled(false);

    descCaption = caption(band, QStringLiteral("lblCampo%1").arg(twoDigits(2 * index)),
                          QStringLiteral("Descrizione ") + ordinal, QRect(10, 62, 360, 18));

    desc = new TEdit(band, QStringLiteral("txtDesc") + n);
    desc->setGeometry(10, 82, 582, 26);
    desc->setFont(Fonts::Of(QStringLiteral("Arial"), 10, true));
    desc->setStoredText(true); // goes into the card's record

    // Each handler captures its slot number by value, and slot(index) finds the right widgets when
    // the event fires.
    file->OnChange = [this, index] { txtFileChange(index); };
    erase->setClick([this, index] { imgCancellaClick(index); });
    connect(browse, &QPushButton::clicked, this, [this, index] { btnSfogliaClick(index); });
    connect(open, &QPushButton::clicked, this, [this, index] { btnApriClick(index); });
}

// Any index other than 1 or 2 falls to slot 3.
TfrmAllegaCartella::Slot TfrmAllegaCartella::slot(int index) const
{
    switch (index) {
    case 1:
        return {txtFile01, imgCancella01, btnSfoglia01, btnApri01, txtDesc01};
    case 2:
        return {txtFile02, imgCancella02, btnSfoglia02, btnApri02, txtDesc02};
    default:
        return {txtFile03, imgCancella03, btnSfoglia03, btnApri03, txtDesc03};
    }
}

// All three checks must pass. " a.txt" fails the trim test, a 251-character path fails a capacity
// of 250, and a path with any character that Cp1252 cannot encode fails the third test.
bool TfrmAllegaCartella::Storable(const QString& path, int capacity)
{
    // The record trims what it stores: blanks or control characters at the ends would be
    // dropped from a name that holds them.
    return path == Text::Trim(path) && path.size() <= capacity && Cp1252::FirstUnencodable(path) < 0;
}

QString TfrmAllegaCartella::PercorsoNonAmmesso(int capacity)
{
    return QString::fromUtf8("Attenzione: il percorso del file selezionato non può essere salvato nella scheda perché "
                             "supera i %1 caratteri o contiene caratteri non ammessi.\n\nSpostare o rinominare il "
                             "file e selezionarlo di nuovo.")
        .arg(capacity);
}

namespace {

// The card window a caller tag names, and the record its attachments are saved in.
struct Card {
    QWidget* window = nullptr;
    const RecordTable* table = nullptr;
};

// The tag is compared after trimming and must match exactly, in lower case. An unknown tag gives a
// window and a table that are both null, and a known tag can still give a null window if that
// global has not been set.
Card cardFor(const QString& tag)
{
    const QString t = Text::Trim(tag);
    if (t == QLatin1String("clienti"))
        return {frmClienti, &SchedaCliente::Table()};
    if (t == QLatin1String("rapporti"))
        return {frmRapporti, &SchedaRapporto::Table()};
    if (t == QLatin1String("parametri"))
        return {frmParametri, &SchedaModello::Table()};
    return {};
}

// The record field behind one of a card window's attachment labels ("lblFile02" is
// File02), or none when the tag names no card.
const FieldDef* attachmentField(const QString& tag, const char* label)
{
    // mid(3) removes "lbl", so "lblDesc03" is looked up as "Desc03" in the card's table.
    const RecordTable* table = cardFor(tag).table;
    return table ? table->find(QLatin1String(label).mid(3)) : nullptr;
}

} // namespace

QWidget* TfrmAllegaCartella::CardWindowFor(const QString& tag) { return cardFor(tag).window; }

// Slot n's path label is kCardLabels[2 * (n - 1)]: slot 1 maps to "lblFile01" and slot 3 to
// "lblFile03".
int TfrmAllegaCartella::pathCapacity(int index) const
{
    // With no card to apply to, nothing is stored and nothing limits the path.
    const FieldDef* f = attachmentField(lblMemory->text(), kCardLabels[2 * (index - 1)]);
    // When the field is not found, the path is checked against the largest int, so only the trim
    // and encoding tests can reject it.
    return f ? f->capacity : std::numeric_limits<int>::max();
}

void TfrmAllegaCartella::txtFileChange(int index)
{
    const Slot s = slot(index);
    s.open->setEnabled(!Text::Trim(s.file->text()).isEmpty());
}

void TfrmAllegaCartella::btnSfogliaClick(int index)
{
    const Slot s = slot(index);
    try {
        const std::optional<QString> path = FilePicker::Open(this, QStringLiteral("Selezionare il file da allegare:"),
                                                             QStringLiteral("Tutti i file (*.*)"));
        if (!path)
            return;
        // The capacity is taken from the tag at click time, so the tag must already be in
        // lblMemory before the user browses.
        const int capacity = pathCapacity(index);
        if (!Storable(*path, capacity)) {
            // Saved cut, trimmed or with '?' in place of a character, the path would name
            // no file.
            Msg::Warning(PercorsoNonAmmesso(capacity));
            return;
        }
        // Set only after the path passed the check, so the edit never holds a path the record
        // could not store unchanged.
        s.file->setValue(*path);
    } catch (...) {
        // A picker that fails leaves no half-taken path behind.
        s.file->clear();
    }
}

// Only the path is emptied; the slot's description is left as it is.
void TfrmAllegaCartella::imgCancellaClick(int index) { slot(index).file->clear(); }

// Uses whatever the slot shows, so a path loaded from the card opens the same way as one just
// picked. It is trimmed and wrapped in double quotes first.
void TfrmAllegaCartella::btnApriClick(int index)
{
    TMisc::Open(QLatin1Char('"') + Text::Trim(slot(index).file->text()) + QLatin1Char('"'));
}

// Does nothing, and leaves the dialog open, when the tag names no window. Every label is looked up
// before any text is written, so one missing label means none of the six changes.
void TfrmAllegaCartella::btnApplicaClick()
{
    QWidget* card = CardWindowFor(lblMemory->text());
    if (!card)
        return;
    QList<QLabel*> labels;
    for (const char* name : kCardLabels) {
        auto* l = card->findChild<QLabel*>(QLatin1String(name));
        if (!l)
            return;
        labels.append(l);
    }
    // Same order as kCardLabels: labels[i] receives fields[i], for example lblDesc02 gets
    // txtDesc02.
    const TEdit* fields[] = {txtFile01, txtDesc01, txtFile02, txtDesc02, txtFile03, txtDesc03};
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(Text::Trim(fields[i]->text()));
    // The dialog closes only after a full write.
    Close();
}

// Closes without touching the card window's labels, so earlier edits in the dialog are lost.
void TfrmAllegaCartella::btnAnnullaClick() { Close(); }

// The dialog is owned by the card window and lives only for this call; nothing here assigns it to
// frmAllegaCartella.
void OpenAttachments(QWidget* cardWindow, const QString& tag)
{
    auto* dlg = new TfrmAllegaCartella(cardWindow);
    // The tag is stored before anything reads it, because pathCapacity and btnApplicaClick take it
    // from lblMemory.
    dlg->lblMemory->setText(tag);
    TEdit* fields[] = {dlg->txtFile01, dlg->txtDesc01, dlg->txtFile02, dlg->txtDesc02, dlg->txtFile03, dlg->txtDesc03};
    for (int i = 0; i < 6; ++i) {
        // A description is typed into the record of the card it is applied to: no more
        // than its field holds. A path is never typed.
        const FieldDef* f = attachmentField(tag, kCardLabels[i]);
        if (f && kCardKinds[i] == FieldKind::Text)
            fields[i]->setTypedLimit(f->capacity);
        // Values come from the window passed in, not from the tag's window. With a null cardWindow
        // or a missing label, that edit starts empty.
        if (auto* l = cardWindow ? cardWindow->findChild<QLabel*>(QLatin1String(kCardLabels[i])) : nullptr)
            ShowLoadedValue(fields[i], Text::Trim(l->text()), kCardKinds[i]);
    }
    // Deleted only after the modal run returns, so nothing in the dialog may still refer to it
    // afterwards.
    dlg->ShowModal();
    delete dlg;
}
