#pragma once

#include "common/core/RecordTable.h"
#include "platform/core/RecordFile.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QWidget;
class TEdit;

// A value read from a record or a file: set whole, a control character as a blank (a
// path as it is), and shown from its beginning when it is longer than the edit.
void ShowLoadedValue(TEdit* edit, const QString& value, FieldKind kind = FieldKind::Text);
// Copies a record's field into the window's edit of that name as loading does (the
// imports into another window's card).
void ImportField(QWidget* window, const RecordTable& table, const char* record, const QString& field,
                 const QString& control);

// A mandatory field of a card: the control, its warning, and what makes it reachable
// (a page switch) before it takes the focus.
struct MandatoryField {
    QString control;
    QString warning;
    std::function<void()> reveal;
};

// The archive commands every card window shares: New, First, Previous, Next, Last,
// Save and Duplicate over one record table. The window supplies its table, its record
// number label, its archive path and its mandatory fields; the controls are found by
// the names in the table. Each command opens the archive, reads or writes exactly one
// record and closes it again.
class CardProtocol {
public:
    CardProtocol(QWidget* window, const RecordTable& table, QLabel* lblPosizione,
                 std::function<QString()> archivePath);

    void setMandatory(std::vector<MandatoryField> fields) { m_mandatory = std::move(fields); }
    void setFirstField(QWidget* field) { m_firstField = field; }
    // Makes a control reachable (switches to its page) before it takes the focus.
    void setReveal(std::function<void(QWidget*)> reveal) { m_reveal = std::move(reveal); }
    // The hidden attachment labels, cleared by New and Duplicate.
    void setAttachmentControls(const QStringList& names) { m_attachments = names; }
    // The six labels every card window keeps its attachments in.
    static QStringList AttachmentLabels();
    // The template window reports a failed Duplicate as a warning.
    void setDuplicateErrorAsWarning(bool warning) { m_duplicateWarning = warning; }

    // Sets each edit's maximum length to its field's capacity, and has it take only
    // what the record can hold.
    void applyMaxLengths();

    // Blank card: every edit and label of the table emptied, boxes cleared, no number.
    void Blank();
    // Blank card with the focus on the first field; the archive is not touched.
    void Nuovo();
    void Primo();
    void Ultimo();
    void Avanti();
    void Indietro();
    // True when the record was written.
    bool Salva();
    void Duplica();

    // The first empty mandatory field (trimmed) shows its warning and takes the focus.
    bool checkMandatory();
    // The first text field the record cannot store as it is shows a warning naming the
    // field and what does not fit (a character windows-1252 cannot hold, or more
    // characters than the field's room), and takes the focus: the record would store
    // something other than the card shows.
    bool checkStorable();
    // Decodes the whole record first, then sets every control and the number together.
    void CaricaScheda(const char* record, qint64 n);
    // The record as the controls show it now.
    void fillBuffer();

    // Opens (creating when missing) the archive; false on failure.
    bool ApriArchivio();
    RecordFile& file() { return m_file; }
    QByteArray& buffer() { return m_buffer; }
    const RecordTable& table() const { return m_table; }
    QString archivePath() const { return m_archivePath(); }

    // The number shown: 0 for an empty label; false when it is not a number.
    bool position(qint64& n) const;
    void setPosition(qint64 n);

    QString value(const FieldDef& f) const;
    void setValue(const FieldDef& f, const QString& v);

private:
    QWidget* control(const FieldDef& f) const;
    bool loadRecord(qint64 n);
    void failure();

    QWidget* m_window;
    const RecordTable& m_table;
    QLabel* m_lblPosizione;
    std::function<QString()> m_archivePath;
    std::vector<MandatoryField> m_mandatory;
    QPointer<QWidget> m_firstField;
    std::function<void(QWidget*)> m_reveal;
    QStringList m_attachments;
    bool m_duplicateWarning = false;
    RecordFile m_file;
    QByteArray m_buffer;
    mutable std::vector<QPointer<QWidget>> m_controls;
};
