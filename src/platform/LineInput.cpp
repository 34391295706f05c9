#include "platform/LineInput.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

QString HintNonMemorizzabile(const QString& character)
{
    return QStringLiteral("Il carattere «%1» non può essere memorizzato.").arg(character);
}

QString HintTestoTroncato(int max)
{
    return QStringLiteral("Il testo incollato è stato troncato: il campo contiene al massimo %1 caratteri.").arg(max);
}

namespace {

// A character as a hint can show it: an accent that lost its letter on a dotted circle,
// the usual way to write it alone (else the hint would show «»).
QString Shown(const QString& character)
{
    return character.at(0).isMark() ? QChar(0x25CC) + character : character;
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool IsCtrlY(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Y && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// Whether position i of s falls inside a character: between the halves of a surrogate
// pair, or before an accent that combines with what precedes it.
bool InsideCharacter(const QString& s, int i)
{
    if (i <= 0 || i >= s.size())
        return false;
    return (s.at(i).isLowSurrogate() && s.at(i - 1).isHighSurrogate()) || s.at(i).isMark();
}

QString Filter(const LineRules& rules, const QString& inserted, bool atStart, bool atEnd, QString& refused)
{
    // "e" followed by a combining grave is "è", which the code page holds.
    const QString s = rules.storedText ? inserted.normalized(QString::NormalizationForm_C) : inserted;
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        QChar c = s.at(i);
        if (Text::IsControl(c.unicode())) {
            // A line end is one break, whichever way it is written.
            if (c == QLatin1Char('\r') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n'))
                ++i;
            c = QLatin1Char(' ');
        }
        if (rules.digitsOnly) {
            if (IsDigit(c))
                out += c;
            continue;
        }
        // A code printed in groups ("IT60 X054 ...") goes in as the code, whatever
        // blanks separate the groups; a blank typed on its own is still taken.
        if (rules.pasteWithoutBlanks && s.size() > 1 && c.isSpace())
            continue;
        if (rules.upperCase && c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
        if (rules.storedText && Cp1252::CodeOf(c) < 0) {
            const QString whole = Cp1252::CharacterAt(s, i);
            if (refused.isEmpty())
                refused = whole;
            i += int(whole.size()) - 1;
            continue;
        }
        out += c;
    }
    if (rules.trims) {
        int b = 0;
        int e = int(out.size());
        while (atStart && b < e && out.at(b).unicode() <= 32)
            ++b;
        while (atEnd && e > b && out.at(e - 1).unicode() <= 32)
            --e;
        out = out.mid(b, e - b);
    }
    return out;
}

} // namespace

LineChange CheckChange(const LineRules& rules, const QString& before, int selFrom, int selTo, const QString& after)
{
    const int o = int(before.size());
    const int n = int(after.size());
    selFrom = qBound(0, selFrom, o);
    selTo = qBound(selFrom, selTo, o);
    // What the change kept of the old text: never more than stood before and after
    // the selection it replaced, and whole characters.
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
    while (suffix > 0 && InsideCharacter(after, n - suffix))
        --suffix;

    LineChange change;
    change.from = prefix;
    change.to = o - suffix;
    change.inserted = after.mid(prefix, n - prefix - suffix);
    change.put = Filter(rules, change.inserted, Text::Trim(after.left(prefix)).isEmpty(),
                        Text::Trim(after.right(suffix)).isEmpty(), change.refused);
    if (rules.max >= 0) {
        // A value the program set longer than the limit is never made longer.
        change.limit = qMax(rules.max, o);
        const int room = qMax(0, change.limit - (prefix + suffix));
        QString& put = change.put;
        if (put.size() > room) {
            int keep = room;
            if (keep > 0 && put.at(keep - 1).isHighSurrogate())
                --keep;
            // One typed key over the limit is simply not taken; a paste that loses
            // more than blanks (a line end) says so.
            change.cut = put.size() > 1 && !Text::Trim(put.mid(keep)).isEmpty();
            put.truncate(keep);
        }
    }
    return change;
}

LineInput::LineInput(QLineEdit* edit)
    : QValidator(edit)
    , m_edit(edit)
{
    remember();
    connect(edit, &QLineEdit::textChanged, this, [this] { remember(); });
    connect(edit, &QLineEdit::selectionChanged, this, [this] { remember(); });
    connect(edit, &QLineEdit::cursorPositionChanged, this, [this] { remember(); });
    edit->installEventFilter(this);
}

LineInput* LineInput::of(const QLineEdit* edit)
{
    return dynamic_cast<LineInput*>(const_cast<QValidator*>(edit->validator()));
}

void LineInput::remember()
{
    m_last = m_edit->text();
    if (m_edit->hasSelectedText()) {
        m_selFrom = m_edit->selectionStart();
        m_selTo = m_edit->selectionEnd();
    } else {
        m_selFrom = m_selTo = m_edit->cursorPosition();
    }
}

QValidator::State LineInput::validate(QString& input, int& /*pos*/) const
{
    // Only what the user puts in is checked: a value the program sets goes in whole,
    // whichever way it is set.
    if (m_setting || m_userDepth == 0)
        return Acceptable;
    const LineChange change = CheckChange(rules, m_last, m_selFrom, m_selTo, input);
    if (change.put == change.inserted)
        return Acceptable;
    QStringList hints;
    if (!change.refused.isEmpty())
        hints << HintNonMemorizzabile(Shown(change.refused));
    if (change.cut)
        hints << HintTestoTroncato(change.limit);
    if (!hints.isEmpty() && told)
        told(hints.join(QLatin1Char('\n')));
    // QLineEdit takes an invalid change back with its undo history intact (a text it is
    // handed rewritten would clear the history); what is left goes in after the event.
    if (!change.put.isEmpty()) {
        m_pending = {m_last, change.from, change.to, change.put, change.inserted.size() == 1};
        m_hasPending = true;
    }
    return Invalid;
}

void LineInput::whole(const std::function<void()>& fn)
{
    const bool was = m_setting;
    m_setting = true;
    fn();
    m_setting = was;
}

void LineInput::asUser(const std::function<void()>& fn)
{
    ++m_userDepth;
    fn();
    if (--m_userDepth == 0)
        putPending();
}

void LineInput::paste()
{
    asUser([this] { m_edit->paste(); });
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

void LineInput::putPending()
{
    if (!m_hasPending)
        return;
    m_hasPending = false;
    const Pending p = m_pending;
    // The change was taken back; anything else means the text has moved on since.
    if (m_edit->text() != p.before)
        return;
    const bool sameSelection = p.from == p.to
        ? !m_edit->hasSelectedText() && m_edit->cursorPosition() == p.from
        : m_edit->selectionStart() == p.from && m_edit->selectionEnd() == p.to;
    if (!sameSelection) {
        if (p.from == p.to)
            m_edit->setCursorPosition(p.from);
        else
            m_edit->setSelection(p.from, p.to - p.from);
    }
    // A key the rules rewrote (a letter upper-cased) joins the typing around it in one
    // undo step, as typing does; a paste is a step of its own.
    if (!p.oneKey && !m_edit->hasSelectedText())
        separateUndoStep();
    whole([&] { m_edit->insert(p.put); });
    if (!p.oneKey)
        separateUndoStep();
}

bool LineInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonRelease: // the middle click's paste
    case QEvent::Drop: {
        // QObject::event is public: the edit's own handlers run here, inside the scope.
        QObject* const target = m_edit;
        const auto deliver = [target, event] { target->event(event); };
        auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key && (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo))) {
            asUser([&] { whole(deliver); });
        } else if (key && IsCtrlY(key) && !m_edit->isReadOnly()) {
            // Ctrl+Y redoes on every desktop, as the menu and the Windows habit say,
            // also where the platform's redo is Ctrl+Shift+Z alone.
            whole([this] { m_edit->redo(); });
            key->accept();
        } else {
            asUser(deliver);
        }
        return true;
    }
    case QEvent::ContextMenu:
        showMenu(static_cast<QContextMenuEvent*>(event));
        return true;
    default:
        return false;
    }
}

