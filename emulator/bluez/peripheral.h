#pragma once

#include "bus/bluezerror.h"

#include <QStringList>
#include <functional>
#include <optional>

class DeviceObject;

struct GattCharacteristicLayout
{
    QString uuid;
    QStringList flags;
    QStringList descriptors;
};

struct GattServiceLayout
{
    QString uuid;
    QList<GattCharacteristicLayout> characteristics;
    // Services bluetoothd handles itself (generic access) are listed in the
    // device's UUIDs but not exported as objects.
    bool claimedByBluez = false;
};

// An attribute of the remote device; `descriptor` is empty for a characteristic value.
struct GattAttribute
{
    QString service;
    QString characteristic;
    QString descriptor;
};

struct ReadResult
{
    QByteArray value;
    std::optional<BluezError> error;
    // How long the remote takes to answer.
    int holdMs = 0;
};

struct WriteResult
{
    std::optional<BluezError> error;
    // How long the remote keeps a write request unacknowledged; -1: for as long as the link lasts.
    int ackDelayMs = 0;
    // Runs once the write is acknowledged; never if the link goes first.
    std::function<void()> acknowledged;
};

// The remote side of a Bluetooth LE device: its GATT server and firmware.
class Peripheral
{
public:
    virtual ~Peripheral() = default;

    virtual QList<GattServiceLayout> gattLayout() const = 0;
    virtual ReadResult read(const GattAttribute &attribute) = 0;
    virtual WriteResult write(const GattAttribute &attribute, const QByteArray &value) = 0;
    virtual void subscriptionChanged(const GattAttribute &characteristic, bool enabled) = 0;
    // How long the remote takes to acknowledge that a characteristic's notifications are on.
    virtual int subscribeDelayMs() const = 0;
    virtual void linkUp() = 0;
    virtual void linkDown() = 0;
    // While the device reboots it does not accept connections.
    virtual int unavailableForMs() const = 0;

    void attach(DeviceObject *device) { m_device = device; }

protected:
    DeviceObject *device() const { return m_device; }

private:
    DeviceObject *m_device = nullptr;
};
