#include "platform/core/KeyValueFile.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"
#include "platform/core/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

QString decode(const QByteArray& raw)
{
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // A file saved by hand in the old 8-bit code page keeps its accented letters.
    if (utf8.hasError())
        text = Cp1252::Decode(bytes);
    return text;
}

} // namespace

bool KeyValueFile::load(const QString& path)
{
    m_path = path;
    m_sections.clear();
    QFileInfo info(path);
    if (!info.exists())
        return !info.isSymLink(); // a dangling link is as good as missing
    if (info.isDir())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray raw = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    parse(decode(raw));
    return true;
}

void KeyValueFile::parse(const QString& text)
{
    Section* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = Text::Trim(rawLine);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2);
            current = findSection(name);
            if (!current) {
                m_sections.push_back({name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        if (!current)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        Entry e;
        if (eq < 0) {
            e.key = line;
            e.pair = false;
        } else {
            e.key = Text::Trim(line.left(eq));
            e.value = Text::Trim(line.mid(eq + 1));
        }
        current->entries.push_back(e);
    }
}

KeyValueFile::Section* KeyValueFile::findSection(const QString& name)
{
    for (Section& s : m_sections) {
        if (Text::SameTextAZ(s.name, name))
            return &s;
    }
    return nullptr;
}

const KeyValueFile::Section* KeyValueFile::findSection(const QString& name) const
{
    return const_cast<KeyValueFile*>(this)->findSection(name);
}

QString KeyValueFile::readString(const QString& section, const QString& key,
                                 const QString& defaultValue) const
{
    if (const Section* s = findSection(section)) {
        for (const Entry& e : s->entries) {
            if (e.pair && Text::SameTextAZ(e.key, key))
                return e.value;
        }
    }
    return defaultValue;
}

void KeyValueFile::writeString(const QString& section, const QString& key, const QString& value)
{
    Section* s = findSection(section);
    if (!s) {
        m_sections.push_back({section, {}});
        s = &m_sections.back();
    }
    for (Entry& e : s->entries) {
        if (e.pair && Text::SameTextAZ(e.key, key)) {
            e.value = Text::ControlsAsBlanks(value);
            return;
        }
    }
    s->entries.push_back({key, Text::ControlsAsBlanks(value), true});
}

QByteArray KeyValueFile::serialize() const
{
    QString text;
    for (const Section& s : m_sections) {
        text += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const Entry& e : s.entries)
            text += (e.pair ? e.key + QLatin1Char('=') + e.value : e.key) + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool KeyValueFile::save() const
{
    if (QFileInfo(m_path).isDir())
        return false;
    const QByteArray bytes = serialize();
    // A file read and written back unchanged is not touched: a full disk or a folder
    // that takes no new file cannot harm it then.
    QFile current(m_path);
    if (current.open(QIODevice::ReadOnly) && current.size() == bytes.size() && current.readAll() == bytes)
        return true;
    return WholeFile::Write(m_path, [&](QIODevice& f) { return f.write(bytes) == bytes.size(); });
}
