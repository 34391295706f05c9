#include "common/CardProtocol.h"

#include "platform/Controls.h"
#include "platform/Form.h"

#include "platform/Messages.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ShortString.h"
#include "platform/core/Text.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

void ShowLoadedValue(TEdit* edit, const QString& value, FieldKind kind)
{
    // One line, as every list and sheet shows it: a control character an old record
    // holds (a line break, a tab) is a blank, and Save stores what is shown. A path names
    // its file only as it is: kept whole (the edit draws a line break as a blank).
    edit->setValue(kind == FieldKind::Path ? value : Text::ControlsAsBlanks(value));
    // QLineEdit leaves the caret after a text it is given, showing its end.
    edit->setCursorPosition(0);
}

void ImportField(QWidget* window, const RecordTable& table, const char* record, const QString& field,
                 const QString& control)
{
    const FieldDef* def = table.find(field);
    auto* edit = window->findChild<TEdit*>(control);
    if (def && edit)
        ShowLoadedValue(edit, ShortString::LeggiCampo(record + def->offset, def->capacity));
}

CardProtocol::CardProtocol(QWidget* window, const RecordTable& table, QLabel* lblPosizione,
                           std::function<QString()> archivePath)
    : m_window(window)
    , m_table(table)
    , m_lblPosizione(lblPosizione)
    , m_archivePath(std::move(archivePath))
    , m_file(table.size())
    , m_buffer(table.size(), '\0')
{
}

namespace {

// Finds many names in one walk, in the order findChild searches: a parent's own children
// first, then each child's descendants in turn; the first widget of each name is kept.
void findNamed(const QObject* parent, const QHash<QString, size_t>& wanted, std::vector<QPointer<QWidget>>& found)
{
    const QObjectList& children = parent->children();
    for (QObject* child : children) {
        if (!child->isWidgetType())
            continue;
        const auto at = wanted.constFind(child->objectName());
        if (at != wanted.constEnd() && !found[*at])
            found[*at] = static_cast<QWidget*>(child);
    }
    for (QObject* child : children)
        findNamed(child, wanted, found);
}

} // namespace

QWidget* CardProtocol::control(const FieldDef& f) const
{
    if (m_controls.empty()) {
        m_controls.resize(m_table.fields().size());
        QHash<QString, size_t> wanted;
        for (size_t k = 0; k < m_table.fields().size(); ++k)
            wanted.insert(m_table.fields()[k].control, k);
        findNamed(m_window, wanted, m_controls);
    }
    const size_t i = size_t(&f - m_table.fields().data());
    if (i >= m_controls.size())
        return m_window->findChild<QWidget*>(f.control);
    if (!m_controls[i])
        m_controls[i] = m_window->findChild<QWidget*>(f.control);
    return m_controls[i];
}

QString CardProtocol::value(const FieldDef& f) const
{
    QWidget* w = control(f);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked() ? QString::fromUtf8("Sì") : QStringLiteral("No");
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return QString();
}

void CardProtocol::setValue(const FieldDef& f, const QString& v)
{
    QWidget* w = control(f);
    if (auto* edit = qobject_cast<TEdit*>(w)) {
        ShowLoadedValue(edit, v, f.kind);
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(Text::ControlsAsBlanks(v));
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        // Only exactly "Sì" or "No" change the box; anything else leaves it as it was.
        if (v == QString::fromUtf8("Sì"))
            box->setChecked(true);
        else if (v == QLatin1String("No"))
            box->setChecked(false);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // A path names a file only as it is; the other hidden texts are read by a person.
        label->setText(f.kind == FieldKind::Path ? v : Text::ControlsAsBlanks(v));
    }
}

void CardProtocol::applyMaxLengths()
{
    for (const FieldDef& f : m_table.fields()) {
        if (auto* edit = qobject_cast<TEdit*>(control(f))) {
            edit->setTypedLimit(f.capacity);
            edit->setStoredText(true);
        }
        else if (auto* line = qobject_cast<QLineEdit*>(control(f)))
            line->setMaxLength(f.capacity);
    }
}

