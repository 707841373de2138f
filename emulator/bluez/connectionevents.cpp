#include "connectionevents.h"

ConnectionEvents::ConnectionEvents(int intervalUs, QObject *parent)
    : QObject(parent), m_intervalUs(intervalUs)
{
    m_timer.setSingleShot(true);
    // Emulated latencies are lower bounds, so no event may come early.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ConnectionEvents::runDueEvent);
}

void ConnectionEvents::start()
{
    stop();
    m_clock.start();
}

void ConnectionEvents::stop()
{
    m_timer.stop();
    m_due.clear();
    m_handling = -1;
    m_clock.invalidate();
    ++m_generation;
}

qint64 ConnectionEvents::firstEventFrom(qint64 nowUs) const
{
    return (nowUs + m_intervalUs - 1) / m_intervalUs;
}

void ConnectionEvents::at(int delayMs, std::function<void()> action)
{
    if (!paced() || !m_clock.isValid())
        return; // no events: the link is down, or its events were never asked for
    const qint64 fromUs = m_clock.nsecsElapsed() / 1000 + qint64(delayMs) * 1000;
    const qint64 event = std::max(firstEventFrom(fromUs), m_handling + 1);
    m_due[event].push_back(std::move(action));
    armTimer();
}

void ConnectionEvents::armTimer()
{
    if (m_due.empty())
        return;
    const qint64 dueUs = m_due.begin()->first * m_intervalUs;
    const qint64 nowUs = m_clock.nsecsElapsed() / 1000;
    // Rounded up to whole milliseconds: an event is handled at its instant or just after.
    const int waitMs = int(std::max<qint64>(0, (dueUs - nowUs + 999) / 1000));
    m_timer.start(waitMs);
}

void ConnectionEvents::runDueEvent()
{
    if (m_due.empty())
        return;
    const qint64 nowUs = m_clock.nsecsElapsed() / 1000;
    if (m_due.begin()->first * m_intervalUs > nowUs) {
        armTimer();
        return;
    }
    auto due = m_due.extract(m_due.begin());
    m_handling = due.key();
    const int generation = m_generation;
    // An action may end the link, which drops the rest of this event too.
    for (auto &action : due.mapped()) {
        action();
        if (generation != m_generation)
            return;
    }
    armTimer();
}
