#pragma once

#include "platform/core/Report.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

// Prepared pages as reviewable text: one line per page, then one line per object in
// drawing order with its kind, name, place in mm and what the kind draws.
QString DescribePages(const Report::Pages& pages);

// Compares a page model with the reviewed expectation tests/expected/<name>, line by
// line, naming the first difference; the whole model goes to a file beside the build
// for review. After a deliberate change of a sheet, review that file before copying it
// over the expectation.
#define COMPARE_WITH_EXPECTED(actual, name)                                                                  \
    do {                                                                                                     \
        const QString pm_failure = PageModelDifference((actual), (name), QStringLiteral(LABRIVO_EXPECTED_DIR)); \
        if (!pm_failure.isEmpty())                                                                           \
            QFAIL(qPrintable(pm_failure));                                                                   \
    } while (false)

// Empty when equal; otherwise the message saying where they differ.
QString PageModelDifference(const QString& actual, const QString& name, const QString& expectedDir);
