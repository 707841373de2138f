#pragma once

#include "bus/busobject.h"

#include <QJsonObject>
#include <QObject>
#include <QVariantList>
#include <functional>
#include <map>

class DeviceObject;

// The held replies of one device's link: a write waiting for the remote's
// acknowledgement, a read or a StartNotify waiting for a slow remote. Each is
// answered after its delay; calls still waiting when the link goes fail, the
// way bluetoothd fails requests that were pending on the closed ATT channel.
class HeldReplies : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        // Logged when the call is answered, with `fields`, or with an error if the link went first.
        QString lateEvent;
        QJsonObject fields;
        QVariantList arguments;
        // Runs once the call is answered; never if the link goes first.
        std::function<void()> done;
    };

    explicit HeldReplies(DeviceObject *device);

    // `delayMs` -1: until release or fail, or for as long as the link lasts.
    // Returns the reply's number for those two.
    int hold(const HeldCall &call, int delayMs, const Reply &reply);
    void release(int id);
    void fail(int id, const BluezError &error);
    bool isEmpty() const { return m_held.empty(); }
    void failAll();

private:
    void failCall(const HeldCall &call, const Reply &reply, const BluezError &error);

    DeviceObject *m_device;
    std::map<int, std::pair<HeldCall, Reply>> m_held;
    int m_nextId = 0;
};
