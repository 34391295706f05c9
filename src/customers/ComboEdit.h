#pragma once

#include "platform/Controls.h"

#include <QStringList>

class QListWidget;

// An edit field that also offers a drop-down list of values: the user may type any
// text or pick one of the items (arrow at the right end, Alt+Down or F4).
class TComboEdit : public TEdit {
    Q_OBJECT
public:
    explicit TComboEdit(QWidget* parent, const QString& name = QString());

    void setItems(const QStringList& items);
    const QStringList& items() const { return m_items; }
    // The item the text names, -1 when it names none (no selection).
    int itemIndex() const;
    // -1 clears the text: no selection.
    void setItemIndex(int index);

    void DropDown();
    bool isDroppedDown() const;
    QListWidget* list() const { return m_list; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(int row);

    QStringList m_items;
    QListWidget* m_list = nullptr;
    bool m_closedOnArrow = false;
};
