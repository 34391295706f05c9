#include "platform/LineInput.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <QValidator>
#include <QWindow>
#include <utility>

QString HintNonMemorizzabile(const QString& character)
{
    return QStringLiteral("Il carattere «%1» non può essere memorizzato.").arg(character);
}

QString HintTestoTroncato(int max)
{
    return QStringLiteral("Il testo incollato è stato troncato: il campo contiene al massimo %1 caratteri.").arg(max);
}

QString HintTestoInseritoTroncato(int max)
{
    return QStringLiteral("Il testo inserito è stato troncato: il campo contiene al massimo %1 caratteri.").arg(max);
}

namespace {

// A character as a hint can show it: an accent that lost its letter on a dotted circle,
// the usual way to write it alone (else the hint would show «»).
QString Shown(const QString& character)
{
    return character.at(0).isMark() ? QChar(0x25CC) + character : character;
}

bool IsCtrlY(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Y && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// Whether position i of s falls between the halves of a surrogate pair.
bool InsideSurrogatePair(const QString& s, int i)
{
    return i > 0 && i < s.size() && s.at(i).isLowSurrogate() && s.at(i - 1).isHighSurrogate();
}

// Whether position i of s falls inside a character: inside a surrogate pair, or before
// an accent that combines with what precedes it.
bool InsideCharacter(const QString& s, int i)
{
    return InsideSurrogatePair(s, i) || (i > 0 && i < s.size() && s.at(i).isMark());
}

// A key QLineEdit types: text it takes as input, as Qt's own input control judges it
// (Ctrl and Ctrl+Shift combinations are commands, AltGr ones are text).
bool TypesText(const QKeyEvent* key)
{
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    const Qt::KeyboardModifiers mods = key->modifiers();
    if (mods == Qt::ControlModifier || mods == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const QChar c = text.at(0);
    return c.isPrint() || c.category() == QChar::Other_Format || c.category() == QChar::Other_PrivateUse
        || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// s without the characters windows-1252 cannot hold; refused names the first, whole.
QString Storable(const QString& s, QString& refused)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (Cp1252::CodeOf(s.at(i)) >= 0) {
            out += s.at(i);
            continue;
        }
        const QString whole = Cp1252::CharacterAt(s, i);
        if (refused.isEmpty())
            refused = whole;
        i += int(whole.size()) - 1;
    }
    return out;
}

QString Filter(const LineRules& rules, const QString& inserted, bool atStart, bool atEnd, QString& refused)
{
    // "e" followed by a combining grave is "è", which the code page holds.
    QString s = rules.storedText ? inserted.normalized(QString::NormalizationForm_C) : inserted;
    const bool typedAlone = s.size() == 1;
    // A line end is one break, whichever way it is written.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s = Text::ControlsAsBlanks(s);
    if (rules.digitsOnly) {
        s.removeIf([](QChar c) { return !Text::IsDigit(c.unicode()); });
    } else {
        // A code printed in groups ("IT60 X054 ...") goes in as the code, whatever
        // blanks separate the groups; a blank typed on its own is still taken. The
        // controls are blanks already; a code copied from a web page or a PDF also
        // separates its groups with no-break or thin spaces, which trimming keeps: so
        // here a blank is every Unicode space.
        if (rules.pasteWithoutBlanks && !typedAlone)
            s.removeIf([](QChar c) { return c.isSpace(); });
        if (rules.upperCase)
            s = Text::UpperAZ(s);
        if (rules.storedText)
            s = Storable(s, refused);
    }
    if (rules.trims) {
        const int e = atEnd ? Text::SkipTrailingBlanks(s.constData(), 0, int(s.size())) : int(s.size());
        const int b = atStart ? Text::SkipLeadingBlanks(s.constData(), 0, e) : 0;
        s = s.mid(b, e - b);
    }
    return s;
}

// Whether after is before with the selection [selFrom, selTo) taken away or, with none,
// a stretch ending or starting at the caret: what Backspace, Delete and cutting do.
bool IsRemoval(const QString& before, int selFrom, int selTo, const QString& after)
{
    const qsizetype gone = before.size() - after.size();
    if (gone <= 0)
        return false;
    const auto without = [&](qsizetype from) {
        return from >= 0 && from + gone <= before.size()
            && QStringView(before).left(from) == QStringView(after).left(from)
            && QStringView(before).mid(from + gone) == QStringView(after).mid(from);
    };
    if (selFrom < selTo)
        return selTo - selFrom == gone && without(selFrom);
    return without(selFrom - gone) || without(selFrom);
}

// Where the selection begins that ends at the caret: the caret itself when none.
int Anchor(const QLineEdit* edit)
{
    if (!edit->hasSelectedText())
        return edit->cursorPosition();
    return edit->cursorPosition() == edit->selectionStart() ? edit->selectionEnd() : edit->selectionStart();
}

} // namespace

LineChange CheckChange(const LineRules& rules, const QString& before, int selFrom, int selTo, const QString& after)
{
    const int o = int(before.size());
    const int n = int(after.size());
    LineChange change;
    selFrom = qBound(0, selFrom, o);
    selTo = qBound(selFrom, selTo, o);
    // Removing puts nothing in: nothing to refuse, nothing to rewrite, even where the
    // text left holds what the rules would not let in.
    if (IsRemoval(before, selFrom, selTo, after)) {
        change.from = change.to = n;
        return change;
    }
    // What the change kept of the old text: never more than stood before and after
    // the selection it replaced, and no half of a surrogate pair. An accent put in
    // right after a letter takes the letter with it (it composes); an accent the old
    // text holds after the change stays the old text's.
    int prefix = 0;
    const int prefixRoom = qMin(selFrom, n);
    while (prefix < prefixRoom && after.at(prefix) == before.at(prefix))
        ++prefix;
    int suffix = 0;
    const int suffixRoom = qMin(o - selTo, qMin(o, n) - prefix);
    while (suffix < suffixRoom && after.at(n - 1 - suffix) == before.at(o - 1 - suffix))
        ++suffix;
    while (InsideCharacter(after, prefix))
        --prefix;
    while (suffix > 0 && InsideSurrogatePair(after, n - suffix))
        --suffix;

    change.from = prefix;
    change.to = o - suffix;
    change.inserted = after.mid(prefix, n - prefix - suffix);
    const bool atStart = Text::SkipLeadingBlanks(after.constData(), 0, prefix) == prefix;
    const bool atEnd = Text::SkipTrailingBlanks(after.constData(), n - suffix, n) == n - suffix;
    change.allowed = Filter(rules, change.inserted, atStart, atEnd, change.refused);
    if (rules.max >= 0) {
        // A value the program set longer than the limit is never made longer.
        change.limit = qMax(rules.max, o);
        const int room = qMax(0, change.limit - (prefix + suffix));
        QString& allowed = change.allowed;
        if (allowed.size() > room) {
            int keep = room;
            if (keep > 0 && allowed.at(keep - 1).isHighSurrogate())
                --keep;
            // One typed key over the limit is simply not taken; a paste that loses
            // more than blanks (a line end) says so.
            change.cut = allowed.size() > 1
                && Text::SkipLeadingBlanks(allowed.constData(), keep, int(allowed.size())) < allowed.size();
            allowed.truncate(keep);
        }
    }
    return change;
}

// The validator QLineEdit asks about every change of its text. It only answers: the
// input it belongs to judges the change, and records what it took back.
class LineInput::Validator : public QValidator {
public:
    explicit Validator(LineInput* input)
        : QValidator(input)
        , m_input(input)
    {
    }
    LineInput* input() const { return m_input; }
    State validate(QString& text, int& /*pos*/) const override { return m_input->accepts(text) ? Acceptable : Invalid; }

private:
    LineInput* const m_input;
};

namespace {

LineInput::SelectionSource g_selectionSource = nullptr;

QString DesktopSelection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
}

} // namespace

