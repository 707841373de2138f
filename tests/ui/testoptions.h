#pragma once

#include "storage/pageoptions.h"

#include <QTemporaryDir>

// The program's page options for a test document to make itself, kept in a
// folder of the test run's own, never in the user's.
class TestOptions : public PageOptions
{
    Q_OBJECT

public:
    TestOptions() : PageOptions(keptIn()) {}

private:
    static QString keptIn()
    {
        static const QTemporaryDir folder;
        return folder.filePath(QStringLiteral("page.conf"));
    }
};
