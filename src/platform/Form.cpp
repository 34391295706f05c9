#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include "platform/Application.h"
#include "platform/Modal.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

namespace {

// Return (and keypad Enter) on a focused button presses it. Watching the button
// itself keeps Return in a field from pressing the button the field's chain moved
// the focus to.
class ButtonReturn : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

TForm::TForm(QWidget* owner, Frame frame, const QSize& clientSize)
    : QDialog(owner)
    , m_frame(frame)
{
    if (frame == Frame::Maximised) {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    } else {
        // A title without buttons: only the window's own buttons close it.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        if (clientSize.isValid())
            setFixedSize(clientSize);
    }
}

void TForm::Show()
{
    if (Application::Terminated())
        return;
    if (m_frame == Frame::Maximised) {
        // Fill the screen also where no window manager honours the maximised state.
        if (!isVisible()) {
            if (QScreen* s = QGuiApplication::primaryScreen())
                setGeometry(s->availableGeometry());
        }
        showMaximized();
    }
    else
        show();
    raise();
    activateWindow();
}

void TForm::Hide() { hide(); }

// A caption above a field, as the card windows place them.
constexpr int CaptionHeight = 18;

void ScrollIntoView(QWidget* control)
{
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(p);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(control))
            continue;
        const QRect r(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
        const QSize view = area->viewport()->size();
        if (r.width() > view.width() || r.height() > view.height()) {
            area->ensureWidgetVisible(control);
            return;
        }
        // A few pixels round it where they fit, so that its frame and highlight show too,
        // and the caption a field has above it when the view is tall enough.
        const int mx = qBound(0, (view.width() - r.width()) / 2, 8);
        const int my = qBound(0, (view.height() - r.height()) / 2, 8);
        const int caption = qBound(0, view.height() - r.height() - 2 * my, CaptionHeight);
        const QRect want = r.adjusted(-mx, -my - caption, mx, my);
        area->ensureVisible(want.center().x(), want.center().y(), want.width() / 2, want.height() / 2);
        return;
    }
}

// The page of a window with fixed positions in its scroll area, and the command strips
// along its edges. Strips and page make one block, centred where there is room; where
// there is not, the scroll area takes what the strips leave.
class PageFrame : public QWidget {
public:
    PageFrame(QWidget* parent, const QSize& size)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("pageBlock"));
        scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("scrPagina"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(false);
        // Tab walks the fields and buttons only, never the scrolling frame around them.
        scroll->setFocusPolicy(Qt::NoFocus);
        // The window's own background shows around the page.
        scroll->setAutoFillBackground(false);
        scroll->viewport()->setAutoFillBackground(false);
        // The part of the page no strip covers; the page keeps its own positions inside.
        shown = new QWidget;
        shown->setObjectName(QStringLiteral("pageShown"));
        page = new QWidget(shown);
        page->setObjectName(QStringLiteral("panPagina"));
        page->setFixedSize(size);
        shown->setFixedSize(size);
        scroll->setWidget(shown);
        // setWidget fills the widget's background: a window's gradient would start again
        // at the page's top, below the strip, and show a seam there.
        shown->setAutoFillBackground(false);
        for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, [this] { follow(); });
    }

    QWidget* strip(StripEdge edge, int thickness)
    {
        CommandStrip& s = stripAt(edge);
        Q_ASSERT(!s.room);
        s.thickness = thickness;
        s.room = new QWidget(this);
        s.room->setObjectName(QString::fromLatin1(s.name) + QStringLiteral("Room"));
        s.content = new QWidget(s.room);
        s.content->setObjectName(QString::fromLatin1(s.name));
        shown->setFixedSize(page->width() - m_right.thickness,
                            page->height() - m_top.thickness - m_bottom.thickness);
        page->move(0, -m_top.thickness);
        place();
        return s.content;
    }

    void addCommand(QWidget* command)
    {
        for (CommandStrip* s : {&m_top, &m_right, &m_bottom}) {
            if (s->content && s->content->isAncestorOf(command)) {
                s->commands << command;
                return;
            }
        }
        Q_ASSERT_X(false, "PageFrame::addCommand", "a command off every strip");
    }

    QScrollArea* scroll;
    QWidget* shown;
    QWidget* page;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        place();
    }