bool CardProtocol::position(qint64& n) const
{
    const QString t = Text::Trim(m_lblPosizione->text());
    if (t.isEmpty()) {
        n = 0;
        return true;
    }
    bool ok = false;
    n = t.toLongLong(&ok);
    return ok && Text::IsStrANumber(t);
}

void CardProtocol::setPosition(qint64 n)
{
    m_lblPosizione->setText(n > 0 ? QString::number(n) : QString());
}

void CardProtocol::Blank()
{
    for (const FieldDef& f : m_table.fields()) {
        QWidget* w = control(f);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->clear();
        else if (auto* box = qobject_cast<QCheckBox*>(w))
            box->setChecked(false);
        else if (auto* label = qobject_cast<QLabel*>(w))
            label->clear();
    }
    for (const QString& name : m_attachments) {
        if (auto* label = m_window->findChild<QLabel*>(name))
            label->clear();
    }
    m_lblPosizione->clear();
}

void CardProtocol::Nuovo()
{
    Blank();
    if (m_firstField)
        m_firstField->setFocus();
}

bool CardProtocol::ApriArchivio() { return m_file.open(m_archivePath()); }

void CardProtocol::failure()
{
    m_file.close();
    Msg::Error(ArchiveText::ErroreAccesso);
}

void CardProtocol::CaricaScheda(const char* record, qint64 n)
{
    const QStringList values = m_table.decode(record);
    const auto& fields = m_table.fields();
    for (size_t i = 0; i < fields.size(); ++i)
        setValue(fields[i], values[int(i)]);
    setPosition(n);
}

bool CardProtocol::loadRecord(qint64 n)
{
    if (!m_file.read(n, m_buffer.data()))
        return false;
    CaricaScheda(m_buffer.constData(), n);
    return true;
}

void CardProtocol::Primo()
{
    if (!ApriArchivio())
        return failure();
    if (m_file.count() == 0) {
        m_file.close();
        Msg::Information(ArchiveText::ArchivioVuoto);
        return;
    }
    if (!loadRecord(1))
        return failure();
    m_file.close();
}

void CardProtocol::Ultimo()
{
    if (!ApriArchivio())
        return failure();
    const qint64 count = m_file.count();
    if (count == 0) {
        m_file.close();
        Msg::Information(ArchiveText::ArchivioVuoto);
        return;
    }
    if (!loadRecord(count))
        return failure();
    m_file.close();
}

void CardProtocol::Avanti()
{
    if (!ApriArchivio())
        return failure();
    qint64 p = 0;
    if (!position(p))
        return failure();
    const qint64 count = m_file.count();
    if (count == 0) {
        m_lblPosizione->clear();
        m_file.close();
        Msg::Information(ArchiveText::ArchivioVuoto);
        return;
    }
    if (p >= count) {
        m_file.close();
        return;
    }
    if (!loadRecord(p + 1))
        return failure();
    m_file.close();
}

void CardProtocol::Indietro()
{
    if (!ApriArchivio())
        return failure();
    const QString shown = Text::Trim(m_lblPosizione->text());
    if (shown == QLatin1String("1")) {
        m_file.close();
        return;
    }
    if (m_file.count() == 0) {
        m_file.close();
        Msg::Information(ArchiveText::ArchivioVuoto);
        return;
    }
    qint64 p = 0;
    if (!position(p))
        return failure();
    if (!loadRecord(p == 0 ? 1 : p - 1))
        return failure();
    m_file.close();
}

