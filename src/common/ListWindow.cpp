/*
 * Builds the list window's fixed layout (a header, then one white page holding the find line, the
 * list and the buttons) and keeps the listed records in m_rows, which ListRowsModel reads by
 * reference for the list view. FillList scans the archive through the window's selector and keeps
 * that selector, so RecordOf later accepts only records the window could have listed. Find-next,
 * printing and the double click all work on m_rows by row index. After every change to m_rows the
 * model is reset so the view reads it again, and double clicks reach the window through an event
 * filter on the list's viewport.
 */
#include "common/ListWindow.h"

#include "common/core/ArchiveScan.h"
#include "common/core/RowOrder.h"
#include "common/core/Riepilogo.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/ReportOutput.h"
#include "platform/core/Clock.h"
#include "platform/core/Fonts.h"
#include "platform/core/Text.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>

// The rows as the list view shows them: every row in the fixed-pitch font, black, on
// an item 1600 pixels wide (rows longer than the list scroll sideways).
class ListRowsModel : public QAbstractListModel {
public:
    // m_rows is held by reference, not copied: it is the window's own member, so each fill or
    // clear shows once reset tells the view. The size is computed once: ItemWidth wide and four
    // pixels over the font's line height, so a 16-pixel line gives 20-pixel rows.
    ListRowsModel(QObject* parent, const ListRows& rows)
        : QAbstractListModel(parent)
        , m_rows(rows)
        , m_font(Fonts::Of(QStringLiteral("Courier New"), 12))
        , m_size(TListWindow::ItemWidth, QFontMetrics(m_font).height() + 4)
    {
    }

    // ListRows sends no change signals, so the window calls this after each change; the empty
    // begin/end pair makes the view drop its rows and read rowCount and data anew.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat list: only the invisible root has children.
        return parent.isValid() ? 0 : m_rows.size();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // A row outside m_rows gives an empty value rather than reading past the rows.
        if (!index.isValid() || index.row() >= m_rows.size())
            return QVariant();
        switch (role) {
        case Qt::DisplayRole:
            return m_rows.text(index.row());
        case Qt::FontRole:
            return m_font;
        case Qt::ForegroundRole:
            return QColor(0xFF000000u);
        // With uniform item sizes the view takes this one hint for every row; a width beyond the
        // list's own makes long rows scroll sideways.
        case Qt::SizeHintRole:
            return m_size;
        default:
            return QVariant();
        }
    }

private:
    const ListRows& m_rows;
    QFont m_font;
    QSize m_size;
};

namespace {

const QColor Crimson(0xDC, 0x14, 0x3C);

const QString NessunaVoce = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

} // namespace

TListWindow::TListWindow(QWidget* owner, const ListSetup& setup)
    : TForm(owner, Frame::FixedScreen, QSize(ClientWidth, ClientHeight))
    , m_setup(setup)
{
    setObjectName(setup.name);
    setWindowTitle(setup.caption);
    setFont(Fonts::Of(QStringLiteral("Verdana"), 9));
    Pictures::FillGradient(this, QColor(Qt::black), QColor(Qt::white));

    imgLogo = new TPicture(this, QStringLiteral("imgLogo"), Pictures::Svg(setup.picture, QSize(48, 48)));
    imgLogo->setGeometry(20, 8, 48, 48);
    // The caption keeps a leading blank for the title bar; the heading shows it trimmed.
    auto* heading = new QLabel(Text::Trim(setup.caption), this);
    heading->setObjectName(QStringLiteral("lblIntestazione"));
    heading->setFont(Fonts::Of(QStringLiteral("Verdana"), 14, true));
    Pictures::TextColour(heading, Qt::white);
    heading->setGeometry(80, 8, 760, 48);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(PageGeometry());
    QWidget* panel = Panel(panContainer, QStringLiteral("shpElenco"));

    lblRigo01 = Line(panel, QStringLiteral("lblRigo01"),
                     QString::fromUtf8("Immettere una o più parole consecutive presenti nella scheda in elenco da "
                                       "cercare e premere il pulsante Trova."),
                     QRect(16, 10, 806, 18));
    lblRigo02 = Line(panel, QStringLiteral("lblRigo02"),
                     QString::fromUtf8("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, "
                                       "fare di nuovo clic su Trova."),
                     QRect(16, 28, 806, 18));

    txtTrova = new TEdit(panel, QStringLiteral("txtTrova"));
    txtTrova->setFont(Fonts::Of(QStringLiteral("Verdana"), 12, true));
    txtTrova->setGeometry(16, 56, 646, 30);
    // Return in the find edit goes to txtTrovaKeyDown, which moves the focus to Trova.
    txtTrova->OnKeyDown = [this](int& key, QString& keyChar) { txtTrovaKeyDown(key, keyChar); };
    btnTrova = Button(panel, QStringLiteral("btnTrova"), QStringLiteral("Trova"), QStringLiteral("cmd_trova"),
                      QRect(676, 54, 146, 34));

    lstRecords = new QListView(panel);
    lstRecords->setObjectName(QStringLiteral("lstRecords"));
    lstRecords->setGeometry(16, 98, 806, 298);
    lstRecords->setUniformItemSizes(true);
    // No eliding, no wrapping and per-pixel sideways scrolling keep each row on one unbroken line
    // as wide as ItemWidth.
    lstRecords->setTextElideMode(Qt::ElideNone);
    lstRecords->setWordWrap(false);
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Pictures::StyleWhenShown(lstRecords, QStringLiteral("QListView { background: #ffffff; }"
                                                        "QListView::item:selected { background: #3875d7; color: #ffffff; }"));
    // The model binds to m_rows, already constructed as a member before this body runs.
    m_model = new ListRowsModel(this, m_rows);
    lstRecords->setModel(m_model);
    // A list view's mouse events arrive at its viewport, so double clicks are caught there and
    // handed to lstRecordsDblClick by eventFilter.
    lstRecords->viewport()->installEventFilter(this);

    lblRigo03 = Line(panel, QStringLiteral("lblRigo03"),
                     QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                     QRect(16, 402, 806, 18), Crimson);
    btnStampa = Button(panel, QStringLiteral("btnStampa"), QStringLiteral("Stampa"), QStringLiteral("cmd_stampa"),
                       QRect(524, 434, 146, 36));
    btnChiudi = Button(panel, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QStringLiteral("cmd_esci"),
                       QRect(676, 434, 146, 36));

    connect(btnTrova, &QPushButton::clicked, this, [this] { btnTrovaClick(); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });

    // Tab runs from the find edit to Trova, the list, Stampa and Chiudi.
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, lstRecords);
    setTabOrder(lstRecords, btnStampa);
    setTabOrder(btnStampa, btnChiudi);
}

