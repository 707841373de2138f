#pragma once

#include <QObject>

class QSocketNotifier;

// Delivers SIGINT and SIGTERM to the event loop, where it is safe to act on
// them. Each is caught once: a second one while the first is being acted on
// (a shutdown that hangs) ends the process as if nothing caught it.
class SignalRelay : public QObject
{
    Q_OBJECT
public:
    explicit SignalRelay(QObject *parent = nullptr);

signals:
    void received(int signal);

private:
    QSocketNotifier *m_notifier = nullptr;
};