void LineInput::SetSelectionSource(SelectionSource source) { g_selectionSource = source; }

LineInput::LineInput(QLineEdit* edit)
    : QObject(edit)
    , m_edit(edit)
{
    edit->setValidator(new Validator(this));
    connect(edit, &QLineEdit::textChanged, this, &LineInput::noteChange);
    connect(edit, &QLineEdit::selectionChanged, this, &LineInput::takeSelection);
    connect(edit, &QLineEdit::cursorPositionChanged, this, &LineInput::takeSelection);
    edit->installEventFilter(this);
}

LineInput* LineInput::of(const QLineEdit* edit)
{
    const auto* validator = dynamic_cast<const Validator*>(edit->validator());
    return validator ? validator->input() : nullptr;
}

void LineInput::takeText()
{
    m_event.before = m_edit->text();
    m_event.caret = m_edit->cursorPosition();
    m_event.anchor = Anchor(m_edit);
    takeSelection();
}

// The caret or selection the user's change starts from (a drop moves the caret first),
// taken only while the text is still the one it applies to: an input method moves the
// caret after its text went in.
void LineInput::takeSelection()
{
    if (!m_event.active || m_event.changed || m_edit->text() != m_event.before)
        return;
    if (m_edit->hasSelectedText()) {
        m_event.selFrom = m_edit->selectionStart();
        m_event.selTo = m_edit->selectionEnd();
    } else {
        m_event.selFrom = m_event.selTo = m_edit->cursorPosition();
    }
}

