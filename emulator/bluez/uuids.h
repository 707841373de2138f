#pragma once

#include <QString>

// The GATT UUIDs of the emulated devices, in the long form bluetoothd reports.
// Written out here, like the default name "Vuno X" in the scenario parser,
// rather than taken from the program's own constants: a stand-in that shared
// them could not catch a wrong one.
namespace uuids {
inline const QString uartService = QStringLiteral("6e400001-b5a3-f393-e0a9-e50e24dcca9e");
inline const QString uartWrite = QStringLiteral("6e400002-b5a3-f393-e0a9-e50e24dcca9e");
inline const QString uartNotify = QStringLiteral("6e400003-b5a3-f393-e0a9-e50e24dcca9e");
inline const QString clientConfiguration = QStringLiteral("00002902-0000-1000-8000-00805f9b34fb");
inline const QString genericAccess = QStringLiteral("00001800-0000-1000-8000-00805f9b34fb");
inline const QString deviceName = QStringLiteral("00002a00-0000-1000-8000-00805f9b34fb");
inline const QString deviceInformation = QStringLiteral("0000180a-0000-1000-8000-00805f9b34fb");
inline const QString manufacturerName = QStringLiteral("00002a29-0000-1000-8000-00805f9b34fb");
inline const QString firmwareRevision = QStringLiteral("00002a26-0000-1000-8000-00805f9b34fb");
inline const QString battery = QStringLiteral("0000180f-0000-1000-8000-00805f9b34fb");
inline const QString batteryLevel = QStringLiteral("00002a19-0000-1000-8000-00805f9b34fb");
} // namespace uuids
