#pragma once

#include <QString>
#include <QValidator>
#include <functional>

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

// Sees every change of its edit. What the user puts in (keys, paste by keys, menu or
// middle click, drop, input method) and the rules would rewrite is taken back whole,
// and right after the event the rewritten text goes in over the same selection as an
// undo step of its own; the edit's undo history stays as it was. What the program sets,
// undo and redo go in whole.
class LineInput : public QValidator {
public:
    explicit LineInput(QLineEdit* edit);
    static LineInput* of(const QLineEdit* edit);

    LineRules rules;
    // Says what a change lost: the character refused, a paste cut.
    std::function<void(const QString& hint)> told;

    State validate(QString& input, int& pos) const override;

    // Runs fn with the check off (values the program sets, undo, redo).
    void whole(const std::function<void()>& fn);
    // Runs fn as the user's change: checked, and what the check rewrote put in after.
    void asUser(const std::function<void()>& fn);
    // The clipboard's text pasted as the context menu's "Incolla" does.
    void paste();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending {
        QString before;
        int from = 0;
        int to = 0;
        QString put;
        bool oneKey = false; // one character put in, as a key does
    };

    void remember();
    void putPending();
    void showMenu(QContextMenuEvent* e);
    void separateUndoStep();

    QLineEdit* m_edit;
    QString m_last; // the text before the change being checked
    int m_selFrom = 0; // and its selection, or its caret
    int m_selTo = 0;
    bool m_setting = false;
    int m_userDepth = 0;
    mutable bool m_hasPending = false;
    mutable Pending m_pending;
};

// A line edit the program does not build itself (a grid's cell editor): what the user
// puts in stays on one line, as in a TEdit.
void KeepOnOneLine(QLineEdit* edit);
// Sets a value read from a file or a record on such an edit, whole.
void SetWhole(QLineEdit* edit, const QString& text);
