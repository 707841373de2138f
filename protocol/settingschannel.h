#pragma once

#include <string>

// Where the exchange writes its command lines: the device's link in the
// program. Whether a write arrived is told to the exchange by whoever watches
// the link (SettingsExchange::acknowledged and writeFailed), since a failed
// write is also news for the link itself.
class SettingsChannel
{
public:
    virtual ~SettingsChannel() = default;

    // Whether a line written now is handed to the link: not before the link
    // offers a way to the device, nor after it was let go of.
    virtual bool isOpen() const = 0;
    // Hands one command line to the link as it is; only while open.
    virtual void write(const std::string &line) = 0;
};
