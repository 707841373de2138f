#pragma once

#include "protocol/settingschannel.h"

#include <QLowEnergyCharacteristic>

class QLowEnergyService;

// The exchange's command lines written to the device's UART service, each
// as one write with response, so that the stack reports its outcome.
class UartChannel : public SettingsChannel
{
public:
    // The service commands are written to, from when it is created until it
    // is let go of (null).
    void setService(QLowEnergyService *uartService) { service = uartService; }
    // The characteristic set-up found to take the commands.
    void setTarget(const QLowEnergyCharacteristic &tx) { txCharacteristic = tx; }

    bool isOpen() const override { return service != nullptr; }
    void write(const std::string &line) override;

private:
    QLowEnergyService *service = nullptr;
    QLowEnergyCharacteristic txCharacteristic;
};
