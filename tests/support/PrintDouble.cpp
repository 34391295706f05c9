/*
 * Installs, for the object's lifetime, a report-output handler that records every job and answers
 * each from the scripted queue, printing or writing a PDF only on a Done answer.
 */
#include "support/PrintDouble.h"

#include <QtTest>

PrintDouble::PrintDouble()
{
    ReportOutput::SetHandler([this](const ReportOutput::Job& job) {
        jobs.push_back(job);
        // Each request takes the next scripted answer; an empty queue answers Done.
        ReportOutput::Outcome answer = ReportOutput::Outcome::Done;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        // A non-Done answer is returned as it is, so the job stays in jobs but is neither printed
        // nor written.
        if (answer != ReportOutput::Outcome::Done)
            return answer;
        if (job.action == ReportOutput::Action::Print)
            printed.push_back(job.pages);
        // A failed PDF write turns a Done answer into Failed.
        if (job.action == ReportOutput::Action::Pdf && !ReportOutput::WritePdf(job.path, job.pages, job.info))
            return ReportOutput::Outcome::Failed;
        return answer;
    });
}

PrintDouble::~PrintDouble()
{
    // The handler captures this, so it is removed before the check can return early.
    ReportOutput::SetHandler({});
    // An answer never taken means the print or preview the test expected never happened.
    QVERIFY2(answers.empty(), "a scripted print answer was never used");
}

QString PrintDouble::lastText(const QString& objectName) const
{
    // Empty when there is no request, the last request had no pages, or its first page has no
    // object by that name.
    if (jobs.empty() || jobs.back().pages.empty())
        return QString();
    const Report::Object* o = jobs.back().pages.front().find(objectName);
    return o ? o->text : QString();
}
