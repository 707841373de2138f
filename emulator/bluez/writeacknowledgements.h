#pragma once

#include "bluez/peripheral.h"
#include "bus/busobject.h"

#include <QJsonObject>
#include <QObject>
#include <map>

class DeviceObject;

// The held WriteValue replies of one device's link. Such a write is answered
// once the remote acknowledges it, after a delay; writes still waiting when
// the link goes fail, the way bluetoothd fails requests that were pending on
// the closed ATT channel.
class WriteAcknowledgements : public QObject
{
    Q_OBJECT
public:
    explicit WriteAcknowledgements(DeviceObject *device);

    // `fields` identify the write in the log line of its late acknowledgement.
    void hold(const HeldCall &call, const WriteResult &result, const QJsonObject &fields);
    bool isEmpty() const { return m_held.empty(); }
    void failAll();

private:
    struct Held
    {
        HeldCall call;
        QJsonObject fields;
        std::function<void()> acknowledged;
    };

    void release(int id);

    DeviceObject *m_device;
    std::map<int, Held> m_held;
    int m_nextId = 0;
};