// setText (the program's, whoever calls it) starts a new undo history; the edit's own
// editing adds to it.
void LineInput::noteChange()
{
    if (!m_event.active)
        return;
    if (m_programChange || !m_edit->isModified())
        takeText(); // the user's change, if any, comes after what the program set
    else
        m_event.changed = true;
}

bool LineInput::accepts(const QString& input)
{
    // Only the user's own change is judged: a value the program sets goes in whole,
    // whichever way and whenever it is set.
    if (m_programChange || !m_event.active || m_event.changed || !m_edit->isModified())
        return true;
    LineChange change = CheckChange(m_rules, m_event.before, m_event.selFrom, m_event.selTo, input);
    if (change.allowed == change.inserted)
        return true;
    // QLineEdit takes an invalid change back with its undo history intact (a text it is
    // handed rewritten would clear the history); what is left goes in after the event.
    m_event.rewritten = std::move(change);
    return false;
}

// A typed key is judged before the edit sees it: one the rules refuse whole (a
// character the field cannot hold, a letter in a digit field, a key past the limit)
// never reaches the edit, which would clear the redo history taking it back.
bool LineInput::refusesKey(const QKeyEvent* key)
{
    if (m_edit->isReadOnly() || !TypesText(key))
        return false;
    const QString before = m_edit->text();
    const bool selected = m_edit->hasSelectedText();
    const int from = selected ? m_edit->selectionStart() : m_edit->cursorPosition();
    const int to = selected ? m_edit->selectionEnd() : from;
    const LineChange change = CheckChange(m_rules, before, from, to, before.left(from) + key->text() + before.mid(to));
    if (change.allowed == change.inserted || (!change.allowed.isEmpty() && change.refused.isEmpty()))
        return false; // it goes in, or goes in rewritten (a letter upper-cased)
    if (!change.refused.isEmpty())
        hint(HintNonMemorizzabile(Shown(change.refused)));
    return true;
}

void LineInput::asProgram(const std::function<void()>& fn)
{
    const bool was = m_programChange;
    m_programChange = true;
    fn();
    m_programChange = was;
}

void LineInput::asUser(const std::function<void()>& fn, bool typed)
{
    UserEvent outer = std::exchange(m_event, UserEvent());
    m_event.active = true;
    m_event.typed = typed;
    takeText();
    fn();
    const UserEvent done = std::exchange(m_event, std::move(outer));
    if (m_event.active)
        takeText(); // an event inside another (a drop during a drag): the outer goes on from here
    applyRewritten(done);
}

// Runs an undo or a redo as the program's change. Qt 6.4's line edit leaves a redone
// removal's own record as the selection (from -1 to 1), and the next key would replace
// characters far from the caret: what is left is made a caret, or a selection inside
// the text.
void LineInput::undoOrRedo(const std::function<void()>& fn)
{
    asProgram(fn);
    if (!m_edit->hasSelectedText() || m_edit->selectionStart() < 0 || m_edit->selectionEnd() > m_edit->text().size())
        m_edit->deselect();
}

