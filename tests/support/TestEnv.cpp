/*
 * Routes the program folder, clock, messages, dialogs, file pickers and termination to
 * test-controlled handlers for one test's lifetime, recording what was asked and answering from
 * scripted queues. The constructor installs every handler. The destructor removes them all, then
 * fails the test if scripted dialog drivers or file picks remain unused. The file helpers read,
 * write and backdate files in that program folder.
 */
#include "support/TestEnv.h"

#include "platform/Application.h"
#include "platform/FilePicker.h"
#include "platform/Misc.h"
#include "platform/Modal.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"

#include <QDialog>
#include <QtTest>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

TestEnv::TestEnv()
{
    // The program folder becomes this environment's own directory.
    ProgramFolder::SetPath(m_dir.path());
    Clock::SetFixed(fixedNow());
    // Every message is recorded; only a Question consumes an answer, and when none is left it gets
    // true.
    Msg::SetHandler([this](Msg::Kind kind, const QString& text) {
        messages.append({kind, text});
        if (kind != Msg::Kind::Question || answers.isEmpty())
            return true;
        return answers.takeFirst();
    });
    TMisc::SetHandler([this](const QString& text) { opened.append(text); });
    // The class name of each modal dialog is recorded; drivers run in order, and a dialog with no
    // driver left is not driven.
    Modal::SetHandler([this](QDialog* dialog) {
        modalRuns.append(QString::fromLatin1(dialog->metaObject()->className()));
        if (dialogs.empty())
            return;
        auto driver = std::move(dialogs.front());
        dialogs.pop_front();
        driver(dialog);
    });
    // An empty queue answers like a cancelled picker; a Failed pick throws from inside the picker
    // call.
    FilePicker::SetHandler([this](const QString& title, const QString& filter) -> std::optional<QString> {
        pickers.append({title, filter});
        if (picks.empty())
            return std::nullopt;
        const Pick pick = picks.front();
        picks.pop_front();
        if (pick.kind == Pick::Failed)
            throw std::runtime_error("file-open dialog failed");
        if (pick.kind == Pick::Cancelled)
            return std::nullopt;
        return pick.path;
    });
    // Termination is only counted, so the test process keeps running.
    Application::SetTerminateHandler([this] { ++terminations; });
}

TestEnv::~TestEnv()
{
    Msg::SetHandler({});
    TMisc::SetHandler({});
    Modal::SetHandler({});
    FilePicker::SetHandler({});
    Application::SetTerminateHandler({});
    Clock::ClearFixed();
    // A driver never run means the dialog the test expected never opened, and the
    // checks inside it never ran.
    QVERIFY2(dialogs.empty(), "a scripted dialog never opened");
    QVERIFY2(picks.empty(), "a scripted file-open answer was never used");
}

QDateTime TestEnv::fixedNow() { return QDateTime(QDate(2026, 3, 15), QTime(10, 30)); }

QString TestEnv::folder() const { return ProgramFolder::Path(); }

QByteArray TestEnv::read(const QString& name) const
{
    QFile f(file(name));
    // A missing file reads as empty bytes, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestEnv::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    // If the file cannot be opened, nothing is written and nothing is reported.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

bool TestEnv::exists(const QString& name) const { return QFileInfo::exists(file(name)); }

const QDateTime TestEnv::LongAgo(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);

bool TestEnv::backdate(const QString& name) const
{
    QFile f(file(name));
    // Returns false when the file cannot be opened for writing or its time cannot be set.
    return f.open(QIODevice::ReadWrite) && f.setFileTime(LongAgo, QFileDevice::FileModificationTime);
}

QDateTime TestEnv::modified(const QString& name) const
{
    // Converted to UTC to match LongAgo.
    return QFileInfo(file(name)).fileTime(QFileDevice::FileModificationTime).toUTC();
}

TestEnv::Shown TestEnv::last() const
{
    // With nothing shown, returns a Notice with empty text.
    return messages.isEmpty() ? Shown{Msg::Kind::Notice, QString()} : messages.last();
}