namespace {

// A field a warning names takes the focus, and a page larger than the screen scrolls
// to it.
void takeFocus(QWidget* w)
{
    w->setFocus();
    ScrollIntoView(w);
}

// The warning of a save that finds a character the archive's code page has not.
QString AvvisoNonMemorizzabile(const QString& field, const QString& character)
{
    return QString::fromUtf8("Attenzione: il campo «%1» contiene il carattere «%2», che l'archivio non "
                             "può memorizzare.\n\r\n\rCorreggere il campo e salvare di nuovo.")
        .arg(field, character);
}

// The warning of a save that finds a value longer than its field: stored, it would lose its tail.
QString AvvisoTroppoLungo(const QString& field, int length, int capacity)
{
    return QString::fromUtf8("Attenzione: il campo «%1» contiene %2 caratteri, ma l'archivio può memorizzarne "
                             "al massimo %3.\n\r\n\rAccorciare il campo e salvare di nuovo.")
        .arg(field)
        .arg(length)
        .arg(capacity);
}

// What the record would store other than the value shows, as a warning; empty when it
// stores the value as it is.
QString unstorable(const FieldDef& f, const QString& v)
{
    const int at = Cp1252::FirstUnencodable(v);
    if (at >= 0)
        return AvvisoNonMemorizzabile(f.caption, Cp1252::CharacterAt(v, at));
    // The record keeps the value trimmed, one byte a character.
    const int length = int(Text::Trim(v).size());
    if (length > f.capacity)
        return AvvisoTroppoLungo(f.caption, length, f.capacity);
    return QString();
}

} // namespace

bool CardProtocol::checkMandatory()
{
    for (const MandatoryField& m : m_mandatory) {
        auto* edit = m_window->findChild<QLineEdit*>(m.control);
        if (!edit || !Text::Trim(edit->text()).isEmpty())
            continue;
        Msg::Warning(m.warning);
        if (m.reveal)
            m.reveal();
        takeFocus(edit);
        return false;
    }
    return true;
}

bool CardProtocol::checkStorable()
{
    for (const FieldDef& f : m_table.fields()) {
        if (f.kind == FieldKind::Flag)
            continue;
        const QString warning = unstorable(f, value(f));
        if (warning.isEmpty())
            continue;
        Msg::Warning(warning);
        // A hidden attachment label has no focus to take: the warning names it.
        QWidget* w = control(f);
        if (w && w->focusPolicy() != Qt::NoFocus) {
            if (m_reveal)
                m_reveal(w);
            takeFocus(w);
        }
        return false;
    }
    return true;
}

void CardProtocol::fillBuffer()
{
    QStringList values;
    for (const FieldDef& f : m_table.fields())
        values.append(value(f));
    m_buffer.fill('\0');
    m_table.encode(m_buffer.data(), values);
}

bool CardProtocol::Salva()
{
    if (!checkMandatory() || !checkStorable())
        return false;
    if (!ApriArchivio()) {
        failure();
        return false;
    }
    qint64 n = 0;
    if (!position(n)) {
        failure();
        return false;
    }
    const bool append = Text::Trim(m_lblPosizione->text()).isEmpty();
    if (!append && n < 1) { // "0" names no record: never append behind the label's back
        failure();
        return false;
    }
    fillBuffer();
    if (append)
        n = m_file.count() + 1;
    if (!m_file.write(n, m_buffer.constData())) {
        failure();
        return false;
    }
    setPosition(n);
    m_file.close();
    Msg::Information(append ? ArchiveText::SchedaInserita : ArchiveText::ModificheSalvate);
    return true;
}

void CardProtocol::Duplica()
{
    if (Text::Trim(m_lblPosizione->text()).isEmpty()) {
        Msg::Warning(ArchiveText::DuplicaNonSalvata);
        return;
    }
    for (const QString& name : m_attachments) {
        if (auto* label = m_window->findChild<QLabel*>(name))
            label->clear();
    }
    m_lblPosizione->clear();
    if (!ApriArchivio()) {
        m_file.close();
        if (m_duplicateWarning)
            Msg::Warning(ArchiveText::ErroreAccesso);
        else
            Msg::Error(ArchiveText::ErroreAccesso);
        return;
    }
    if (m_firstField)
        m_firstField->setFocus();
    m_file.close();
    Msg::Information(ArchiveText::DuplicaFatta);
}

QStringList CardProtocol::AttachmentLabels()
{
    return {QStringLiteral("lblFile01"), QStringLiteral("lblFile02"), QStringLiteral("lblFile03"),
            QStringLiteral("lblDesc01"), QStringLiteral("lblDesc02"), QStringLiteral("lblDesc03")};
}
