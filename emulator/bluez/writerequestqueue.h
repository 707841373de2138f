#pragma once

#include <QList>
#include <functional>

class ConnectionEvents;

// The write requests of one link. ATT allows one request on its way at a
// time, so bluetoothd keeps the others back until the remote has answered
// the one before; each then goes out at the event that brought that answer,
// and one added to an empty queue at the next event.
class WriteRequestQueue
{
public:
    explicit WriteRequestQueue(ConnectionEvents *events) : m_events(events) {}

    // `send` puts the request on the air. Returns how many requests of the
    // link are not yet answered, this one included.
    int add(std::function<void()> send);
    // The request on its way was answered, at the event being handled: the
    // next one goes out in it.
    void answered();
    void clear() { m_waiting.clear(); }

private:
    ConnectionEvents *m_events;
    QList<std::function<void()>> m_waiting; // the first one is on its way
};