TListWindow::~TListWindow() = default;

// The client below the 64-pixel header: 862 by 496.
QRect TListWindow::PageGeometry() { return QRect(0, 64, ClientWidth, ClientHeight - 64); }

QWidget* TListWindow::Panel(QWidget* page, const QString& name)
{
    auto* f = new QFrame(page);
    f->setObjectName(name);
    // A 12-pixel margin on the left, right and bottom: on the 496-high page the panel is 838 by
    // 484.
    f->setGeometry(12, 0, page->width() - 24, page->height() - 12);
    // The object-name selector limits the border and rounded corners to this frame; a plain QFrame
    // selector would also reach the child labels, which are frames too.
    Pictures::StyleWhenShown(
        f, QStringLiteral("QFrame#%1 { background: #ffffff; border: 1px solid #7a7a7a; border-radius: 6px; }").arg(name));
    return f;
}

QLabel* TListWindow::Line(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                          const QColor& colour, bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(Fonts::Of(QStringLiteral("Verdana"), 9, bold));
    Pictures::TextColour(l, colour);
    l->setGeometry(geometry);
    // Labels let clicks through to whatever lies beneath them.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

QPushButton* TListWindow::Button(QWidget* parent, const QString& name, const QString& text, const QString& picture,
                                 const QRect& geometry)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(Fonts::Of(QStringLiteral("Verdana"), 10, true));
    b->setIcon(QIcon(Pictures::Svg(picture, QSize(22, 22))));
    b->setIconSize(QSize(22, 22));
    b->setGeometry(geometry);
    return b;
}

// ---------------------------------------------------------------------------------
// The list

bool TListWindow::FillList(Selector listed)
{
    // Emptying first means a failed or partial scan never mixes with the previous list.
    ClearList();
    // The selector is kept so that RecordOf tests records against this same rule later.
    m_listed = std::move(listed);
    const RowFormat& format = *m_setup.format;
    const Selector& accept = m_listed;
    const QString path = m_setup.archive();
    // Room for every record of the archive at once: the block never moves while filling.
    const qint64 records = QFileInfo(path).size() / format.recordSize();
    // Example: a 12000-byte archive of 120-byte records gives 100 records and, at 80 characters at
    // most per row, room for 8000 characters.
    m_rows.reserve(records, records * format.maxLength());
    // Each record arrives with its number n. Only accepted records become rows, and n goes along
    // so RecordOf can read that record again directly.
    const bool ok = ArchiveScan::Scan(path, format.recordSize(), [&](const char* record, qint64 n) {
        if (accept(record))
            m_rows.add(format, record, n);
    });
    // The rows are complete only after finish; the reset that follows is the view's first look at
    // them.
    m_rows.finish();
    m_model->reset();
    // ok reflects the scan alone, and the rows read before a failure stay listed.
    return ok;
}

