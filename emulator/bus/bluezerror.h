#pragma once

#include <QString>

// An error reply as bluetoothd words it: name and human-readable message.
struct BluezError
{
    QString name;
    QString message;

    static BluezError failed(const QString &message);
    static BluezError notReady();
    static BluezError inProgress();
    static BluezError notConnected();
    static BluezError notPermitted(const QString &message);
    static BluezError notSupported();
    static BluezError invalidArguments();
    static BluezError doesNotExist();
};
