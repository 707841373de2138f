/*
 * Builds error replies in bluetoothd's wording, each a D-Bus error name with a message. The text
 * is fixed for each kind except failed() and notPermitted(), whose callers supply it.
 */
#include "bluezerror.h"

namespace {
// Puts the common prefix before the short name: "NotReady" becomes "org.bluez.Error.NotReady".
// Clients may tell errors apart by this full name, so its spelling matters.
BluezError bluez(const char *name, const QString &message)
{
    return {QStringLiteral("org.bluez.Error.") + QLatin1String(name), message};
}
} // namespace

BluezError BluezError::failed(const QString &message)
{
    return bluez("Failed", message);
}

BluezError BluezError::notReady()
{
    return bluez("NotReady", QStringLiteral("Resource Not Ready"));
}

BluezError BluezError::inProgress()
{
    return bluez("InProgress", QStringLiteral("Operation already in progress"));
}

BluezError BluezError::notConnected()
{
    return bluez("NotConnected", QStringLiteral("Not Connected"));
}

BluezError BluezError::notPermitted(const QString &message)
{
    return bluez("NotPermitted", message);
}

BluezError BluezError::notSupported()
{
    return bluez("NotSupported", QStringLiteral("Operation is not supported"));
}

BluezError BluezError::invalidArguments()
{
    return bluez("InvalidArguments", QStringLiteral("Invalid arguments in method call"));
}

BluezError BluezError::doesNotExist()
{
    return bluez("DoesNotExist", QStringLiteral("Does Not Exist"));
}
