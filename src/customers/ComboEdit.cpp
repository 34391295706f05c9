/*
 * An edit field with a popup list of fixed items: the trailing arrow icon, F4 or Alt+Down opens
 * the list under the field, and a click, Return or Enter on a row copies that item into the text
 * through pick. The list is a Qt::Popup child whose mouse and key events go through this object's
 * eventFilter. m_closedOnArrow links that filter to the arrow action, so a press on the arrow that
 * closes the open list does not reopen it.
 */
#include "customers/ComboEdit.h"

#include "platform/Pictures.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

TComboEdit::TComboEdit(QWidget* parent, const QString& name)
    : TEdit(parent, name)
{
    auto* arrow = addAction(QIcon(Pictures::Svg(QStringLiteral("clienti_tendina"), QSize(12, 12))),
                            QLineEdit::TrailingPosition);
    arrow->setObjectName(name + QStringLiteral("_tendina"));
    connect(arrow, &QAction::triggered, this, [this] {
        // The press that closed the open list by clicking the arrow must not open it again.
        if (m_closedOnArrow) {
            m_closedOnArrow = false;
            return;
        }
        DropDown();
    });

    // As a Qt::Popup the list floats as its own window while staying owned by the field; NoFocus
    // keeps keyboard focus in the edit.
    m_list = new QListWidget(this);
    m_list->setObjectName(name + QStringLiteral("_elenco"));
    m_list->setWindowFlags(Qt::Popup);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { pick(m_list->row(item)); });
}

void TComboEdit::setItems(const QStringList& items)
{
    // m_items and the list rows hold the same items in the same order, so a list row number is
    // also an index into m_items.
    m_items = items;
    m_list->clear();
    m_list->addItems(items);
}

// Exact, case-sensitive match on the whole text, first occurrence wins: with items {"MI","RM"},
// "RM" gives 1, and "rm" or "R" give -1.
int TComboEdit::itemIndex() const { return m_items.indexOf(text()); }

void TComboEdit::setItemIndex(int index)
{
    // Any index out of range, not only -1, clears the text.
    if (index < 0 || index >= m_items.size())
        clear();
    else
        setValue(m_items.at(index));
}

bool TComboEdit::isDroppedDown() const { return m_list->isVisible(); }

void TComboEdit::DropDown()
{
    if (m_items.isEmpty())
        return;
    m_list->setFont(font());
    // At most ten rows show before scrolling: with 107 items, rows 18 px high and a 1 px frame,
    // the list is 10*18+2 = 182 px tall.
    const int rows = qMin(10, int(m_items.size()));
    const int hinted = m_list->sizeHintForRow(0);
    const int rowHeight = hinted > 0 ? hinted : fontMetrics().height() + 2;
    // Never narrower than the field; wider when the longest item plus the scroll bar and a 12 px
    // margin needs more room.
    const int width = qMax(this->width(), m_list->sizeHintForColumn(0) + m_list->verticalScrollBar()->sizeHint().width() + 12);
    m_list->resize(width, rows * rowHeight + 2 * m_list->frameWidth());
    m_list->move(mapToGlobal(QPoint(0, height())));
    const int current = itemIndex();
    // Text that names no item highlights the first row.
    m_list->setCurrentRow(current < 0 ? 0 : current);
    m_list->show();
    // Scrolling is done after show so the highlighted row ends up centred.
    m_list->scrollToItem(m_list->currentItem(), QAbstractItemView::PositionAtCenter);
}

void TComboEdit::pick(int row)
{
    // A row outside the items, such as -1 when nothing is current, only closes the list and
    // returns focus.
    m_list->hide();
    if (row >= 0 && row < m_items.size()) {
        setValue(m_items.at(row));
        setCursorPosition(int(text().size()));
    }
    setFocus();
}

void TComboEdit::keyPressEvent(QKeyEvent* e)
{
    const bool altDown = e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier);
    if (e->key() == Qt::Key_F4 || altDown) {
        DropDown();
        e->accept();
        return;
    }
    TEdit::keyPressEvent(e);
}

// The open list takes the keyboard: Return picks, Escape closes it, the arrows move.
bool TComboEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A press outside the open list closes it (the press then reaches what lies below).
    if (watched == m_list && event->type() == QEvent::MouseButtonPress) {
        // The arrow zone is taken as a square as tall as the field at its right end: for a 200x24
        // field, x from 176 to 199.
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (!m_list->rect().contains(m_list->mapFromGlobal(global))) {
            const QPoint at = mapFromGlobal(global);
            m_closedOnArrow = rect().contains(at) && at.x() >= width() - height();
            m_list->hide();
            return true;
        }
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pick(m_list->currentRow());
            return true;
        // Escape and F4 close the list without changing the text.
        case Qt::Key_Escape:
        case Qt::Key_F4:
            m_list->hide();
            setFocus();
            return true;
        default:
            break;
        }
    }
    return TEdit::eventFilter(watched, event);
}
