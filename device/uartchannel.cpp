/*
 * Sends a command line's bytes unchanged; a service must be set before writing.
 */
#include "device/uartchannel.h"

#include <QByteArray>
#include <QLowEnergyService>

void UartChannel::write(const std::string &line)
{
    service->writeCharacteristic(txCharacteristic, QByteArray::fromStdString(line),
                                 QLowEnergyService::WriteWithResponse);
}
