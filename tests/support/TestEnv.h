#pragma once

#include "platform/Messages.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>

class QDialog;

// One test's world: a temporary program folder, a fixed clock (15/03/2026 10:30),
// and every seam answered here instead of by a person.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    QString folder() const; // ends with '/'
    QString file(const QString& name) const { return folder() + name; }
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    bool exists(const QString& name) const;
    // Dates the file back to LongAgo (true when it could), so that a test sees whether
    // anything wrote it since; modified() is its modification time in UTC.
    bool backdate(const QString& name) const;
    QDateTime modified(const QString& name) const;
    static const QDateTime LongAgo;

    struct Shown {
        Msg::Kind kind;
        QString text;
    };
    QList<Shown> messages;
    // Answers to questions, taken in order; Yes when none is left.
    QList<bool> answers;
    // Texts handed to the desktop opener.
    QStringList opened;
    // Drivers of the next modal runs, taken in order; a run with none left returns at once.
    std::deque<std::function<void(QDialog*)>> dialogs;
    // Class names of the dialogs run modally, in order.
    QStringList modalRuns;
    // Answers of the next file-open dialogs, taken in order; cancelled when none is left.
    struct Pick {
        enum Kind { Chosen, Cancelled, Failed } kind;
        QString path;
    };
    static Pick Chosen(const QString& path) { return {Pick::Chosen, path}; }
    static Pick Cancelled() { return {Pick::Cancelled, QString()}; }
    static Pick Failed() { return {Pick::Failed, QString()}; } // the dialog throws
    std::deque<Pick> picks;
    // Title and filter of every file-open dialog shown, in order.
    struct PickerShown {
        QString title;
        QString filter;
    };
    QList<PickerShown> pickers;
    int terminations = 0;

    // The last message, or an empty one.
    Shown last() const;
    void clearMessages() { messages.clear(); }

    static QDateTime fixedNow();

private:
    QTemporaryDir m_dir;
};
