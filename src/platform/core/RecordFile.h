#pragma once

#include <QFile>
#include <QString>

// A headerless file of fixed-size records; record n (1-based) lies at (n - 1) * size.
// Every operation reports failure by returning false; nothing throws.
class RecordFile {
public:
    explicit RecordFile(int recordSize) : m_size(recordSize) {}

    // Opens for reading and writing; a missing file is created empty. An existing
    // file is never truncated.
    bool open(const QString& path);
    bool isOpen() const { return m_file.isOpen(); }
    // Whole records only: the bytes of an incomplete last record are not counted.
    qint64 count() const;
    // Reads record n (1..count) into buffer (recordSize bytes).
    bool read(qint64 n, char* buffer);
    // Writes buffer as record n (1..count + 1) with one write, checked and synced to the
    // disk before it returns true, with what a close would report about it, and the
    // folder's entry when the file was empty (just created). A failure puts the old bytes
    // back and cuts a grown file back, so no half record stays behind.
    bool write(qint64 n, const char* buffer);
    // False when the close reports an error. Every record written was confirmed whole
    // by its write already, so there is nothing left to undo or to tell.
    bool close();

    int recordSize() const { return m_size; }

private:
    int m_size;
    QFile m_file;
};
