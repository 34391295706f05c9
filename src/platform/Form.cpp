#include "platform/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "platform/Modal.h"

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
        for (QPushButton* b : findChildren<QPushButton*>()) {
            b->setAutoDefault(false);
            b->setDefault(false);
        }
        if (m_frame != Frame::Maximised)
            centre();
        FormShow();
    }
    QDialog::showEvent(e);
}

void TForm::closeEvent(QCloseEvent* e)
{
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
