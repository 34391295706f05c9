/*
 * Checks, fills and hand-builds every field of a card window's record table, so that commands
 * which set all controls can be tested at once. ControlMismatches walks the table, finds each
 * control by name and compares what it shows with the expected value. CheckEveryControl turns
 * those findings into one test failure. EveryFieldFilled makes distinct values, SetEveryControl
 * pushes them into the controls, and RecordBytes lays the same values out as on-disk bytes,
 * optionally overwriting some fields with raw stored bytes.
 */
#include "support/EveryControl.h"

#include "platform/Controls.h"
#include "platform/core/Cp1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

// The value that means ticked; every comparison with it is exact, so "si" or "SI" count as not
// ticked.
const QString Si = QString::fromUtf8("Sì");

// Returns the text a control displays, chosen by widget type, or an empty string for any other
// type.
QString shown(QWidget* w)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    return QString();
}

// Accepts the same four types as shown(), so a control it rejects is reported rather than compared
// as blank.
bool holdsText(QWidget* w)
{
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QPlainTextEdit*>(w)
        || qobject_cast<QComboBox*>(w);
}

} // namespace

QStringList ControlMismatches(QWidget* window, const RecordTable& table, const FieldValues& expected)
{
    QStringList wrong;
    for (const FieldDef& f : table.fields()) {
        const QString want = expected.value(f.name);
        // Controls are found by the object name the table records, anywhere below the window and
        // not only among its direct children.
        QWidget* w = window->findChild<QWidget*>(f.control);
        if (!w) {
            wrong << QStringLiteral("%1: no such control").arg(f.control);
            continue;
        }
        // Checkboxes are tested before the text types because their value is the tick; a key
        // absent from expected gives an empty want, so the box must be clear.
        if (auto* box = qobject_cast<QCheckBox*>(w)) {
            const bool ticked = want == Si;
            const QString on = QStringLiteral("ticked"), off = QStringLiteral("clear");
            if (box->isChecked() != ticked)
                wrong << QStringLiteral("%1: %2, expected %3").arg(f.control, box->isChecked() ? on : off, ticked ? on : off);
            continue;
        }
        if (!holdsText(w)) {
            wrong << QStringLiteral("%1: not an edit, label or box").arg(f.control);
            continue;
        }
        // A missing key makes want empty, which is how fields left out of expected are required to
        // be blank.
        if (shown(w) != want)
            wrong << QStringLiteral("%1: \"%2\", expected \"%3\"").arg(f.control, shown(w), want);
    }
    // Unknown keys are a typo in the test, which would otherwise expect nothing.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        if (!table.find(it.key()))
            wrong << QStringLiteral("%1: no such field in the table").arg(it.key());
    }
    return wrong;
}

void CheckEveryControl(QWidget* window, const RecordTable& table, const FieldValues& expected)
{
    const QStringList wrong = ControlMismatches(window, table, expected);
    // The header counts all findings, including unknown-key lines, against the table's field
    // count, e.g. "2 of 10 controls differ:", then one indented line for each.
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 controls differ:\n  ")
                                             .arg(wrong.size())
                                             .arg(table.fields().size())
                                         + wrong.join(QStringLiteral("\n  "))));
}

FieldValues EveryFieldFilled(const RecordTable& table)
{
    FieldValues values;
    // i numbers the fields from 1 in table order.
    int i = 0;
    for (const FieldDef& f : table.fields()) {
        ++i;
        if (f.kind == FieldKind::Flag) {
            values.insert(f.name, Si);
            continue;
        }
        // The field's number first (so that short fields still differ), then its name,
        // then letters up to the capacity.
        QString v = QString::number(i) + f.name;
        // For example, field 3 named Codice with capacity 10 gives "3Codice" plus "abc", which is
        // "3Codiceabc"; a prefix already longer than the capacity is cut by left() instead.
        for (int k = 0; v.size() < f.capacity; ++k)
            v += QLatin1Char(char('a' + k % 26));
        values.insert(f.name, v.left(f.capacity));
    }
    return values;
}

void SetEveryControl(QWidget* window, const RecordTable& table, const FieldValues& values)
{
    for (const FieldDef& f : table.fields()) {
        const QString v = values.value(f.name);
        QWidget* w = window->findChild<QWidget*>(f.control);
        // A missing control fails the test and returns at once, so the later fields stay unset.
        QVERIFY2(w, qPrintable(f.control));
        // TEdit is tested before QLineEdit so that a TEdit gets setValue; an absent key sets empty
        // text or clears the box.
        if (auto* edit = qobject_cast<TEdit*>(w))
            edit->setValue(v);
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            line->setText(v);
        else if (auto* box = qobject_cast<QCheckBox*>(w))
            box->setChecked(v == Si);
        else if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(v);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            memo->setPlainText(v);
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setCurrentText(v);
    }
}

QByteArray RecordBytes(const RecordTable& table, const FieldValues& values)
{
    // Starts as table.size() zero bytes, so gaps between fields and unused capacity stay zero.
    QByteArray r(table.size(), '\0');
    for (const FieldDef& f : table.fields()) {
        QByteArray field;
        // A text field is its encoded length clamped to the capacity, then at most capacity
        // encoded bytes; e.g. "Roma" in a capacity-20 field gives a length byte of 4, four text
        // bytes, and the zeros already there.
        if (f.kind == FieldKind::Flag)
            field = values.value(f.name) == Si ? QByteArray("\x02S\xEC", 3) : QByteArray("\x02No", 3);
        else
            field = char(qMin<int>(f.capacity, Cp1252::Encode(values.value(f.name)).size()))
                + Cp1252::Encode(values.value(f.name)).left(f.capacity);
        // Replacing a span with bytes of the same length overwrites them in place and keeps the
        // record size.
        r.replace(f.offset, field.size(), field);
    }
    return r;
}

QByteArray RecordBytes(const RecordTable& table, const FieldValues& values, const StoredBytes& stored)
{
    QByteArray r = RecordBytes(table, values);
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const FieldDef* f = table.find(it.key());
        if (!f) {
            // An unknown name fails the test without stopping, so the remaining stored fields are
            // still applied.
            QTest::qFail(qPrintable("no field " + it.key()), __FILE__, __LINE__);
            continue;
        }
        // The slot is the length byte plus the capacity: longer stored bytes are cut, and shorter
        // ones are padded with zeros, e.g. a single 0 byte for a capacity-2 flag yields three zero
        // bytes.
        QByteArray field(1 + f->capacity, '\0');
        field.replace(0, qMin<int>(it.value().size(), field.size()), it.value().left(field.size()));
        r.replace(f->offset, field.size(), field);
    }
    return r;
}

FieldValues Only(const FieldValues& values, const QStringList& names)
{
    FieldValues some;
    for (const QString& n : names) {
        // A name missing from values is a test mistake; where Q_ASSERT is compiled out, it is
        // inserted with an empty value.
        Q_ASSERT(values.contains(n));
        some.insert(n, values.value(n));
    }
    return some;
}
