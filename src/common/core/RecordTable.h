#pragma once

#include "platform/core/ShortString.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

// Messages shared by every card window's archive commands.
namespace ArchiveText {
extern const QString ErroreAccesso;
extern const QString ArchivioVuoto;
extern const QString ModificheSalvate;
extern const QString SchedaInserita;
extern const QString DuplicaNonSalvata;
extern const QString DuplicaFatta;
} // namespace ArchiveText

// A Path names a file: it is kept, stored and opened byte for byte, never read through
// the rule that shows a control character as a blank (a file name may hold a tab).
enum class FieldKind { Text, Flag, Path };

// One field of a record: its name, the control that shows it, where it lies, and the
// caption the window shows beside it (what a message calls the field).
struct FieldDef {
    QString name;
    QString control;
    int offset;
    int capacity;
    FieldKind kind;
    QString caption;
};

// A record type described once: its size and its fields in layout order. Decoding
// and encoding a record, loading it into a window and the edits' lengths all follow it.
class RecordTable {
public:
    RecordTable(int size, std::vector<FieldDef> fields);

    int size() const { return m_size; }
    const std::vector<FieldDef>& fields() const { return m_fields; }
    const FieldDef* find(const QString& name) const;
    int indexOf(const QString& name) const;

    // Every field's value, in layout order (a flag reads as its stored text).
    QStringList decode(const char* record) const;
    // Writes the values (layout order) into the record; flags take "Sì" as checked.
    void encode(char* record, const QStringList& values) const;

private:
    int m_size;
    std::vector<FieldDef> m_fields;
};

// The caption of a cell of a grid of rows: its column's heading and its row ("Limite, riga 3").
inline QString RowCaption(const QString& heading, int row)
{
    return heading + QStringLiteral(", riga %1").arg(row);
}

// A field of a packed record struct, its capacity taken from its ShortStr type.
#define LABRIVO_FIELD(Record, Field, Control, Caption) \
    FieldDef { QStringLiteral(#Field), QStringLiteral(Control), int(offsetof(Record, Field)), \
               decltype(Record::Field)::capacity, FieldKind::Text, QString::fromUtf8(Caption) }
#define LABRIVO_PATH(Record, Field, Control, Caption) \
    FieldDef { QStringLiteral(#Field), QStringLiteral(Control), int(offsetof(Record, Field)), \
               decltype(Record::Field)::capacity, FieldKind::Path, QString::fromUtf8(Caption) }
#define LABRIVO_FLAG(Record, Field, Control, Caption) \
    FieldDef { QStringLiteral(#Field), QStringLiteral(Control), int(offsetof(Record, Field)), 2, FieldKind::Flag, \
               QString::fromUtf8(Caption) }
// The six attachment fields every card record ends with, captioned as the attachments
// dialog shows them.
#define LABRIVO_ATTACHMENTS(Record) \
    LABRIVO_PATH(Record, File01, "lblFile01", "Percorso 1° file allegato"), \
    LABRIVO_PATH(Record, File02, "lblFile02", "Percorso 2° file allegato"), \
    LABRIVO_PATH(Record, File03, "lblFile03", "Percorso 3° file allegato"), \
    LABRIVO_FIELD(Record, Desc01, "lblDesc01", "Descrizione 1° file allegato"), \
    LABRIVO_FIELD(Record, Desc02, "lblDesc02", "Descrizione 2° file allegato"), \
    LABRIVO_FIELD(Record, Desc03, "lblDesc03", "Descrizione 3° file allegato")
