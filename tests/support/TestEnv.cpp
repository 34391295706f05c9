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

TestEnv::TestEnv()
{
    ProgramFolder::SetPath(m_dir.path());
    Clock::SetFixed(fixedNow());
    Msg::SetHandler([this](Msg::Kind kind, const QString& text) {
        messages.append({kind, text});
        if (kind != Msg::Kind::Question || answers.isEmpty())
            return true;
        return answers.takeFirst();
    });
    TMisc::SetHandler([this](const QString& text) { opened.append(text); });
    Modal::SetHandler([this](QDialog* dialog) {
        modalRuns.append(QString::fromLatin1(dialog->metaObject()->className()));
        if (dialogs.empty())
            return;
        auto driver = std::move(dialogs.front());
        dialogs.pop_front();
        driver(dialog);
    });
    FilePicker::SetHandler([](const QString&, const QString&) { return std::optional<QString>(); });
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
}

QDateTime TestEnv::fixedNow() { return QDateTime(QDate(2026, 3, 15), QTime(10, 30)); }

QString TestEnv::folder() const { return ProgramFolder::Path(); }

QByteArray TestEnv::read(const QString& name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestEnv::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

bool TestEnv::exists(const QString& name) const { return QFileInfo::exists(file(name)); }

TestEnv::Shown TestEnv::last() const
{
    return messages.isEmpty() ? Shown{Msg::Kind::Notice, QString()} : messages.last();
}
