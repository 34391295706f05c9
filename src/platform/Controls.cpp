#include "platform/Controls.h"

#include "platform/core/Text.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>
#include <utility>

class TEdit::TypedLimit : public QValidator {
public:
    TypedLimit(QLineEdit* edit, int max)
        : QValidator(edit)
        , m_max(max)
        , m_last(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_last = text; });
    }
    // While the program sets a value it is accepted whole: the edit undoes a refused
    // change only while its current text was accepted, so a long text refused here
    // would leave every later edit unchecked.
    bool setting = false;
    int max() const { return m_max; }
    State validate(QString& input, int&) const override
    {
        return setting || input.size() <= m_max || input.size() <= m_last.size() ? Acceptable : Invalid;
    }

private:
    int m_max;
    QString m_last; // the text before the edit being checked
};

TEdit::TEdit(QWidget* parent, const QString& name)
    : QLineEdit(parent)
{
    setObjectName(name);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

void TEdit::setTypedLimit(int max)
{
    setMaxLength(32767);
    if (m_limit)
        delete m_limit;
    m_limit = new TypedLimit(this, max);
    setValidator(m_limit);
}

int TEdit::typedLimit() const { return m_limit ? m_limit->max() : maxLength(); }

void TEdit::setValue(const QString& text)
{
    if (maxLength() < text.size())
        setMaxLength(qMax(32767, int(text.size())));
    if (m_limit)
        m_limit->setting = true;
    setText(text);
    if (m_limit)
        m_limit->setting = false;
}

void TEdit::replaceText(const QString& text)
{
    const QString old = this->text();
    if (text == old)
        return;
    int caret = cursorPosition();
    // Leading blanks dropped in front of the caret move it back.
    int lead = 0;
    while (lead < old.size() && old.at(lead).unicode() <= 32)
        ++lead;
    caret -= qMin(caret, lead);
    setValue(text);
    setCursorPosition(qBound(0, caret, int(text.size())));
}

void UpperCaseAtKeyUp(TEdit* edit)
{
    edit->OnKeyUp = [edit](int) { edit->replaceText(Text::UpperAZ(Text::Trim(edit->text()))); };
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

bool IsReturn(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void SwallowKey(int& key, QString& keyChar)
{
    key = 0;
    keyChar.clear();
}

QLabel* HiddenLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->hide();
    return l;
}

QFrame* StyledFrame(QWidget* parent, const QString& name, const QRect& geometry, const QString& style)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    Pictures::StyleWhenShown(f, QStringLiteral("QFrame#%1 { %2 }").arg(name, style));
    return f;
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

TPicture::TPicture(QWidget* parent, const QString& name, const Pictures::Picture& picture)
    : QLabel(parent)
    , m_pending(picture)
{
    setObjectName(name);
    if (!picture.isNull())
        resize(picture.size());
}

void TPicture::drawPending() const
{
    if (m_pending.isNull())
        return;
    const Pictures::Picture picture = std::exchange(m_pending, Pictures::Picture());
    // A pixmap set meanwhile (through QLabel) stays.
    if (QLabel::pixmap().isNull())
        const_cast<TPicture*>(this)->setPixmap(picture.pixmap());
}

QPixmap TPicture::pixmap() const
{
    drawPending();
    return QLabel::pixmap();
}

QSize TPicture::sizeHint() const
{
    drawPending();
    return QLabel::sizeHint();
}

QSize TPicture::minimumSizeHint() const
{
    drawPending();
    return QLabel::minimumSizeHint();
}

bool TPicture::event(QEvent* e)
{
    if (e->type() == QEvent::Polish)
        drawPending();
    return QLabel::event(e);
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
    Pictures::StyleWhenShown(edit, style.arg(normal.name()));
    edit->addFocusHook([edit, style, normal](bool focused) {
        edit->setStyleSheet(style.arg(focused ? QStringLiteral("#ffff00") : normal.name()));
    });
}

} // namespace Highlight