private:
    // A strip of command pictures: the room it has along its edge, and what the window
    // builds on, moved only by follow().
    struct CommandStrip {
        CommandStrip(const char* name, Qt::Orientation along)
            : name(name)
            , along(along)
        {
        }
        const char* name;
        Qt::Orientation along; // the way it runs, and follows the page's scrolling
        int thickness = 0;
        QWidget* room = nullptr;
        QWidget* content = nullptr;
        QList<QPointer<QWidget>> commands;
    };

    CommandStrip& stripAt(StripEdge edge)
    {
        switch (edge) {
        case StripEdge::Top:
            return m_top;
        case StripEdge::Right:
            return m_right;
        case StripEdge::Bottom:
            return m_bottom;
        }
        Q_UNREACHABLE();
    }

    void place()
    {
        const int top = m_top.thickness, right = m_right.thickness, bottom = m_bottom.thickness;
        const QSize need = shown->size();
        const QSize room(width() - right, height() - top - bottom);
        // A scroll bar one way takes room from the other.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
        bool wide = need.width() > room.width();
        bool tall = need.height() > room.height();
        if (wide && !tall)
            tall = need.height() + bar > room.height();
        if (tall && !wide)
            wide = need.width() + bar > room.width();
        const QSize view(wide ? room.width() : need.width() + (tall ? bar : 0),
                         tall ? room.height() : need.height() + (wide ? bar : 0));
        const int x = (width() - view.width() - right) / 2;
        const int y = (height() - view.height() - top - bottom) / 2;
        scroll->setGeometry(x, y + top, view.width(), view.height());
        if (m_top.room)
            m_top.room->setGeometry(x, y, view.width() + right, top);
        if (m_right.room)
            m_right.room->setGeometry(x + view.width(), y + top, right, view.height());
        if (m_bottom.room)
            m_bottom.room->setGeometry(x, y + top + view.height(), view.width() + right, bottom);
        follow();
    }

    void follow()
    {
        for (CommandStrip* s : {&m_top, &m_right, &m_bottom})
            follow(*s);
    }

    // A strip shorter than its commands goes along with the page just as far as it takes
    // to bring its last command into view.
    void follow(CommandStrip& s)
    {
        if (!s.room)
            return;
        QRect reach;
        for (QWidget* command : std::as_const(s.commands)) {
            if (command && command->isVisibleTo(s.room))
                reach |= QRect(command->mapTo(s.content, QPoint(0, 0)), command->size());
        }
        if (s.along == Qt::Vertical) {
            const int range = qMax(0, reach.bottom() + 1 + Edge - s.room->height());
            const int by = qMin(scroll->verticalScrollBar()->value(), range);
            s.content->setGeometry(0, -by, s.room->width(), s.room->height() + by);
        } else {
            const int range = qMax(0, reach.right() + 1 + Edge - s.room->width());
            const int by = qMin(scroll->horizontalScrollBar()->value(), range);
            s.content->setGeometry(-by, 0, s.room->width() + by, s.room->height());
        }
    }

    static constexpr int Edge = 8; // kept clear beyond a strip's last command
    CommandStrip m_top{"stripTop", Qt::Horizontal};
    CommandStrip m_right{"stripRight", Qt::Vertical};
    CommandStrip m_bottom{"stripBottom", Qt::Horizontal};
};

