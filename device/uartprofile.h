#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QLatin1StringView>
#include <QLowEnergyCharacteristic>

// Identifiers and rules of the device's UART service (a serial pipe over GATT):
// the host writes commands to one characteristic and gets replies as
// notifications of the other.
namespace UartProfile {

// A reported service is the UART service exactly when its braced UUID text
// equals this.
inline constexpr QLatin1StringView serviceText{"{6e400001-b5a3-f393-e0a9-e50e24dcca9e}"};
inline constexpr QLatin1StringView writeCharacteristicText{"6e400002-b5a3-f393-e0a9-e50e24dcca9e"};
inline constexpr QLatin1StringView notifyCharacteristicText{"6e400003-b5a3-f393-e0a9-e50e24dcca9e"};

inline QBluetoothUuid writeCharacteristicUuid()
{
    return QBluetoothUuid(QUuid(writeCharacteristicText));
}

inline QBluetoothUuid notifyCharacteristicUuid()
{
    return QBluetoothUuid(QUuid(notifyCharacteristicText));
}

// Client Characteristic Configuration value: notifications on, indications off.
inline QByteArray notificationsOn()
{
    return QByteArray::fromHex("0100");
}

// Client Characteristic Configuration value: neither.
inline QByteArray notificationsOff()
{
    return QByteArray::fromHex("0000");
}

inline bool canRead(const QLowEnergyCharacteristic &c)
{
    return c.properties().testFlag(QLowEnergyCharacteristic::Read);
}

inline bool canWrite(const QLowEnergyCharacteristic &c)
{
    return c.properties().testFlag(QLowEnergyCharacteristic::Write);
}

} // namespace UartProfile
