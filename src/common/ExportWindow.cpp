/*
 * Shows one archive's records in an editable grid and writes them to a spreadsheet file in the
 * program folder. On show, fillGrid scans the archive into m_grid record by record, and
 * ExportGridModel presents that grid to the grdRecords view. Edits go from the delegate's line
 * editor through setData back into m_grid, so the export writes what the grid shows. m_grid and
 * m_setup.columns are shared by reference between the window and its model. m_archiveRead, set by
 * the last fill, decides whether Export may write at all.
 */
#include "common/ExportWindow.h"

#include "common/core/ArchiveScan.h"
#include "common/core/RecordTable.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/Misc.h"
#include "platform/Pictures.h"
#include "platform/core/Fonts.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Text.h"
#include "platform/core/WholeFile.h"
#include "shell/Guida.h"

#include <QAbstractTableModel>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

// The grid's cells as the view asks for them: the row number, then the grid's texts,
// decoded only for the cells on screen.
class ExportGridModel : public QAbstractTableModel {
public:
    // The model keeps references to the window's grid and column list, so both must outlive it;
    // the window's destructor deletes the view before either goes.
    ExportGridModel(QObject* parent, ExportGrid& grid, const std::vector<ExportColumn>& columns)
        : QAbstractTableModel(parent)
        , m_grid(grid)
        , m_columns(columns)
    {
    }

    // fillGrid calls these around the grid's reset and scan, so the view drops every index and
    // reads both counts again only once the new rows are in place.
    void beginFill() { beginResetModel(); }
    void endFill() { endResetModel(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat table: a valid parent has no child rows.
        return parent.isValid() ? 0 : m_grid.rows();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // One extra leading column holds the row number: three export columns make a view of four,
        // with the number at column 0.
        return parent.isValid() ? 0 : int(m_columns.size()) + 1;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        // Row numbers count from 1, so row 0 shows "1"; every other view column reads the grid
        // column one to its left.
        if (index.column() == 0)
            return QString::number(index.row() + 1);
        return m_grid.text(index.row(), index.column() - 1);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // Only an edit through EditRole on a cell flagged editable reaches the grid, so the number
        // column never calls setText with column -1.
        if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
            return false;
        m_grid.setText(index.row(), index.column() - 1, value.toString());
        // Only the edited cell is repainted.
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Column 0 is never editable; any other column is editable when its ExportColumn says so.
        if (index.column() > 0 && m_columns[size_t(index.column() - 1)].editable)
            f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Sections run from 0 to the number of columns inclusive, matching columnCount with its
        // number column.
        if (orientation != Qt::Horizontal || section < 0 || section > int(m_columns.size()))
            return QVariant();
        if (role == Qt::DisplayRole)
            return section == 0 ? QStringLiteral("N.") : m_columns[size_t(section - 1)].gridTitle;
        // The column's name, for whoever looks a column up by it.
        if (role == Qt::UserRole)
            return section == 0 ? QStringLiteral("colNum") : m_columns[size_t(section - 1)].name;
        return QVariant();
    }

private:
    ExportGrid& m_grid;
    const std::vector<ExportColumn>& m_columns;
};

// A cell's editor keeps what the user puts in on one line; the text the cell holds
// goes into the editor whole.
class ExportCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base delegate picks the editor; only a line edit is kept on one line, and any other
        // editor is returned unchanged.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            KeepOnOneLine(line);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // A line edit gets the cell's whole EditRole text; any other editor is filled as the base
        // delegate fills it.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            SetWhole(line, index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
};