QWidget* TForm::fixedPage(const QSize& size)
{
    if (m_page)
        return m_page;
    m_frameOfPage = new PageFrame(this, size);
    m_page = m_frameOfPage->page;
    for (QWidget* background : {static_cast<QWidget*>(m_frameOfPage), m_frameOfPage->scroll->viewport(),
                                m_frameOfPage->shown})
        clearsHint(background);
    // The control that takes the focus, by Tab, Return or the program, comes into view;
    // the window getting the focus back (a message box answered) leaves the page where
    // the user scrolled it. As the window opens the page starts at its top-left corner,
    // and the control given the focus brings only its caret into view.
    connect(qApp, &QApplication::focusChanged, m_frameOfPage, [this](QWidget* old, QWidget* now) {
        if (!now || !m_page->isAncestorOf(now))
            return;
        const bool opening = std::exchange(m_opening, false);
        const bool backFromElsewhere = !old || old->window() != now->window();
        if (backFromElsewhere && now == m_lastFocus && !opening)
            return;
        m_lastFocus = now;
        if (opening)
            m_frameOfPage->scroll->ensureWidgetVisible(now, 8, 8);
        else
            ScrollIntoView(now);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_frameOfPage);
    return m_page;
}

QWidget* TForm::commandStrip(StripEdge edge, int thickness)
{
    Q_ASSERT(m_frameOfPage);
    QWidget* strip = m_frameOfPage->strip(edge, thickness);
    clearsHint(strip);
    return strip;
}

void TForm::addCommand(QWidget* command)
{
    Q_ASSERT(m_frameOfPage);
    m_frameOfPage->addCommand(command);
}

void TForm::addFooter(QWidget* strip)
{
    if (auto* column = qobject_cast<QVBoxLayout*>(layout()))
        column->addWidget(strip);
}

void TForm::Close()
{
    m_closing = true;
    close();
    m_closing = false;
}

int TForm::ShowModal() { return Modal::Run(this); }

void TForm::centre()
{
    QRect area;
    QWidget* owner = parentWidget();
    if (m_frame == Frame::FixedOwner && owner && owner->isVisible())
        area = owner->window()->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
}

void TForm::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        // Return on a focused button must not close a dialog behind the user's back.
        static ButtonReturn* pressOnReturn = new ButtonReturn(qApp);
        for (QPushButton* b : findChildren<QPushButton*>()) {
            b->setAutoDefault(false);
            b->setDefault(false);
            b->installEventFilter(pressOnReturn);
        }
        if (m_frame != Frame::Maximised)
            centre();
        if (m_frameOfPage) {
            m_frameOfPage->scroll->horizontalScrollBar()->setValue(0);
            m_frameOfPage->scroll->verticalScrollBar()->setValue(0);
            m_opening = true;
        }
        FormShow();
    }
    QDialog::showEvent(e);
}

void TForm::closeEvent(QCloseEvent* e)
{
    // Once the program has begun to end, no close handler runs (it could show a
    // window again or write a file).
    if (Application::Terminated()) {
        QDialog::closeEvent(e);
        return;
    }
    // Fixed windows have no title-bar buttons: a close asked by the desktop is refused.
    if (m_frame != Frame::Maximised && !m_closing && e->spontaneous()) {
        e->ignore();
        return;
    }
    FormClose();
    QDialog::closeEvent(e);
}

void TForm::keyPressEvent(QKeyEvent* e)
{
    // Return and Escape never close a window; the windows' own key handlers see the
    // keys in their edits first.
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->ignore();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TForm::setHint(QWidget* control, const QString& hint)
{
    m_hints.insert(control, hint);
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void TForm::clearsHint(QWidget* area)
{
    m_hintClearers.insert(area);
    area->setMouseTracking(true);
    area->installEventFilter(this);
}

// The window's own background clears the hint.
void TForm::mouseMoveEvent(QMouseEvent* e)
{
    if (m_status)
        m_status->clear();
    QDialog::mouseMoveEvent(e);
}

bool TForm::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (m_status && (t == QEvent::Enter || t == QEvent::MouseMove)) {
        const auto hint = m_hints.constFind(watched);
        if (hint != m_hints.constEnd()) {
            m_status->setText(*hint);
            // A plain move stops here: passed on, it would reach the area below, which
            // clears the hint again.
            if (t == QEvent::MouseMove && static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton)
                return true;
        } else if (t == QEvent::MouseMove && m_hintClearers.contains(watched)) {
            m_status->clear();
        }
    }
    return QDialog::eventFilter(watched, e);
}
