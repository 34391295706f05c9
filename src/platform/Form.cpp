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
#include <QVBoxLayout>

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
        // A few pixels round it where they fit, so that its frame and highlight show too.
        const int mx = qBound(0, (view.width() - r.width()) / 2, 8);
        const int my = qBound(0, (view.height() - r.height()) / 2, 8);
        area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + mx, r.height() / 2 + my);
        return;
    }
}

QWidget* TForm::fixedPage(const QSize& size)
{
    if (m_page)
        return m_page;
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrPagina"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setWidgetResizable(false);
    // Tab walks the fields and buttons only, never the scrolling frame around them.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The window's own background shows around a centred page.
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("panPagina"));
    m_page->setFixedSize(size);
    scroll->setWidget(m_page);
    // The control that takes the focus, by Tab, Return or the program, comes into view;
    // the window getting the focus back (a message box answered) leaves the page where
    // the user scrolled it.
    connect(qApp, &QApplication::focusChanged, scroll, [this](QWidget* old, QWidget* now) {
        if (!now || !m_page->isAncestorOf(now))
            return;
        const bool backFromElsewhere = !old || old->window() != now->window();
        if (backFromElsewhere && now == m_lastFocus)
            return;
        m_lastFocus = now;
        ScrollIntoView(now);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return m_page;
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
