#pragma once

#include "console/exitcodes.h"
#include "console/firstoutcome.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyService>
#include <QString>

#include "device/unitfinder.h"
#include "device/unitlink.h"

#include <memory>

class QTimer;

// Windowless mode: finds the device, writes "reset" to its UART service and
// ends the process with a code that tells the caller what happened. In a room
// with several units it resets the one the system holds, or the one whose
// address is given, and otherwise none: a guess could wipe another wearer's
// tuning.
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
    void unitSeen(const QBluetoothDeviceInfo &info);
    void searchFinished();
    void takeHeldAtOnce();
    void connectTo(const QBluetoothDeviceInfo &info);
    void serviceFound(const QBluetoothUuid &uuid);
    void serviceStateChanged(QLowEnergyService::ServiceState state);
    void writeReset(const QLowEnergyCharacteristic &writeCharacteristic);
    void timeoutExpired();
    void linkDropped();
    void failStep(const char *text, ConsoleExit code);

    bool verbose = false;
    bool found = false;
    FirstOutcome outcome;
    bool writePending = false;
    // The unit named on the command line; empty: whichever the rules pick.
    QString wantedAddress;
    std::unique_ptr<QTimer> timeoutTimer;
    std::unique_ptr<UnitFinder> finder;
    std::unique_ptr<UnitLink> link;
};
