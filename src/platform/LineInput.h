#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QContextMenuEvent;
class QKeyEvent;
class QLineEdit;

// What a field says when it refuses a character.
QString HintNonMemorizzabile(const QString& character);
// What a field says when a paste did not fit whole.
QString HintTestoTroncato(int max);
// What a field says when an input method's text did not fit whole.
QString HintTestoInseritoTroncato(int max);

// What a single-line field lets in of what the user puts there.
struct LineRules {
    int max = -1; // the typed limit, none when negative
    bool digitsOnly = false;
    bool storedText = false; // only what windows-1252 holds
    bool pasteWithoutBlanks = false; // a code printed in groups, such as an IBAN
    bool upperCase = false; // a-z put in as A-Z
    bool trims = false; // blanks at the text's ends are dropped
};

// One change of a field's text, as the check sees it: the part [from, to) of the old
// text was replaced by inserted; allowed is what the rules let in there.
struct LineChange {
    int from = 0;
    int to = 0;
    QString inserted;
    QString allowed;
    QString refused; // the first character refused, whole
    bool cut = false; // allowed lost more than blanks to the limit
    int limit = -1;
};

// Compares the text before a change (with the selection or caret [selFrom, selTo) it
// had) with the text after it. Only taking away the selection, or a stretch next to the
// caret, is a removal; anything else is checked. The part kept at both ends never
// reaches into the selection, and a surrogate pair is never split.
LineChange CheckChange(const LineRules& rules, const QString& before, int selFrom, int selTo, const QString& after);

// Sees every change of its edit. The user's change (keys, paste by keys, menu or middle
// click, drop, input method) is judged against the text and selection the edit held when
// the user's event began, taken before the event reaches the edit. A typed key the rules
// refuse never reaches the edit. Any other change the rules would rewrite is taken back
// whole by the edit's validator, and right after the event the rewritten text goes in
// over the same selection as an undo step of its own (an input method's commit refused
// for a character the field cannot hold changes nothing); the edit's undo history stays
// as it was. Whose a change is, is told per change: setText starts a new undo history,
// so a change that comes with one is the program's (setValue, or setText by a handler
// running during the user's event), and so is every change after the user's own in the
// same event. What the program sets, undo, redo and removing text go in whole.
class LineInput : public QObject {
public:
    explicit LineInput(QLineEdit* edit);
    static LineInput* of(const QLineEdit* edit);

    const LineRules& rules() const { return m_rules; }
    void setRules(const LineRules& rules) { m_rules = rules; }
    // Where the field says what a change lost (the character refused, a paste cut).
    void setHintHandler(std::function<void(const QString& hint)> handler) { m_hintHandler = std::move(handler); }

    // Where a middle click takes the text it pastes; null for the desktop's selection
    // (none where the platform keeps none).
    using SelectionSource = QString (*)();
    static void SetSelectionSource(SelectionSource source);

    // Runs fn as the program's change: what it sets goes in unchecked.
    void asProgram(const std::function<void()>& fn);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Validator;

    // One event of the user's, from its start to its end.
    struct UserEvent {
        bool active = false;
        bool typed = false; // keys and input methods: a refused character refuses it all
        bool changed = false; // the user's change has gone in: later ones are the program's
        QString before; // the text before the user's change
        int selFrom = 0; // and its selection, or its caret
        int selTo = 0;
        int anchor = 0; // the selection the event found, given back where a refused
        int caret = 0; // change moved it (an input method's replacement)
        std::optional<LineChange> rewritten; // the change the validator took back
    };

    // Whether the edit may take this text now; a change the rules would rewrite is
    // recorded for the end of the user's event.
    bool accepts(const QString& input);
    bool refusesKey(const QKeyEvent* key);
    void asUser(const std::function<void()>& fn, bool typed = false);
    void undoOrRedo(const std::function<void()>& fn);
    void takeText();
    void takeSelection();
    void noteChange();
    void applyRewritten(const UserEvent& event);
    void insertRewritten(const UserEvent& event, const LineChange& change);
    void hint(const QString& text);
    void pasteSelection();
    void showMenu(QContextMenuEvent* e);
    void separateUndoStep();

    QLineEdit* m_edit;
    LineRules m_rules;
    std::function<void(const QString&)> m_hintHandler;
    UserEvent m_event;
    bool m_programChange = false;
    bool m_menuCommand = false; // a command of the edit's menu is running
};

// A line edit the program does not build itself (a grid's cell editor): what the user
// puts in stays on one line, as in a TEdit.
void KeepOnOneLine(QLineEdit* edit);
// Sets a value read from a file or a record on such an edit, whole.
void SetWhole(QLineEdit* edit, const QString& text);
