#include "platform/Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>

TEdit::TEdit(QWidget* parent, const QString& name)
    : QLineEdit(parent)
{
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TEdit::keyPressEvent(QKeyEvent* e)
{
    if (OnKeyDown) {
        int key = e->key();
        QString keyChar = e->text();
        OnKeyDown(key, keyChar);
        if (key == 0 && keyChar.isEmpty()) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TEdit::keyReleaseEvent(QKeyEvent* e)
{
    QLineEdit::keyReleaseEvent(e);
    if (OnKeyUp && !e->isAutoRepeat())
        OnKeyUp(e->key());
}

void TEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    for (auto& hook : m_focusHooks)
        hook(true);
    if (OnEnter)
        OnEnter();
}

void TEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    for (auto& hook : m_focusHooks)
        hook(false);
    if (OnExit)
        OnExit();
}

void DigitsOnlyKey(int& key, QString& keyChar)
{
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right)
        return;
    if (keyChar.size() == 1 && keyChar.at(0) >= QLatin1Char('0') && keyChar.at(0) <= QLatin1Char('9'))
        return;
    key = 0;
    keyChar.clear();
}

TPicture::TPicture(QWidget* parent, const QString& name, const QPixmap& pixmap)
    : QLabel(parent)
{
    setObjectName(name);
    if (!pixmap.isNull()) {
        setPixmap(pixmap);
        resize(pixmap.deviceIndependentSize().toSize());
    }
}

void TPicture::setClick(std::function<void()> handler)
{
    OnClick = std::move(handler);
    setCursor(Qt::PointingHandCursor);
}

void TPicture::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && OnMouseDown)
        OnMouseDown();
    QLabel::mousePressEvent(e);
}

void TPicture::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    if (OnMouseUp)
        OnMouseUp();
    if (OnClick && rect().contains(e->position().toPoint()))
        OnClick();
}

void TPicture::enterEvent(QEnterEvent* e)
{
    QLabel::enterEvent(e);
    if (OnMouseEnter)
        OnMouseEnter();
}

void TPicture::leaveEvent(QEvent* e)
{
    QLabel::leaveEvent(e);
    if (OnMouseLeave)
        OnMouseLeave();
}

namespace Highlight {

QWidget* Behind(TEdit* edit, const QString& rectName, int margin)
{
    auto* rect = new QWidget(edit->parentWidget());
    rect->setObjectName(rectName);
    rect->setAutoFillBackground(true);
    QPalette p = rect->palette();
    p.setColor(QPalette::Window, QColor(Qt::yellow));
    rect->setPalette(p);
    rect->hide();
    edit->addFocusHook([rect, edit, margin](bool focused) {
        if (focused) {
            rect->setGeometry(edit->geometry().adjusted(-margin, -margin, margin, margin));
            rect->stackUnder(edit);
        }
        rect->setVisible(focused);
    });
    return rect;
}

void Background(TEdit* edit, const QColor& normal)
{
    const QString style = QStringLiteral("QLineEdit { background: %1; border: 1px solid #87CEEB; }");
    edit->setStyleSheet(style.arg(normal.name()));
    edit->addFocusHook([edit, style, normal](bool focused) {
        edit->setStyleSheet(style.arg(focused ? QStringLiteral("#ffff00") : normal.name()));
    });
}

} // namespace Highlight