// Writes an open cell editor's text into the model and closes that editor, so a cell still being
// typed in when Export is pressed goes into the file. Nothing happens when no editor is open.
void ExportTable::commitEditing()
{
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

namespace {

// The window's background colour; SlateBlue fills the status strip at the bottom.
const QColor Background(0xEE, 0xED, 0xED);
const QColor SlateBlue(0x6A, 0x5A, 0xCD);

} // namespace

// Builds a fixed-size window from top to bottom: an 80-pixel white header with logo, title and
// three commands, the grid from y 90, and a 42-pixel status strip at the foot.
TExportWindow::TExportWindow(QWidget* owner, ExportSetup setup)
    : TForm(owner, Frame::FixedScreen, QSize(ClientWidth, ClientHeight))
    , m_setup(std::move(setup))
{
    setObjectName(m_setup.name);
    setWindowTitle(m_setup.caption);
    setFont(Fonts::Of(QStringLiteral("Verdana"), 9));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Background);
    setPalette(pal);

    shpTestata = new QFrame(this);
    shpTestata->setObjectName(QStringLiteral("shpTestata"));
    shpTestata->setGeometry(0, 0, ClientWidth, 80);
    Pictures::StyleWhenShown(shpTestata, QStringLiteral("QFrame#shpTestata { background: #ffffff; border-bottom: 1px solid #c8c6c6; }"));

    imgLogo = new TPicture(shpTestata, QStringLiteral("imgLogo"), Pictures::Svg(m_setup.picture, QSize(64, 64)));
    imgLogo->setGeometry(14, 8, 64, 64);
    auto* heading = new QLabel(Text::Trim(m_setup.caption), shpTestata);
    heading->setObjectName(QStringLiteral("lblIntestazione"));
    heading->setFont(Fonts::Of(QStringLiteral("Verdana"), 13, true));
    Pictures::TextColour(heading, QColor(0x1f, 0x6f, 0x43));
    heading->setWordWrap(true);
    heading->setGeometry(90, 8, 520, 64);
    heading->setAttribute(Qt::WA_TransparentForMouseEvents);

    icoHand = new TPicture(shpTestata, QStringLiteral("icoHand"), Pictures::Svg(QStringLiteral("mano"), QSize(40, 40)));
    icoHand->setGeometry(624, 20, 40, 40);
    // Each command is a 48 by 48 picture in the header at y 16; the three sit at x 680, 740 and
    // 800, sixty pixels apart.
    auto command = [this](const char* name, const char* picture, int x) {
        auto* p = new TPicture(shpTestata, QString::fromLatin1(name), Pictures::Svg(QString::fromLatin1(picture), QSize(48, 48)));
        p->setGeometry(x, 16, 48, 48);
        return p;
    };
    cmdEsporta = command("cmdEsporta", "cmd_esporta", 680);
    cmdGuida = command("cmdGuida", "cmd_guida", 740);
    cmdEsci = command("cmdEsci", "cmd_esci", 800);
    cmdEsporta->setClick([this] { cmdEsportaClick(); });
    cmdGuida->setClick([this] { cmdGuidaClick(); });
    cmdEsci->setClick([this] { cmdEsciClick(); });

    grdRecords = new ExportTable(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setGeometry(10, 90, ClientWidth - 20, 418);
    // The model reads m_grid and m_setup.columns by reference, so neither may be replaced while
    // the model lives.
    m_model = new ExportGridModel(this, m_grid, m_setup.columns);
    grdRecords->setModel(m_model);
    grdRecords->setItemDelegate(new ExportCellDelegate(grdRecords));
    grdRecords->setAlternatingRowColors(true);
    grdRecords->setWordWrap(false);
    grdRecords->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    // With AnyKeyPressed, typing on a selected editable cell starts editing it, beside
    // double-click and the edit key.
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    grdRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grdRecords->verticalHeader()->hide();
    // Fixed heights and widths: nothing is measured row by row, whatever the archive's size.
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setMinimumSectionSize(RowHeight);
    grdRecords->verticalHeader()->setDefaultSectionSize(RowHeight);
    grdRecords->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grdRecords->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grdRecords->horizontalHeader()->setHighlightSections(false);
    // The number column is 60 pixels wide; export column i, shown at view column i + 1, gets its
    // own gridWidth.
    grdRecords->setColumnWidth(0, 60);
    for (size_t i = 0; i < m_setup.columns.size(); ++i)
        grdRecords->setColumnWidth(int(i) + 1, m_setup.columns[i].gridWidth);
    Pictures::StyleWhenShown(grdRecords, QStringLiteral("QTableView { background: #ffffff; alternate-background-color: "
                                                        "#eef3fa; gridline-color: #d4d4d4; }"));

    shpInfo = new QFrame(this);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setGeometry(0, ClientHeight - 42, ClientWidth, 42);
    Pictures::FillColour(shpInfo, SlateBlue);
    panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), shpInfo);
    setStatusText(panInfo);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setFont(Fonts::Of(QStringLiteral("Tahoma"), 12));
    Pictures::TextColour(panInfo, Qt::white);
    panInfo->setIndent(14);
    panInfo->setGeometry(0, 0, ClientWidth, 42);
    panInfo->setAttribute(Qt::WA_TransparentForMouseEvents);

    setHint(cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    setHint(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    setHint(cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    setMouseTracking(true);
    for (QWidget* area : {static_cast<QWidget*>(shpTestata), static_cast<QWidget*>(imgLogo),
                          static_cast<QWidget*>(icoHand), static_cast<QWidget*>(shpInfo),
                          grdRecords->viewport(), static_cast<QWidget*>(grdRecords->horizontalHeader())})
        clearsHint(area);
}

// The view goes before the grid and the columns it reads: a window destroyed while
// shown would otherwise repaint its header from them on the way out.
TExportWindow::~TExportWindow()
{
    delete grdRecords;
    grdRecords = nullptr;
}

// ---------------------------------------------------------------------------------
// Showing the archive

void TExportWindow::FormShow() { fillGrid(); }

// One row per whole record, in file order. An archive that cannot be read whole shows
// no row at all and says so: part of it, exported, would pass for all of it.
void TExportWindow::fillGrid()
{
    // The reset happens inside the fill bracket, so the view never reads a grid that is half
    // cleared.
    m_model->beginFill();
    m_grid.reset(*m_setup.table, m_setup.columns);
    const QString path = m_setup.archive();
    // An empty archive path counts as read: the grid stays empty and Export is still allowed.
    m_archiveRead = true;
    if (!path.isEmpty()) {
        // The file's size divided by the record size gives the rows to reserve: 10,000 bytes of
        // 200-byte records reserve 50.
        m_grid.reserve(QFileInfo(path).size() / m_setup.table->size());
        // Each whole record becomes one row; the record number Scan also passes is not used.
        m_archiveRead = ArchiveScan::Scan(path, m_setup.table->size(),
                                          [this](const char* record, qint64) { m_grid.addRecord(record); });
        // A failed scan throws away the rows read so far, leaving an empty grid.
        if (!m_archiveRead)
            m_grid.reset(*m_setup.table, m_setup.columns);
    }
    m_model->endFill();
    if (!m_archiveRead)
        Msg::Error(ArchiveText::ErroreAccesso);
}

// ---------------------------------------------------------------------------------
// Commands

void TExportWindow::cmdEsportaClick()
{
    // Commits a cell still being edited first, so its text is in m_grid before anything is checked
    // or written.
    grdRecords->commitEditing();
    // The file of an earlier export stays as it is rather than become an empty one.
    if (!m_archiveRead) {
        Msg::Error(ArchiveText::ErroreAccesso);
        return;
    }
    // Declining the question leaves any existing export file untouched.
    if (!Msg::Question(EsportaXls::DomandaEsporta()))
        return;
    // Whether the file counts as written follows from EsportaXls::Scrivi's result, which is handed
    // back through WholeFile::Write.
    const bool written = WholeFile::Write(ProgramFolder::File(m_setup.fileName), [this](QIODevice& file) {
        return EsportaXls::Scrivi(file, m_setup.sheet, m_setup.columns, m_grid);
    });
    if (!written) {
        Msg::Notice(EsportaXls::ErroreEsportazione());
        return;
    }
    // Opening is offered only after a successful write, with the program folder's path and the
    // file name joined inside double quotes.
    if (Msg::Question(EsportaXls::DomandaApri()))
        TMisc::Open(QStringLiteral("\"") + ProgramFolder::Path() + m_setup.fileName + QStringLiteral("\""));
}

void TExportWindow::cmdGuidaClick()
{
    // The help text comes from the setup's callback, read each time the command is pressed.
    const HelpText help = m_setup.help();
    ApriGuida(this, help.title, help.text());
}

// Exit only closes the window; nothing is saved, including grid edits not yet exported.
void TExportWindow::cmdEsciClick() { Close(); }
