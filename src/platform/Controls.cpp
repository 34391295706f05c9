#include "platform/Controls.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QValidator>
#include <utility>

namespace {

bool IsLineBreak(QChar c)
{
    switch (c.unicode()) {
    case '\n':
    case '\r':
    case '\t':
    case '\v':
    case '\f':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

// Sees every change of its edit and rewrites the part the change put in: the text
// between what it kept of the old text at both ends (the end is at the caret). What
// the program sets whole (setting) passes untouched.
class LineInput : public QValidator {
public:
    explicit LineInput(QLineEdit* edit)
        : QValidator(edit)
        , m_last(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_last = text; });
    }
    static LineInput* of(QLineEdit* edit)
    {
        return dynamic_cast<LineInput*>(const_cast<QValidator*>(edit->validator()));
    }

    int max = -1; // the typed limit, none when negative
    bool digitsOnly = false;
    bool storedText = false;
    bool pasteWithoutBlanks = false;
    bool setting = false;
    // Says what a change lost: the character refused, a paste cut.
    std::function<void(const QString& hint)> told;

    State validate(QString& input, int& pos) const override
    {
        if (setting)
            return Acceptable;
        const int caret = qBound(0, pos, int(input.size()));
        int suffix = 0;
        const int suffixRoom = qMin(int(input.size()) - caret, int(m_last.size()));
        while (suffix < suffixRoom && input.at(input.size() - 1 - suffix) == m_last.at(m_last.size() - 1 - suffix))
            ++suffix;
        int prefix = 0;
        const int prefixRoom = qMin(input.size(), m_last.size()) - suffix;
        while (prefix < prefixRoom && input.at(prefix) == m_last.at(prefix))
            ++prefix;
        const QString inserted = input.mid(prefix, input.size() - prefix - suffix);

        QString refusedCharacter;
        QString put = filter(inserted, refusedCharacter);
        // A value the program set longer than the limit is never made longer.
        bool cut = false;
        const int limit = qMax(max, int(m_last.size()));
        if (max >= 0) {
            const int room = qMax(0, limit - (prefix + suffix));
            if (put.size() > room) {
                int keep = room;
                if (keep > 0 && put.at(keep - 1).isHighSurrogate())
                    --keep;
                // One typed key over the limit is simply not taken; a paste that loses
                // more than blanks (a line end) says so.
                cut = put.size() > 1 && !Text::Trim(put.mid(keep)).isEmpty();
                put.truncate(keep);
            }
        }
        QStringList hints;
        if (!refusedCharacter.isEmpty())
            hints << Cp1252::HintNonMemorizzabile(refusedCharacter);
        if (cut)
            hints << HintTestoTroncato(limit);
        if (!hints.isEmpty() && told)
            told(hints.join(QLatin1Char('\n')));
        if (put == inserted)
            return Acceptable;
        input = input.left(prefix) + put + input.right(suffix);
        pos = prefix + int(put.size());
        // Nothing of the change is left: the edit takes back the change and its caret.
        return input == m_last ? Invalid : Acceptable;
    }

private:
    QString filter(const QString& s, QString& refusedCharacter) const
    {
        QString out;
        out.reserve(s.size());
        for (int i = 0; i < s.size(); ++i) {
            QChar c = s.at(i);
            if (IsLineBreak(c)) {
                // A line end is one break, whichever way it is written.
                if (c == QLatin1Char('\r') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                c = QLatin1Char(' ');
            }
            if (digitsOnly) {
                if (IsDigit(c))
                    out += c;
                continue;
            }
            // A code printed in groups ("IT60 X054 ...") goes in as the code; a blank
            // typed on its own is still taken.
            if (pasteWithoutBlanks && s.size() > 1 && c == QLatin1Char(' '))
                continue;
            if (storedText && Cp1252::CodeOf(c) < 0) {
                const QString whole = Cp1252::CharacterAt(s, i);
                if (refusedCharacter.isEmpty())
                    refusedCharacter = whole;
                i += int(whole.size()) - 1;
                continue;
            }
            out += c;
        }
        return out;
    }

    QString m_last; // the text before the change being checked
};

void KeepOnOneLine(QLineEdit* edit)
{
    if (!LineInput::of(edit))
        edit->setValidator(new LineInput(edit));
}

void SetWhole(QLineEdit* edit, const QString& text)
{
    if (edit->maxLength() < text.size())
        edit->setMaxLength(int(text.size()));
    LineInput* input = LineInput::of(edit);
    if (input)
        input->setting = true;
    edit->setText(text);
    if (input)
        input->setting = false;
}

TEdit::TEdit(QWidget* parent, const QString& name)
    : QLineEdit(parent)
    , m_input(new LineInput(this))
{
    setObjectName(name);
    setValidator(m_input);
    m_input->told = [this](const QString& hint) { tell(hint); };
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
    m_input->max = max;
}

int TEdit::typedLimit() const { return m_input->max >= 0 ? m_input->max : maxLength(); }

void TEdit::setValue(const QString& text) { SetWhole(this, text); }

void TEdit::setDigitsOnly(bool on) { m_input->digitsOnly = on; }
bool TEdit::digitsOnly() const { return m_input->digitsOnly; }
void TEdit::setStoredText(bool on) { m_input->storedText = on; }
bool TEdit::storedText() const { return m_input->storedText; }
void TEdit::setPasteWithoutBlanks(bool on) { m_input->pasteWithoutBlanks = on; }

// A hint just below the field, where the eye is; no box to close.
void TEdit::tell(const QString& hint) { QToolTip::showText(mapToGlobal(QPoint(0, height())), hint, this); }

QString HintTestoTroncato(int max)
{
    return QStringLiteral("Il testo incollato è stato troncato: il campo contiene al massimo %1 caratteri.").arg(max);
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

namespace {

// The keys a number-only field lets through.
bool DigitsOnlyKey(const QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right)
        return true;
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut))
        return true;
    const QString text = e->text();
    return text.size() == 1 && IsDigit(text.at(0));
}

} // namespace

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
    if (m_input->digitsOnly && !DigitsOnlyKey(e)) {
        e->accept();
        return;
    }
    // Undo and redo bring back texts the field held before, whole.
    const bool restoring = e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo);
    m_input->setting = restoring;
    QLineEdit::keyPressEvent(e);
    m_input->setting = false;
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
