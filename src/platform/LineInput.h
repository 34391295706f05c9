#pragma once

#include <QString>
#include <QValidator>
#include <functional>
#include <optional>

class QContextMenuEvent;
class QLineEdit;

// What a field says when it refuses a character.
QString HintNonMemorizzabile(const QString& character);
// What a field says when a paste did not fit whole.
QString HintTestoTroncato(int max);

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
// text was replaced by inserted; put is what the rules let in there.
struct LineChange {
    int from = 0;
    int to = 0;
    QString inserted;
    QString put;
    QString refused; // the first character refused, whole
    bool cut = false; // put lost more than blanks to the limit
    int limit = -1;
};

// Compares the text before a change (with the selection or caret [selFrom, selTo) it
// had) with the text after it. The part kept at both ends never reaches into the
// selection and never splits a character.
LineChange CheckChange(const LineRules& rules, const QString& before, int selFrom, int selTo, const QString& after);

// Sees every change of its edit. The user's change (keys, paste by keys, menu or middle
// click, drop, input method) is judged against the text and selection the edit held when
// the user's event began, taken before the event reaches the edit: a change the rules
// would rewrite is taken back whole, and right after the event the rewritten text goes
// in over the same selection as an undo step of its own (typing and an input method's
// commit refused for a character the field cannot hold change nothing); the edit's undo
// history stays as it was. Whose a change is, is told per change: setText starts a new
// undo history, so a change that comes with one is the program's (setValue, or setText
// by a handler running during the user's event), and so is every change after the
// user's own in the same event. What the program sets, undo, redo and removing text go
// in whole.
class LineInput : public QValidator {
public:
    explicit LineInput(QLineEdit* edit);
    static LineInput* of(const QLineEdit* edit);

    LineRules rules;
    // Says what a change lost: the character refused, a paste cut.
    std::function<void(const QString& hint)> told;

    // Where a middle click takes the text it pastes: the desktop's selection, none where
    // the platform keeps none.
    static std::function<QString()> selectionText;

    // Judges a change. It changes nothing but the record of a change it refuses, which
    // the end of the user's event acts on (the hint, the text let in).
    State validate(QString& input, int& pos) const override;

    // Runs fn with the check off (values the program sets, undo, redo).
    void whole(const std::function<void()>& fn);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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
        mutable std::optional<LineChange> refused; // the change validate() took back
    };

    // Runs fn as the user's event: its change checked, what the check rewrote put in after.
    void asUser(const std::function<void()>& fn, bool typed = false);
    void takeText();
    void takeSelection();
    void noteChange();
    void settle(const UserEvent& event);
    void put(const UserEvent& event, const LineChange& change);
    void pasteSelection();
    void showMenu(QContextMenuEvent* e);
    void separateUndoStep();

    QLineEdit* m_edit;
    UserEvent m_event;
    bool m_setting = false;
};

// A line edit the program does not build itself (a grid's cell editor): what the user
// puts in stays on one line, as in a TEdit.
void KeepOnOneLine(QLineEdit* edit);
// Sets a value read from a file or a record on such an edit, whole.
void SetWhole(QLineEdit* edit, const QString& text);