void TListWindow::ClearList()
{
    m_rows.clear();
    m_model->reset();
}

int TListWindow::selectedRow() const
{
    const QModelIndexList selected = lstRecords->selectionModel()->selectedIndexes();
    // With single selection at most one index is selected; when none is selected the result is -1.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListWindow::selectRow(int row)
{
    // Any row out of range, -1 included, leaves nothing selected.
    if (row < 0 || row >= m_rows.size()) {
        lstRecords->selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = m_model->index(row);
    // ClearAndSelect replaces any earlier selection, and making the row current also makes
    // keyboard movement start from it.
    lstRecords->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    lstRecords->scrollTo(index);
}

void TListWindow::PrepareFind()
{
    m_ultimaChiave.clear();
    txtTrova->clear();
    // On an empty list row 0 is out of range, so nothing is selected.
    selectRow(0);
}

// Closing drops the rows, so the next opening starts from an empty list until it is filled again.
void TListWindow::FormClose() { ClearList(); }

// ---------------------------------------------------------------------------------
// Commands of the result page

void TListWindow::btnTrovaClick()
{
    // TrovaInElenco receives the row count, the current selection, the typed key and the last key,
    // plus a test of one row for a key; the window acts only on its result.
    const Elenco::FindResult r = Elenco::TrovaInElenco(
        m_rows.size(), selectedRow(), txtTrova->text(), m_ultimaChiave,
        [this](int i, const QString& key) { return m_rows.contains(i, key); });
    // No row can be selected on an empty list, so only the notice is shown.
    if (r.emptyList) {
        Msg::Notice(NessunaVoce);
        return;
    }
    // selectRow clears the selection when the result is out of range.
    selectRow(r.selection);
}

void TListWindow::txtTrovaKeyDown(int& key, QString& keyChar)
{
    // Only Return is handled here; other keys reach the edit unchanged.
    if (!IsReturn(key))
        return;
    btnTrova->setFocus();
    key = 0;
    keyChar.clear();
}

Report::Pages TListWindow::Riepilogo() const
{
    const Report::Document layout = Riepilogo::Layout(m_setup.printTitle, m_rows.size());
    // Rows are printed in list order, each as its own row text, with today's date passed to the
    // pages.
    return Riepilogo::Paginate(layout, m_rows.size(), [this](int i) { return m_rows.text(i); }, Clock::Today());
}

void TListWindow::btnStampaClick()
{
    // The print dialog reports its own failures; the list stays open either way.
    ReportOutput::Print(QStringLiteral("Riepilogo dati"), Riepilogo(), this);
}

void TListWindow::btnChiudiClick() { Close(); }

bool TListWindow::RecordOf(int row, QByteArray& record, qint64& n) const
{
    // A row outside the list has no record, and record and n are left as they were.
    if (row < 0 || row >= m_rows.size())
        return false;
    const RowFormat& format = *m_setup.format;
    const QString key = Text::Trim(m_rows.text(row));
    const QString path = m_setup.archive();
    // First the record number remembered for this row is tried. It counts only if the selector
    // still accepts that record and its trimmed row text is still this row's.
    n = m_rows.lastRecordOf(row);
    if (ArchiveScan::Read(path, format.recordSize(), n, record) && m_listed && m_listed(record.constData())
        && Text::Trim(format.RigaElenco(record.constData())) == key)
        return true;
    // Not where the fill saw it: the last listed record with this row, if any.
    n = 0;
    // Without a selector (a window never filled) no record can be matched.
    if (!m_listed)
        return false;
    // Each match overwrites record and n, so the last matching record in the archive wins; n was
    // set to 0 just before, so with no match the test n > 0 fails.
    const bool read = ArchiveScan::Scan(path, format.recordSize(), [&](const char* r, qint64 i) {
        if (m_listed(r) && Text::Trim(format.RigaElenco(r)) == key) {
            record = QByteArray(r, format.recordSize());
            n = i;
        }
    });
    return read && n > 0;
}

void TListWindow::lstRecordsDblClick()
{
    const int row = selectedRow();
    // Without a selected row or a target nothing is loaded, but the window still closes below.
    if (row >= 0 && HasTarget()) {
        QByteArray record;
        qint64 n = 0;
        // A record that can no longer be found is skipped without a message.
        if (RecordOf(row, record, n))
            LoadRecord(record.constData(), n);
    }
    Close();
}

bool TListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstRecords->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        lstRecordsDblClick();
        // Returning true consumes the double click, so the view's own double-click handling never
        // runs.
        return true;
    }
    return TForm::eventFilter(watched, event);
}
