#include "platform/Controls.h"

#include "platform/core/Text.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <utility>

TEdit::TEdit(QWidget* parent, const QString& name)
    : QLineEdit(parent)
    , m_input(new LineInput(this))
{
    setObjectName(name);
    m_input->setHintHandler([this](const QString& hint) { tell(hint); });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

// The limit is the validator's: QLineEdit's own maximum length would cut a value
// read from a file, and would cut a paste before its line breaks and blanks are seen.
void TEdit::setTypedLimit(int max)
{
    setMaxLength(qMax(32767, maxLength()));
    changeRules([max](LineRules& rules) { rules.max = max; });
}

int TEdit::typedLimit() const { return m_input->rules().max >= 0 ? m_input->rules().max : maxLength(); }

void TEdit::setValue(const QString& text) { SetWhole(this, text); }

void TEdit::changeRules(const std::function<void(LineRules&)>& change)
{
    LineRules rules = m_input->rules();
    change(rules);
    m_input->setRules(rules);
}

void TEdit::setDigitsOnly(bool on)
{
    changeRules([on](LineRules& rules) { rules.digitsOnly = on; });
}
bool TEdit::digitsOnly() const { return m_input->rules().digitsOnly; }
void TEdit::setStoredText(bool on)
{
    changeRules([on](LineRules& rules) { rules.storedText = on; });
}
bool TEdit::storedText() const { return m_input->rules().storedText; }
void TEdit::setPasteWithoutBlanks(bool on)
{
    changeRules([on](LineRules& rules) { rules.pasteWithoutBlanks = on; });
}

// A hint just below the field, where the eye is; no box to close.
void TEdit::tell(const QString& hint) { QToolTip::showText(mapToGlobal(QPoint(0, height())), hint, this); }

void TEdit::replaceText(const QString& text)
{
    const QString old = this->text();
    if (text == old)
        return;
    int caret = cursorPosition();
    // Leading blanks dropped in front of the caret move it back.
    const int lead = Text::SkipLeadingBlanks(old.constData(), 0, int(old.size()));
    caret -= qMin(caret, lead);
    setValue(text);
    setCursorPosition(qBound(0, caret, int(text.size())));
}

void UpperCaseAtKeyUp(TEdit* edit, bool trim)
{
    // What is pasted, by keys or by the mouse, goes in so already.
    edit->changeRules([trim](LineRules& rules) {
        rules.upperCase = true;
        rules.trims = trim;
    });
    edit->OnKeyUp = [edit, trim](int) {
        const QString text = Text::UpperAZ(edit->text());
        edit->replaceText(trim ? Text::Trim(text) : text);
    };
}

void TrimAtKeyUp(TEdit* edit)
{
    edit->changeRules([](LineRules& rules) { rules.trims = true; });
    edit->OnKeyUp = [edit](int) { edit->replaceText(Text::Trim(edit->text())); };
}

void TEdit::keyPressEvent(QKeyEvent* e)
{
    if (OnKeyDown) {
        int key = e->key();
        QString keyChar = e->text();
        // What the handler sets (a value picked in a window the key opened) is the
        // program's, not the key's: it goes in whole.
        m_input->asProgram([&] { OnKeyDown(key, keyChar); });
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
    // Not while its window is hidden: closed, its handlers have nothing left to do, and
    // one being destroyed would run them on what is left of it.
    if (OnExit && !window()->isHidden())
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

QPixmap TPicture::drawnPixmap() const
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
        // A popup opened from the field (its drop-down list) takes the focus only while
        // it is open; the field gets it back when the popup closes.
        if (!focused && QApplication::activePopupWidget())
            return;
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
