/*
 * Adds a filter page on top of the list window: the base builds the result page, which stays
 * hidden here until a search succeeds. Each Filter gives one captioned edit. Cerca turns the
 * filters whose field the record table knows into offsets and capacities, and FillList lists the
 * records that RecordFilter accepts. The waiting line appears when the button is pressed and is
 * hidden again on failure or close; lblConta and lblMemory are hidden labels that hold the
 * non-blank filter count and the caller tag.
 */
#include "common/SearchWindow.h"

#include "common/core/RecordFilter.h"
#include "common/core/RecordTable.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/core/Fonts.h"
#include "platform/core/Text.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace {

const QColor DarkCyan(0x00, 0x8B, 0x8B);

} // namespace

TSearchWindow::TSearchWindow(QWidget* owner, const ListSetup& setup, const RecordTable& table,
                             std::vector<Filter> filters)
    : TListWindow(owner, setup)
    , m_table(table)
    , m_filters(std::move(filters))
{
    // The count line lies on the result page's panel, the list's parent, below the list.
    lblTrovate = Line(lstRecords->parentWidget(), QStringLiteral("lblTrovate"), QString(), QRect(16, 442, 500, 20),
                      DarkCyan, true);
    panContainer->hide();

    panAvvio = new QWidget(this);
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setGeometry(PageGeometry());
    QWidget* panel = Panel(panAvvio, QStringLiteral("shpFiltri"));

    lblRigo04 = Line(panel, QStringLiteral("lblRigo04"),
                     QString::fromUtf8("Immettere nei campi prescelti una o più parole consecutive presenti nelle "
                                       "schede da trovare e premere il pulsante Cerca."),
                     QRect(16, 10, 806, 18));
    lblRigo05 = Line(panel, QStringLiteral("lblRigo05"), QStringLiteral("Lasciare in bianco tutti gli altri campi."),
                     QRect(16, 28, 806, 18));
    lblRigo06 = Line(panel, QStringLiteral("lblRigo06"),
                     QString::fromUtf8("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."),
                     QRect(16, 46, 806, 18));

    // Two columns of five, filled down the left column first.
    const int n = int(m_filters.size());
    // For an odd count the left column takes one more. Seven filters give four on the left and
    // three on the right, so i = 6 lands at x 428, y 80 + 2 × 62 = 204.
    const int perColumn = (n + 1) / 2;
    for (int i = 0; i < n; ++i) {
        const Filter& f = m_filters[size_t(i)];
        const int x = i < perColumn ? 16 : 428;
        const int y = 80 + (i % perColumn) * 62;
        Line(panel, QStringLiteral("lblCampo%1").arg(i + 1, 2, 10, QLatin1Char('0')), f.caption,
             QRect(x, y, 394, 18), QColor(Qt::black), true);
        auto* edit = new TEdit(panel, f.edit);
        edit->setFont(Fonts::Of(QStringLiteral("Verdana"), 12, true));
        edit->setGeometry(x, y + 21, 394, 30);
        // The highlight's name is the edit's name with its first three characters replaced by
        // "eff".
        Highlight::Behind(edit, QStringLiteral("eff") + f.edit.mid(3), 3);
        filterEdits.push_back(edit);
    }
    for (int i = 0; i < n; ++i) {
        // Return moves to the next edit, and the last wraps round to the first. With no filters
        // neither loop runs, so the modulo by perColumn and by n, both 0 then, is never evaluated.
        TEdit* next = filterEdits[size_t((i + 1) % n)];
        filterEdits[size_t(i)]->OnKeyDown = [next](int& key, QString& keyChar) {
            if (!IsReturn(key))
                return;
            next->setFocus();
            key = 0;
            keyChar.clear();
        };
        if (i > 0)
            setTabOrder(filterEdits[size_t(i - 1)], filterEdits[size_t(i)]);
    }

    lblAttendere = Line(panel, QStringLiteral("lblAttendere"), QStringLiteral("Ricerca schede in corso. Attendere..."),
                        QRect(16, 442, 420, 20), DarkCyan, true);
    lblAttendere->hide();
    btnAnnulla = Button(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), QStringLiteral("cmd_esci"),
                        QRect(524, 434, 146, 36));
    btnCerca = Button(panel, QStringLiteral("btnCerca"), QStringLiteral("Cerca"), QStringLiteral("cmd_trova"),
                      QRect(676, 434, 146, 36));
    // The buttons join the tab chain after the last edit; with no edits they are left out of it.
    if (!filterEdits.empty()) {
        setTabOrder(filterEdits.back(), btnAnnulla);
        setTabOrder(btnAnnulla, btnCerca);
    }
    // pressed comes before clicked, so with the mouse the waiting line shows before the search
    // starts on release.
    connect(btnCerca, &QPushButton::pressed, this, [this] { btnCercaMouseDown(); });
    connect(btnCerca, &QPushButton::clicked, this, [this] { btnCercaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });

    // Hidden labels used only to hold values: lblConta for the filter count, lblMemory for the
    // caller tag that arrives from outside.
    lblConta = new QLabel(this);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    lblConta->hide();
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();
}

QString TSearchWindow::CallerTag() const { return Text::Trim(lblMemory->text()); }

void TSearchWindow::FormShow()
{
    // Each opening starts with an empty find state and the focus on the first filter.
    PrepareFind();
    if (!filterEdits.empty())
        filterEdits.front()->setFocus();
}

void TSearchWindow::FormClose()
{
    TListWindow::FormClose();
    // Hiding the waiting line keeps the next opening from starting with it shown.
    lblAttendere->hide();
}

void TSearchWindow::btnCercaMouseDown() { lblAttendere->show(); }

void TSearchWindow::btnCercaClick()
{
    // Pressed from the keyboard there was no mouse-down: the line is due all the same.
    if (!lblAttendere->isVisible()) {
        lblAttendere->show();
        // repaint paints at once; the search that follows holds the event loop, so a queued update
        // would only show afterwards.
        lblAttendere->repaint();
    }
    CercaSchede();
}

void TSearchWindow::btnAnnullaClick() { Close(); }

void TSearchWindow::CercaSchede()
{
    std::vector<RecordFilter::Filter> filters;
    for (size_t i = 0; i < m_filters.size(); ++i) {
        // Filters whose field the table lacks are skipped; index i still matches filterEdits,
        // which was built in the same order.
        const FieldDef* f = m_table.find(m_filters[i].field);
        if (f)
            filters.push_back({filterEdits[i]->text(), f->offset, f->capacity});
    }
    const RecordFilter filter(filters);
    // nonBlank counts the filters that hold text, and lblConta keeps that number.
    lblConta->setText(QString::number(filter.nonBlank()));

    // The lambda holds its own copy of filter, so the selector that FillList keeps stays usable
    // after this method returns, and RecordOf applies the same test.
    if (!FillList([filter](const char* record) { return filter.accepts(record); })) {
        // The filters keep their texts for another try; no search runs any more, so the
        // waiting line goes, as it is before the first search.
        ClearList();
        lblAttendere->hide();
        Msg::Notice(ArchiveText::ErroreAccesso);
        return;
    }
    lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(rows().size()));
    // The pages swap only on success, and the focus goes to the emptied find edit.
    panContainer->show();
    panAvvio->hide();
    txtTrova->clear();
    txtTrova->setFocus();
}
