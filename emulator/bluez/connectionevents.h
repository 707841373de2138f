#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

// The connection events of one LE link. The radio exchanges packets only at
// these instants, one connection interval apart from the moment the link came
// up, so whatever crosses the link waits for the next one. An interval of 0
// is a link without events: everything crosses at once.
class ConnectionEvents : public QObject
{
    Q_OBJECT
public:
    explicit ConnectionEvents(int intervalUs, QObject *parent = nullptr);

    bool paced() const { return m_intervalUs > 0; }
    int intervalUs() const { return m_intervalUs; }
    // Takes effect from the next start.
    void setIntervalUs(int intervalUs) { m_intervalUs = intervalUs; }
    // The link came up: events start from now.
    void start();
    // The link went down: what waited for an event is dropped.
    void stop();
    // Runs `action` at the first event at least `delayMs` from now and later
    // than the event being handled, if any; actions of one event run in the
    // order they were scheduled. Nothing runs on a link that is down.
    void at(int delayMs, std::function<void()> action);

private:
    qint64 firstEventFrom(qint64 nowUs) const;
    void armTimer();
    void runDueEvent();

    int m_intervalUs;
    QElapsedTimer m_clock;
    QTimer m_timer;
    std::map<qint64, std::vector<std::function<void()>>> m_due; // by event number
    qint64 m_handling = -1;                                     // the event being handled
    int m_generation = 0;
};
