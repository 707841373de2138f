#pragma once

#include "console/exitcodes.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyService>

#include <memory>

class QBluetoothDeviceDiscoveryAgent;
class QLowEnergyController;
class QTimer;

// Windowless mode: finds the device, writes "reset" to its UART service and
// ends the process with a code that tells the caller what happened.
//
// The codes are those of ConsoleExit (console/exitcodes.h).
class ResetTool
{
public:
    ResetTool();
    ~ResetTool();

    // Non-zero: end the process with this code now. Zero: run the event loop.
    int start(int argc, char **argv);

private:
    void log(const char *text) const;
    void finish(ConsoleExit code);
    void deviceFound(const QBluetoothDeviceInfo &info);
    void connectTo(const QBluetoothDeviceInfo &info);
    void serviceFound(const QBluetoothUuid &uuid);
    void serviceStateChanged(QLowEnergyService::ServiceState state);
    void writeReset(const QLowEnergyCharacteristic &writeCharacteristic);
    void timeoutExpired();
    void linkDropped();
    void failStep(const char *text, ConsoleExit code);

    bool verbose = false;
    bool found = false;
    bool finished = false;
    bool writePending = false;
    // The system kept a link to the device before we came: it is not ours to end.
    bool linkHeldBySystem = false;
    std::unique_ptr<QTimer> timeoutTimer;
    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> agent;
    std::unique_ptr<QLowEnergyController> controller;
    std::unique_ptr<QLowEnergyService> uartService;
};
