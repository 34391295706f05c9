/*
 * Defines the archive messages and the record-table description. The constructor checks every
 * field against the record size, and lookups go by exact name. Decode and encode both walk the
 * fields in layout order, so entry i of a value list always belongs to field i.
 */
#include "common/core/RecordTable.h"

namespace ArchiveText {
const QString ErroreAccesso = QString::fromUtf8(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString ArchivioVuoto = QString::fromUtf8("L'archivio non contiene nessuna scheda.");
const QString ModificheSalvate = QString::fromUtf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString SchedaInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
const QString DuplicaNonSalvata = QString::fromUtf8(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString DuplicaFatta = QString::fromUtf8(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
} // namespace ArchiveText

RecordTable::RecordTable(int size, std::vector<FieldDef> fields)
    : m_size(size)
    , m_fields(std::move(fields))
{
    // Each field takes capacity + 1 bytes from its offset; e.g. offset 10 with capacity 30 needs a
    // record of at least 41 bytes. The check runs only in builds with asserts enabled.
    for (const FieldDef& f : m_fields)
        Q_ASSERT_X(f.offset >= 0 && f.offset + 1 + f.capacity <= m_size, "RecordTable", "field outside the record");
}

const FieldDef* RecordTable::find(const QString& name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &m_fields[size_t(i)];
}

int RecordTable::indexOf(const QString& name) const
{
    // Linear search in layout order, exact and case-sensitive; with duplicate names the first
    // wins, and -1 means absent.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name == name)
            return int(i);
    }
    return -1;
}

QStringList RecordTable::decode(const char* record) const
{
    QStringList values;
    values.reserve(int(m_fields.size()));
    for (const FieldDef& f : m_fields)
        values.append(ShortString::LeggiCampo(record + f.offset, f.capacity));
    return values;
}

void RecordTable::encode(char* record, const QStringList& values) const
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const FieldDef& f = m_fields[i];
        // A list shorter than the fields writes the remaining fields as empty, a flag unchecked;
        // values past the last field are ignored.
        const QString v = int(i) < values.size() ? values[int(i)] : QString();
        // Only the exact text Sì checks a flag: sì, Si or any other text leaves it unchecked.
        if (f.kind == FieldKind::Flag)
            ShortString::ScriviFlag(record + f.offset, v == QString::fromUtf8("Sì"));
        else
            ShortString::ScriviCampo(record + f.offset, f.capacity, v);
    }
}
