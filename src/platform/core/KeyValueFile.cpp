#include "platform/core/KeyValueFile.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Text.h"
#include "platform/core/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

// A character no text file of ours holds: a control character (where the five bytes
// windows-1252 leaves undefined decode too) but TAB, CR and LF. NUL is one: UTF-16
// without its mark is no text. The line and paragraph separators are text an editor
// saves, and the user could not find them to mend the file.
bool foreignToText(QChar c)
{
    const char16_t u = c.unicode();
    return Text::IsControl(u) && u < 0x2028 && u != u'\t' && u != u'\r' && u != u'\n';
}

// The text of a file, or none when its bytes are no text. A trailing run of NULs (what a
// crash can leave) is dropped first. A byte-order mark names the only encoding tried
// (UTF-8, UTF-16 LE or BE); without one, UTF-8, or windows-1252 where that fails. Bytes
// not valid in that encoding, or a character foreign to text, make the whole file no text.
std::optional<QString> decode(const QByteArray& raw)
{
    qsizetype end = raw.size();
    while (end > 0 && raw.at(end - 1) == '\0')
        --end;
    QString text;
    if (raw.startsWith("\xFF\xFE") || raw.startsWith("\xFE\xFF")) {
        // Whole code units: the last one may end in a zero byte the tail took with it.
        if (end % 2 != 0 && end < raw.size())
            ++end;
        const QByteArrayView bytes = QByteArrayView(raw).sliced(2, end - 2);
        const bool little = raw.at(0) == '\xFF';
        QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        text = utf16.decode(bytes);
        if (utf16.hasError() || bytes.size() % 2 != 0 || !text.isValidUtf16())
            return std::nullopt;
    } else {
        const bool marked = raw.startsWith("\xEF\xBB\xBF");
        const QByteArrayView bytes = QByteArrayView(raw).first(end).sliced(marked ? 3 : 0);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8.decode(bytes);
        if (utf8.hasError()) {
            if (marked)
                return std::nullopt;
            // A file saved by hand in the old 8-bit code page keeps its accented letters.
            text = Cp1252::Decode(bytes.data(), int(bytes.size()));
        }
    }
    if (std::any_of(text.cbegin(), text.cend(), foreignToText))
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
