#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The key-value (INI) file of the password and settings files: read in the encoding its
// byte-order mark names (UTF-8, UTF-16 LE or BE; without one UTF-8, or windows-1252 where
// that fails) when it is text (see notText()), written whole and atomically as UTF-8 with
// a byte-order mark. Sections and keys keep their order; names match ignoring the case of
// a-z; entries we do not know survive.
class KeyValueFile {
public:
    // Loads the file; a missing file loads as empty. False when it exists but cannot
    // be read (a folder in its place, no rights) or is not text (see notText()).
    bool load(const QString& path);
    // The last load found bytes that are no text: not valid in the encoding read (the
    // one the mark names, or windows-1252 without a mark), or a control character other
    // than TAB, CR and LF (a NUL, as UTF-16 without a mark has), a trailing run of NULs
    // aside. It loaded as empty, and save() will not write over the file.
    bool notText() const { return m_notText; }

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;
    // Replaces an existing value in place, or appends the key (and its section). A value
    // stays on its line: its control characters are stored as blanks.
    void writeString(const QString& section, const QString& key, const QString& value);

    // Writes the whole file (see WholeFile::Write): a failed write leaves the old file as
    // it was. False on failure, and for a file that loaded as no text.
    bool save() const;
    // The bytes save() writes.
    QByteArray serialize() const;

    const QString& path() const { return m_path; }

private:
    struct Entry {
        QString key;
        QString value;
        bool pair = true; // false: a line without "=", kept as it stands and never matched
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;
    void parse(const QString& text);

    QString m_path;
    std::vector<Section> m_sections;
    bool m_notText = false;
};