void LineInput::applyRewritten(const UserEvent& event)
{
    if (!event.rewritten)
        return;
    const LineChange& change = *event.rewritten;
    // A typed character or an input method's commit the field cannot hold changes
    // nothing, as a key does: the rest of it is no text the user meant alone.
    const bool refusedWhole = event.typed && !change.refused.isEmpty();
    if (!refusedWhole && !change.allowed.isEmpty())
        insertRewritten(event, change);
    else if (m_edit->text() == event.before
             && (Anchor(m_edit) != event.anchor || m_edit->cursorPosition() != event.caret))
        m_edit->setSelection(event.anchor, event.caret - event.anchor); // as the event found it
    QStringList hints;
    if (!change.refused.isEmpty())
        hints << HintNonMemorizzabile(Shown(change.refused));
    if (change.cut && !refusedWhole)
        hints << (event.typed ? HintTestoInseritoTroncato(change.limit) : HintTestoTroncato(change.limit));
    if (!hints.isEmpty())
        hint(hints.join(QLatin1Char('\n')));
}

namespace {

// How long a hint from the edit's menu waits for the focus to come back to its window.
constexpr int HintWaitMs = 300;

} // namespace

void LineInput::hint(const QString& text)
{
    if (!m_hintHandler)
        return;
    if (!m_menuCommand) {
        m_hintHandler(text);
        return;
    }
    // The menu has closed, but the window system gives the focus back to the edit's
    // window only afterwards, and a hint shows no longer than its window's focus stays
    // put: it waits for that, and is dropped if the edit has lost the focus meanwhile.
    const auto show = [this, text] {
        if (m_edit->isVisible() && m_edit->window()->focusWidget() == m_edit)
            m_hintHandler(text);
    };
    QWindow* window = m_edit->window()->windowHandle();
    if (!window || QGuiApplication::focusWindow() == window) {
        QTimer::singleShot(0, this, show);
        return;
    }
    auto* wait = new QTimer(this);
    wait->setSingleShot(true);
    const auto stopWaiting = [wait] {
        wait->stop();
        QObject::disconnect(qGuiApp, nullptr, wait, nullptr);
        wait->deleteLater();
    };
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, wait, [this, window, show, stopWaiting](QWindow* focused) {
        if (focused != window)
            return;
        stopWaiting();
        QTimer::singleShot(0, this, show); // after the focus events it came with
    });
    // A window system that gives no focus back (none, offscreen) leaves the edit focused.
    connect(wait, &QTimer::timeout, this, [show, stopWaiting] {
        stopWaiting();
        show();
    });
    wait->start(HintWaitMs);
}

// QLineEdit joins inserts into one undo step until the caret moves on its own.
void LineInput::separateUndoStep()
{
    const int caret = m_edit->cursorPosition();
    const int away = caret > 0 ? caret - 1 : caret + 1;
    if (away > m_edit->text().size())
        return;
    m_edit->setCursorPosition(away);
    m_edit->setCursorPosition(caret);
}

void LineInput::insertRewritten(const UserEvent& event, const LineChange& change)
{
    // The change was taken back; anything else means the text has moved on since.
    if (m_edit->text() != event.before)
        return;
    const int from = change.from;
    const int to = change.to;
    const bool sameSelection = from == to ? !m_edit->hasSelectedText() && m_edit->cursorPosition() == from
                                          : m_edit->selectionStart() == from && m_edit->selectionEnd() == to;
    if (!sameSelection) {
        if (from == to)
            m_edit->setCursorPosition(from);
        else
            m_edit->setSelection(from, to - from);
    }
    // What typing put in rewritten (a letter upper-cased) joins the typing around it in
    // one undo step, as typing does; a paste is a step of its own.
    if (!event.typed && !m_edit->hasSelectedText())
        separateUndoStep();
    asProgram([&] { m_edit->insert(change.allowed); });
    if (!event.typed)
        separateUndoStep();
}

// What QLineEdit does on a middle click's release, with the text of the selection source.
void LineInput::pasteSelection()
{
    const QString text = g_selectionSource ? g_selectionSource() : DesktopSelection();
    if (text.isEmpty())
        return;
    m_edit->deselect();
    separateUndoStep();
    m_edit->insert(text);
    separateUndoStep();
}

namespace {

// The part of the text an input method's event replaces: the selection, which goes
// first, and then the event's replacement range, counted from the caret.
std::pair<int, int> ReplacedBy(const QLineEdit* edit, const QInputMethodEvent* e)
{
    const bool selected = edit->hasSelectedText();
    int from = selected ? edit->selectionStart() : edit->cursorPosition();
    int to = selected ? edit->selectionEnd() : from;
    if (e->replacementLength() > 0) {
        const int size = int(edit->text().size());
        const auto inOldText = [from, to, size](int p) { return qBound(0, p < from ? p : p + to - from, size); };
        const int start = qMax(0, from + e->replacementStart());
        const int replacedFrom = inOldText(start);
        const int replacedTo = inOldText(start + e->replacementLength());
        from = selected ? qMin(from, replacedFrom) : replacedFrom;
        to = selected ? qMax(to, replacedTo) : replacedTo;
    }
    return {from, to};
}

} // namespace