namespace {

// Which of the standard menu's commands an action is: its text ends with the keys
// that do the same, as QLineEdit writes them ("&Annulla\tCtrl+Z").
bool IsCommand(const QAction* action, QKeySequence::StandardKey command)
{
    for (const QKeySequence& keys : QKeySequence::keyBindings(command)) {
        if (action->text().endsWith(QLatin1Char('\t') + keys.toString(QKeySequence::NativeText)))
            return true;
    }
    return false;
}

} // namespace

// The edit's own menu, with "Annulla" and "Rifai" bringing texts back whole as the keys
// do, and "Incolla" checked as a paste by keys.
void LineInput::showMenu(QContextMenuEvent* e)
{
    QMenu* menu = m_edit->createStandardContextMenu();
    if (!menu)
        return;
    const QList<QAction*> actions = menu->actions();
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* paste = nullptr;
    for (QAction* action : actions) {
        if (IsCommand(action, QKeySequence::Undo))
            undo = action;
        else if (IsCommand(action, QKeySequence::Redo))
            redo = action;
        else if (IsCommand(action, QKeySequence::Paste))
            paste = action;
    }
    // Keys the program already binds elsewhere are not written: the menu's own order
    // (Undo, Redo, a line, Cut, Copy, Paste...).
    if (!undo && !redo && !paste && !m_edit->isReadOnly() && actions.size() > 5) {
        undo = actions.at(0);
        redo = actions.at(1);
        paste = actions.at(5);
    }
    const auto rewire = [this](QAction* action, std::function<void()> command) {
        if (!action)
            return;
        disconnect(action, &QAction::triggered, m_edit, nullptr);
        connect(action, &QAction::triggered, this, std::move(command));
    };
    rewire(undo, [this] { whole([this] { m_edit->undo(); }); });
    rewire(redo, [this] { whole([this] { m_edit->redo(); }); });
    rewire(paste, [this] { this->paste(); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    e->accept();
}

void KeepOnOneLine(QLineEdit* edit)
{
    if (!LineInput::of(edit))
        edit->setValidator(new LineInput(edit));
}

void SetWhole(QLineEdit* edit, const QString& text)
{
    if (edit->maxLength() < text.size())
        edit->setMaxLength(int(text.size()));
    if (LineInput* input = LineInput::of(edit))
        input->whole([&] { edit->setText(text); });
    else
        edit->setText(text);
}
