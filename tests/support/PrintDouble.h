#pragma once

#include "platform/ReportOutput.h"

#include <deque>
#include <vector>

// Answers for the preview, the print dialog and the PDF writer while it lives.
// Every request is kept in jobs; a print answered Done lands in printed. PDF files
// are written for real unless the answer is Failed.
class PrintDouble {
public:
    PrintDouble();
    ~PrintDouble();
    PrintDouble(const PrintDouble&) = delete;
    PrintDouble& operator=(const PrintDouble&) = delete;

    // Answers to the next requests, taken in order; Done when none is left.
    std::deque<ReportOutput::Outcome> answers;
    std::vector<ReportOutput::Job> jobs;
    std::vector<Report::Pages> printed;

    // The text of a named object on the first page of the last request.
    QString lastText(const QString& objectName) const;
};
