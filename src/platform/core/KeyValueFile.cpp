#include "platform/core/KeyValueFile.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"
#include "platform/core/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace {

// The text in the encoding the byte-order mark names; none when the bytes are no text
// in it (a NUL, as UTF-16 without a mark has, or broken UTF-16: an odd length, a half pair).
std::optional<QString> decode(const QByteArray& raw)
{
    QString text;
    if (raw.startsWith("\xFF\xFE") || raw.startsWith("\xFE\xFF")) {
        const bool little = raw.at(0) == '\xFF';
        QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        text = utf16.decode(QByteArrayView(raw).sliced(2));
        if (utf16.hasError() || raw.size() % 2 != 0 || !text.isValidUtf16())
            return std::nullopt;
    } else {
        const QByteArrayView bytes
            = raw.startsWith("\xEF\xBB\xBF") ? QByteArrayView(raw).sliced(3) : QByteArrayView(raw);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes);
        // A file saved by hand in the old 8-bit code page keeps its accented letters.
        if (utf8.hasError())
            text = Cp1252::Decode(bytes.data(), int(bytes.size()));
    }
    if (text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

} // namespace

bool KeyValueFile::load(const QString& path)
{
    m_path = path;
    m_sections.clear();
    m_notText = false;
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
    const std::optional<QString> text = decode(raw);
    if (!text) {
        m_notText = true;
        return false;
    }
    parse(*text);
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
    // What could not be read as text is never replaced by what was made of it.
    if (m_notText || QFileInfo(m_path).isDir())
        return false;
    const QByteArray bytes = serialize();
    return WholeFile::Write(m_path, [&](QIODevice& f) { return f.write(bytes) == bytes.size(); });
}

QString KeyValueFile::NotTextWarning(const QString& fileName)
{
    return QStringLiteral("Attenzione: il file \"%1\" non è leggibile come testo.\n\r\n\r"
                          "Il file viene lasciato com'è: le impostazioni modificate non verranno salvate.")
        .arg(fileName);
}
