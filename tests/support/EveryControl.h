#pragma once

#include "common/core/RecordTable.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class QWidget;

// Checks over every control of a card window's record table at once, for the commands
// that set them all (New, Duplicate, loading a record, an import). The table gives the
// controls, so a control that a command forgets fails the test without anyone listing
// it by hand. Any card window over a RecordTable can use them, for example:
//
//   FieldValues all = EveryFieldFilled(SchedaCliente::Table());
//   env.write(SchedaCliente::FileName(), RecordBytes(SchedaCliente::Table(), all));
//   click(frmClienti->cmdPrimo);
//   CheckEveryControl(frmClienti, SchedaCliente::Table(), all);     // loaded whole
//   click(frmClienti->cmdNuovo);
//   CheckEveryControl(frmClienti, SchedaCliente::Table(), {});      // all blank
//   if (QTest::currentTestFailed())
//       return;
//
// Keys are the table's field names ("Cliente", "Parametro01", "Consegnato").

using FieldValues = QHash<QString, QString>;

// Fails the running test, listing every mismatch, unless each control of the table
// shows its field's expected value: an edit, label, memo or combo box its text, a box ticked for "Sì"
// and clear for anything else. A field absent from expected must be blank (empty
// text, box clear). A control missing from the window is a mismatch too.
void CheckEveryControl(QWidget* window, const RecordTable& table, const FieldValues& expected);
// The same check's findings, one line per control that differs ("txtCliente: ...").
QStringList ControlMismatches(QWidget* window, const RecordTable& table, const FieldValues& expected);

// A value of its own for every field, filling the field's capacity (no two fields
// alike, so a value landing in the wrong control shows); flags "Sì".
FieldValues EveryFieldFilled(const RecordTable& table);

// Puts the values into the window's controls as the program would (edits whole,
// boxes ticked for "Sì", labels set); fields absent from values are emptied.
void SetEveryControl(QWidget* window, const RecordTable& table, const FieldValues& values);

// A record's bytes laid out by hand: each text field its length byte, its windows-1252
// text and zeros up to its capacity; a flag "Sì" as 02 53 EC, any other value as "No".
QByteArray RecordBytes(const RecordTable& table, const FieldValues& values);
// The same, with some fields stored as the given bytes instead (length byte first, as
// it stands, however odd; zeros after them up to the capacity): a flag never saved
// (a length byte of 0), "si", "S\xEC" behind a length byte of 3, garbage.
using StoredBytes = QHash<QString, QByteArray>;
QByteArray RecordBytes(const RecordTable& table, const FieldValues& values, const StoredBytes& stored);

// Only these fields of values, the rest left out (blank).
FieldValues Only(const FieldValues& values, const QStringList& names);
