#pragma once

#include "platform/core/Report.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

// Prepared pages as reviewable text: one line per page, then one line per object in
// drawing order with its kind, name, place in mm and what the kind draws.
QString DescribePages(const Report::Pages& pages);

// What the renderer draws of the text objects so named, page after page, at 1200 dots
// per inch: the lines that lie inside each object (a line pushed below its bottom is
// printed nowhere).
QStringList DrawnLines(const Report::Pages& pages, const QString& objectName);

// Compares a page model with the reviewed expectation tests/expected/<name>, line by
// line, naming the first difference; the whole model goes to a file beside the build
// for review. After a deliberate change of a sheet, review that file before copying it
// over the expectation.
#define COMPARE_WITH_EXPECTED(actual, name)                                          \
    do {                                                                             \
        CompareWithExpected((actual), (name), QStringLiteral(LABRIVO_EXPECTED_DIR)); \
        if (QTest::currentTestFailed())                                              \
            return;                                                                  \
    } while (false)

// Fails the running test, naming the first difference, when they differ.
void CompareWithExpected(const QString& actual, const QString& name, const QString& expectedDir);

// Empty when equal; otherwise the message saying where they differ.
QString PageModelDifference(const QString& actual, const QString& name, const QString& expectedDir);
