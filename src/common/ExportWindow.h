#pragma once

#include "common/core/EsportaXls.h"
#include "platform/Form.h"
#include "shell/core/TestiGuida.h"

#include <QTableView>

#include <functional>
#include <vector>

class QFrame;
class QLabel;
class TPicture;
class ExportGridModel;

// The grid view of an export window; an export first takes in the cell still being typed.
class ExportTable : public QTableView {
public:
    using QTableView::QTableView;
    void commitEditing();
};

// What an export window is made of besides its code.
struct ExportSetup {
    QString name; // object name, "frmExpClienti"
    QString caption; // window title, with its leading blank
    QString picture; // header picture, an SVG name
    QString fileName; // written in the program folder
    QString sheet;
    const RecordTable* table;
    std::vector<ExportColumn> columns; // after the row number, in order
    std::function<QString()> archive; // the archive's path, read when the window is shown
    std::function<HelpText()> help;
};

// A modal window that shows an archive in a grid (a row number, then the setup's
// columns, some open to typing) and writes the grid as a spreadsheet file on its
// export picture. The three export windows differ only in their ExportSetup.
class TExportWindow : public TForm {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 862;
    static constexpr int ClientHeight = 560;
    static constexpr int RowHeight = 21;

    TExportWindow(QWidget* owner, ExportSetup setup);
    ~TExportWindow() override;

    QFrame* shpTestata; // the white header band
    TPicture* imgLogo;
    TPicture* icoHand;
    TPicture* cmdEsporta;
    TPicture* cmdGuida;
    TPicture* cmdEsci;
    ExportTable* grdRecords;
    QFrame* shpInfo;
    QLabel* panInfo;

    const ExportSetup& setup() const { return m_setup; }
    const ExportGrid& grid() const { return m_grid; }

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void FormShow() override;

private:
    void fillGrid();

    const ExportSetup m_setup;
    ExportGrid m_grid;
    bool m_archiveRead = true; // false: the grid is not the archive, nothing is exported
    ExportGridModel* m_model;
};