bool LineInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit)
        return false;
    // QObject::event is public: the edit's own handlers run here, inside the scope.
    QObject* const target = m_edit;
    const auto deliver = [target, event] { target->event(event); };
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            undoOrRedo(deliver);
        } else if (IsCtrlY(key) && !m_edit->isReadOnly()) {
            // Ctrl+Y redoes on every desktop, as the menu and the Windows habit say,
            // also where the platform's redo is Ctrl+Shift+Z alone.
            undoOrRedo([this] { m_edit->redo(); });
            key->accept();
        } else if (refusesKey(key)) {
            key->accept();
        } else {
            asUser(deliver, !key->matches(QKeySequence::Paste));
        }
        return true;
    }
    case QEvent::InputMethod: {
        const auto replaced = ReplacedBy(m_edit, static_cast<QInputMethodEvent*>(event));
        asUser(
            [&] {
                m_event.selFrom = replaced.first;
                m_event.selTo = replaced.second;
                deliver();
            },
            true);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
            if (!m_edit->isReadOnly())
                asUser([this] { pasteSelection(); });
            event->accept();
            return true;
        }
        asUser(deliver);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::Drop:
        asUser(deliver);
        return true;
    case QEvent::ContextMenu:
        showMenu(static_cast<QContextMenuEvent*>(event));
        return true;
    default:
        return false;
    }
}

// The edit's menu, built here as QLineEdit builds its own (the same captions, the same
// commands enabled), each command taking the way its key takes.
void LineInput::showMenu(QContextMenuEvent* e)
{
    auto* menu = new QMenu(m_edit);
    const auto add = [this, menu](const char* caption, const char* keys, const char* icon, bool enabled,
                                  std::function<void()> command) {
        QString text = QString::fromUtf8(caption);
        if (keys)
            text += QLatin1Char('\t') + QLatin1String(keys);
        QAction* action = menu->addAction(QIcon::fromTheme(QLatin1String(icon)), text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
            m_menuCommand = true;
            command();
            m_menuCommand = false;
        });
    };
    const bool editable = !m_edit->isReadOnly();
    const bool shown = m_edit->echoMode() == QLineEdit::Normal; // a password is never copied
    const bool selected = m_edit->hasSelectedText();
    if (editable) {
        add("Ann&ulla", "Ctrl+Z", "edit-undo", m_edit->isUndoAvailable(), [this] { undoOrRedo([this] { m_edit->undo(); }); });
        add("&Rifai", "Ctrl+Y", "edit-redo", m_edit->isRedoAvailable(), [this] { undoOrRedo([this] { m_edit->redo(); }); });
        menu->addSeparator();
        add("&Taglia", "Ctrl+X", "edit-cut", selected && shown, [this] { asUser([this] { m_edit->cut(); }); });
    }
    add("&Copia", "Ctrl+C", "edit-copy", selected && shown, [this] { m_edit->copy(); });
    if (editable) {
        add("&Incolla", "Ctrl+V", "edit-paste", !QGuiApplication::clipboard()->text().isEmpty(),
            [this] { asUser([this] { m_edit->paste(); }); });
        add("Elimina", nullptr, "edit-delete", selected, [this] { asUser([this] { m_edit->del(); }); });
    }
    menu->addSeparator();
    const QString text = m_edit->text();
    add("Seleziona tutto", "Ctrl+A", "edit-select-all", !text.isEmpty() && m_edit->selectedText().size() < text.size(),
        [this] { m_edit->selectAll(); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    e->accept();
}

void KeepOnOneLine(QLineEdit* edit)
{
    if (!LineInput::of(edit))
        new LineInput(edit);
}

void SetWhole(QLineEdit* edit, const QString& text)
{
    if (edit->maxLength() < text.size())
        edit->setMaxLength(int(text.size()));
    if (LineInput* input = LineInput::of(edit))
        input->asProgram([&] { edit->setText(text); });
    else
        edit->setText(text);
}
