#pragma once

#include "common/core/ListRows.h"
#include "platform/Form.h"
#include "platform/core/Report.h"

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListView;
class QPushButton;
class TEdit;
class TPicture;
class ListRowsModel;

// What a list window is made of, besides its code: names, texts and its archive.
struct ListSetup {
    QString name; // object name, "frmRicontatta"
    QString caption; // window title, as shown (with its leading blank)
    QString picture; // header picture, an SVG name
    QString printTitle; // title of the printed summary
    const RowFormat* format; // the row of a record
    std::function<QString()> archive; // the archive's path, read at every use
};

// A modal list window: the records of an archive as rows of text in one sorted list,
// find-next ("Trova"), the printed summary ("Stampa") and the double click that brings
// the record behind a row into a card window. The result page is built here; the
// search windows add a filter page (TSearchWindow).
//
// How a list window is made (the extension points):
//   - pass a ListSetup: its names and texts, its RowFormat, its archive path;
//   - fill the list with FillList(selector) where the window's rules say (the recall
//     list when shown, the template lists when created, the searches on "Cerca"):
//     the selector says which records are listed, and only those can later be loaded;
//   - override LoadRecord(record, n) to write a double-clicked record into its target
//     (a card window's CaricaScheda, or chosen controls of another window);
//   - override HasTarget() when the target depends on something (a caller tag).
// The rest (sorting once, fonts and item width, find-next with UltimaChiave, the
// summary, the double click, emptying the list on closing) comes with the class.
class TListWindow : public TForm {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 862;
    static constexpr int ClientHeight = 560;
    static constexpr int ItemWidth = 1600;

    TListWindow(QWidget* owner, const ListSetup& setup);
    ~TListWindow() override;

    TPicture* imgLogo;
    QWidget* panContainer; // the result page
    QLabel* lblRigo01;
    QLabel* lblRigo02;
    TEdit* txtTrova;
    QPushButton* btnTrova;
    QListView* lstRecords;
    QLabel* lblRigo03;
    QLabel* lblTrovate = nullptr; // count line (search windows only)
    QPushButton* btnStampa;
    QPushButton* btnChiudi;

    const ListRows& rows() const { return m_rows; }
    // The selected row, -1 when none.
    int selectedRow() const;
    void selectRow(int row);
    const QString& UltimaChiave() const { return m_ultimaChiave; }

    // The summary of the rows as printed, in list order.
    Report::Pages Riepilogo() const;
    // The record behind a row: the one the fill remembered, checked again against the
    // row; a changed archive is searched again among the records the window lists.
    bool RecordOf(int row, QByteArray& record, qint64& n) const;

    void btnTrovaClick();
    void txtTrovaKeyDown(int& key, QString& keyChar);
    void btnStampaClick();
    void lstRecordsDblClick();
    void btnChiudiClick();

protected:
    using Selector = std::function<bool(const char* record)>;

    // Empties the list, then lists every record of the archive that listed accepts,
    // sorted once at the end; nothing is selected. False when the archive could not
    // be opened or read (the rows read before the failure are listed).
    bool FillList(Selector listed);
    void ClearList();
    // Every opening starts with an empty key: UltimaChiave and txtTrova emptied, the
    // first row selected (none on an empty list).
    void PrepareFind();

    // Writes a double-clicked record (record number n) into the target window.
    virtual void LoadRecord(const char* record, qint64 n) = 0;
    virtual bool HasTarget() const { return true; }

    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // A white panel on the window's gradient, where a page's controls lie.
    static QWidget* Panel(QWidget* page, const QString& name);
    static QLabel* Line(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                        const QColor& colour = QColor(Qt::black), bool bold = false);
    static QPushButton* Button(QWidget* parent, const QString& name, const QString& text, const QString& picture,
                               const QRect& geometry);
    // Where the pages lie under the header.
    static QRect PageGeometry();

    const ListSetup m_setup;

private:
    ListRows m_rows;
    ListRowsModel* m_model;
    Selector m_listed;
    QString m_ultimaChiave;
};
