#pragma once

#include "common/ListWindow.h"

#include <vector>

class RecordTable;

// A list window that lists what its filters find (CercaSchede): a filter page with
// up to ten filter edits, "Chiudi" and "Cerca", then, after a successful search, the
// result page with its count line. There is no way back to the filters: a new search
// is a new opening.
//
// A search window supplies, besides the ListSetup, its record table and its filters
// (edit name, caption, field name) in the order they are shown, chained by Return,
// counted and tested; the caller tag arrives in lblMemory. It overrides LoadRecord
// and, when the tag decides the target, HasTarget.
class TSearchWindow : public TListWindow {
    Q_OBJECT
public:
    struct Filter {
        QString edit;
        QString caption;
        QString field;
    };

    TSearchWindow(QWidget* owner, const ListSetup& setup, const RecordTable& table, std::vector<Filter> filters);

    QWidget* panAvvio; // the filter page
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    QLabel* lblRigo06;
    std::vector<TEdit*> filterEdits; // in the filters' order
    QPushButton* btnAnnulla;
    QPushButton* btnCerca;
    QLabel* lblAttendere; // waiting line, shown while a search runs
    QLabel* lblConta; // non-blank filters of the last search
    QLabel* lblMemory; // caller tag

    // The caller tag, trimmed.
    QString CallerTag() const;

    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();
    void CercaSchede();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    const RecordTable& m_table;
    std::vector<Filter> m_filters;
};
