/*
 * Latches the first exit code and queues the quit, so decide() returns before the loop ends.
 */
#include "console/firstoutcome.h"

#include <QCoreApplication>

void FirstOutcome::decide(ConsoleExit code)
{
    if (done)
        return;
    done = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [code] { QCoreApplication::exit(static_cast<int>(code)); },
        Qt::QueuedConnection);
}
