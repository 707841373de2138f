/*
 * Runs queued sends one at a time, each staying first until answered.
 */
#include "writerequestqueue.h"

#include "bluez/connectionevents.h"

int WriteRequestQueue::add(std::function<void()> send)
{
    m_waiting.append(std::move(send));
    const int depth = int(m_waiting.size());
    // At depth 2 or more, answered() sends it later.
    if (depth == 1)
        m_events->at(0, [this] {
            // clear() may have emptied the queue before this event.
            if (!m_waiting.isEmpty())
                m_waiting.first()();
        });
    return depth;
}

void WriteRequestQueue::answered()
{
    if (m_waiting.isEmpty())
        return;
    m_waiting.removeFirst();
    if (!m_waiting.isEmpty())
        m_waiting.first()();
}
