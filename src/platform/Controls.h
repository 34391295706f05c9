#pragma once

#include "platform/LineInput.h"
#include "platform/Pictures.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <functional>
#include <vector>

// An edit field with the handlers the windows hang on it. OnKeyDown sees the key and
// its character before the field does (a key whose character the field refuses never
// comes); clearing both swallows the key.
//
// What the user puts in (typed, pasted, dropped, committed by an input method) stays on
// one line: line breaks and every other control character become blanks, a CR LF pair
// one blank. A value the program sets (setValue, or QLineEdit's own setText) goes in
// whole, also from a handler running while the user types.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent, const QString& name = QString());

    std::function<void(int& key, QString& keyChar)> OnKeyDown;
    std::function<void(int key)> OnKeyUp;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void()> OnChange;

    // Typing stops at max characters and a paste is cut to the room left; a value the
    // program sets with setValue is shown whole, and no edit makes a longer one longer.
    // (QLineEdit::setMaxLength would cut a value read from a file.)
    void setTypedLimit(int max);
    int typedLimit() const;
    // Sets a value read from a file or a record, whole.
    void setValue(const QString& text);
    // Replaces the text after a key (upper-casing, trimming) keeping the caret after
    // the character just typed.
    void replaceText(const QString& text);

    // Number-only field: a key that would put in anything but a digit is swallowed;
    // moving, selecting, undo and redo work as in any field; a paste keeps its digits.
    void setDigitsOnly(bool on);
    bool digitsOnly() const;
    // The text is stored in windows-1252 (a record, a settings file): a character the
    // code page cannot hold is refused, typed or pasted, and a hint by the field names it.
    void setStoredText(bool on);
    bool storedText() const;
    // A paste drops its blanks (a code written in groups, such as an IBAN).
    void setPasteWithoutBlanks(bool on);

    // Runs before OnEnter / OnExit with true / false (the focus highlights use it).
    void addFocusHook(std::function<void(bool focused)> hook) { m_focusHooks.push_back(std::move(hook)); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    friend void UpperCaseAtKeyUp(TEdit* edit, bool trim);
    friend void TrimAtKeyUp(TEdit* edit);
    void tell(const QString& hint);
    void changeRules(const std::function<void(LineRules&)>& change);

    std::vector<std::function<void(bool)>> m_focusHooks;
    LineInput* m_input; // checks every change of the text
};

// Key-release transforms of fiscal codes, IBANs and province codes: the text trimmed
// (unless trim is false) with a-z upper-cased, the caret kept where the user is typing.
// A paste goes in upper-cased and trimmed at once, and its room is counted without the
// blanks the field trims.
void UpperCaseAtKeyUp(TEdit* edit, bool trim = true);
// The same for a field that only trims (an e-mail address).
void TrimAtKeyUp(TEdit* edit);

// Return or keypad Enter.
bool IsReturn(int key);
// Clears a key and its character, so that nothing after the handler sees it.
void SwallowKey(int& key, QString& keyChar);
// A hidden label, where a window keeps its state (caller tag, paths, record number).
QLabel* HiddenLabel(QWidget* parent, const QString& name, const QString& text = QString());
// A rectangle painted by a style sheet ("background: ...; border: ..."), given when its
// window is first shown.
class QFrame;
QFrame* StyledFrame(QWidget* parent, const QString& name, const QRect& geometry, const QString& style);

// A picture that may be clicked (hand cursor) and may carry a one-line hint. Given a
// Pictures::Picture, it takes the picture's size at once but draws it only when the
// window is first shown (polished) or when somebody asks for its pixmap.
class TPicture : public QLabel {
    Q_OBJECT
public:
    TPicture(QWidget* parent, const QString& name, const QPixmap& pixmap = QPixmap());
    TPicture(QWidget* parent, const QString& name, const Pictures::Picture& picture);

    // The picture shown, drawn first if it has not been yet. Named apart from QLabel::pixmap(),
    // which is not virtual: through a QLabel* that one gives the picture as it stands.
    QPixmap drawnPixmap() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    std::function<void()> OnClick;
    std::function<void()> OnMouseDown;
    std::function<void()> OnMouseUp;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

    // Makes the picture clickable (hand cursor) and hangs the handler on it.
    void setClick(std::function<void()> handler);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void drawPending() const;
    mutable Pictures::Picture m_pending;
};

// Focus highlights: a yellow rectangle behind the edit shown only while it holds the
// focus, or the edit's own background yellow while focused (one style per edit,
// recoloured at each change, never a new object).
namespace Highlight {

QWidget* Behind(TEdit* edit, const QString& rectName, int margin = 3);
void Background(TEdit* edit, const QColor& normal = QColor(Qt::white));

} // namespace Highlight
