#pragma once

#include <QBluetoothAddress>
#include <QObject>

#include <memory>

class QBluetoothLocalDevice;

// Tells when the Bluetooth service starts, when the local adapter comes on and when the system
// brings up a link to a device, so that a waiting window can act at once instead of on its
// schedule.
class HostWatch : public QObject
{
    Q_OBJECT
public:
    explicit HostWatch(QObject *parent = nullptr);
    ~HostWatch() override;

    // Watches the adapter there is now. Qt's local device goes blind for good
    // when its adapter is removed, and one made without an adapter never
    // sees one appear: such a watch is made anew.
    void renew();

signals:
    void poweredOn();
    void linkUp(const QBluetoothAddress &address);
    // The Bluetooth daemon took its name on the system bus.
    void serviceStarted();

private:
    std::unique_ptr<QBluetoothLocalDevice> local;
};
